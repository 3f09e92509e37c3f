// Recording the first touch on the mini-games' backdrop.
#include "minigames/framework/MiniGamePopLayer.h"

#include "engine/app/Director.h"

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
    if (!KXPopLayer::ccTouchBegan(touch)) return false;
    touched_ = true;
    return true;
}

void MiniGamePopLayer::setScaleX(float s) {
    KXPopLayer::setScaleX(s);
    const engine::Size win = engine::Director::get()->getWinSize();
    if (s > 0) setContentSize({win.width / s, getContentSize().height});
}

void MiniGamePopLayer::setScaleY(float s) {
    KXPopLayer::setScaleY(s);
    const engine::Size win = engine::Director::get()->getWinSize();
    if (s > 0) setContentSize({getContentSize().width, win.height / s});
}

void MiniGamePopLayer::draw(engine::Renderer& r, const engine::AffineTransform& world) {
    const engine::Vec2 corner = world.inverse().apply(engine::Vec2{0, 0});
    KXPopLayer::draw(r, world.concat({1, 0, 0, 1, corner.x, corner.y}));
}

}  // namespace MINIGAMEUI
