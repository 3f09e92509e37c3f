// A small modal panel that shows the level number of the game in play and
// closes on its OK button.
#pragma once

#include "minigames/framework/MiniGameBaseLayer.h"

namespace MINIGAMEUI {
class MiniGamePopLayer;
}
class MiniGameImageLabelSprite;

class MiniGameLevel : public MiniGameBaseLayer {
public:
    static engine::Scene* scene();
    static MiniGameLevel* create() { return engine::create<MiniGameLevel>(); }
    bool init() override;

    // The level shown for a game id, or 0 for an id outside the table.
    static int levelFor(int gameId);

    void actionEndCallback(engine::Object* sender);
    void close();
    void loadADInterstitial();

    const char* className() const override { return "MiniGameLevel"; }

private:
    MINIGAMEUI::MiniGamePopLayer* backdrop_ = nullptr;  // a child
    MiniGameImageLabelSprite* levelLabel_ = nullptr;
};
