// The spend-gems dialog: the gems owned and a cost in gems. Unlock pays the cost
// from the player's gems, once, and tells its delegate; play opens the hub to
// win more gems; close dismisses it.
#pragma once

#include "engine/node/Layer.h"
#include "minigames/props/MiniGamePurchaseFinishedDelegate.h"

namespace MINIGAMEUI {
class MiniGamePopLayer;
}
namespace engine {
class MenuItemSprite;
}

class MiniGamePurchasePopLayer : public engine::Layer {
public:
    // A scene node holding the dialog, which the game adds to its own scene.
    static engine::Scene* scene(int cost, MiniGamePurchaseFinishedDelegate* delegate);
    static MiniGamePurchasePopLayer* create() { return engine::create<MiniGamePurchasePopLayer>(); }
    bool init() override;

    void initInfo();
    void close();
    void closeCallback(engine::Object* sender);
    void unlockCallback(engine::Object* sender);
    void playCallback(engine::Object* sender);

    int cost() const { return cost_; }
    int gemsOwned() const { return gems_; }
    engine::MenuItemSprite* unlockButton() const { return unlock_; }

    const char* className() const override { return "MiniGamePurchasePopLayer"; }

private:
    MINIGAMEUI::MiniGamePopLayer* backdrop_ = nullptr;  // a child
    int cost_ = 0;
    int gems_ = 0;
    MiniGamePurchaseFinishedDelegate* delegate_ = nullptr;
    engine::MenuItemSprite* unlock_ = nullptr;
    bool done_ = false;  // paid, played or closed: the buttons answer once
};
