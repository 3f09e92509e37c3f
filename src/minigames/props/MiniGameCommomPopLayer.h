// The prop pop-up: a panel for a prop, which it makes the held prop. Its use
// button takes the child to the hub with the prop still held; its close button
// dismisses it.
#pragma once

#include "minigames/framework/MiniGameBaseLayer.h"

namespace MINIGAMEUI {
class MiniGamePopLayer;
}
class MiniGamePropInfo;

class MiniGameCommomPopLayer : public MiniGameBaseLayer {
public:
    static engine::Scene* scene(MiniGamePropInfo* prop);
    static MiniGameCommomPopLayer* create() { return engine::create<MiniGameCommomPopLayer>(); }
    bool init() override;

    void UseThisProp(engine::Object* sender);
    void ClosePopLayer(engine::Object* sender);

    const char* className() const override { return "MiniGameCommomPopLayer"; }

private:
    MINIGAMEUI::MiniGamePopLayer* backdrop_ = nullptr;  // a child
};
