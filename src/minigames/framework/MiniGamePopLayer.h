// The modal backdrop of every mini-game overlay and dialog: the kit's dialog
// backdrop, which also remembers that a touch arrived, so that an overlay can
// wait for the first tap anywhere.
#pragma once

#include "kit/PopLayer.h"

using MiniGamePopLayerCloseDelegate = PopLayerCloseDelegate;

namespace MINIGAMEUI {

class MiniGamePopLayer : public KXUI::KXPopLayer {
public:
    static MiniGamePopLayer* create() { return engine::create<MiniGamePopLayer>(); }
    static MiniGamePopLayer* create(const std::vector<engine::Node*>& children);
    static MiniGamePopLayer* create(engine::Node* child) { return create(std::vector<engine::Node*>{child}); }
    // The dialog form: every picture is optional (null skips it).
    static MiniGamePopLayer* create(const char* background, engine::Node* scene, const char* title,
                                    const char* backNormal, const char* backPressed, const char* closeNormal,
                                    const char* closePressed, const char* icon);

    // Set by every touch the layer claims, and never cleared.
    bool isTouched() const { return touched_; }

    bool ccTouchBegan(engine::Touch* touch) override;
    const char* className() const override { return "MiniGamePopLayer"; }

private:
    bool touched_ = false;
};

}  // namespace MINIGAMEUI
