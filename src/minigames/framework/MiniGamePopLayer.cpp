// Recording the first touch on the mini-games' backdrop.
#include "minigames/framework/MiniGamePopLayer.h"

namespace MINIGAMEUI {

// Makes modal layers and notes on each whether it has claimed a touch. The factories hand back an
// autoreleased layer or null, and the touch handler raises the flag that isTouched() reports to a
// polling overlay.
MiniGamePopLayer* MiniGamePopLayer::create(const std::vector<engine::Node*>& children) {
    auto* layer = new MiniGamePopLayer();
    if (!layer->initWithChildren(children)) {
        delete layer;
        return nullptr;
    }
    // Until a parent takes the layer, the autorelease pool is what holds it.
    layer->autorelease();
    return layer;
}

MiniGamePopLayer* MiniGamePopLayer::create(const char* background, engine::Node* scene, const char* title,
                                           const char* backNormal, const char* backPressed,
                                           const char* closeNormal, const char* closePressed,
                                           const char* icon) {
    MiniGamePopLayer* layer = create();
    if (layer)
        layer->dress(background, scene, title, backNormal, backPressed, closeNormal, closePressed, icon);
    return layer;
}

bool MiniGamePopLayer::ccTouchBegan(engine::Touch* touch) {
    // A touch the base class turns down leaves the flag as it was.
    if (!KXPopLayer::ccTouchBegan(touch)) return false;
    touched_ = true;
    return true;
}

}  // namespace MINIGAMEUI
