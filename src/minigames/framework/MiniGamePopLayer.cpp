// Recording the first touch on the mini-games' backdrop.
#include "minigames/framework/MiniGamePopLayer.h"

namespace MINIGAMEUI {

MiniGamePopLayer* MiniGamePopLayer::create(const std::vector<engine::Node*>& children) {
    auto* layer = new MiniGamePopLayer();
    if (!layer->initWithChildren(children)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MiniGamePopLayer::ccTouchBegan(engine::Touch* touch) {
    if (!KXPopLayer::ccTouchBegan(touch)) return false;
    touched_ = true;
    return true;
}

}  // namespace MINIGAMEUI
