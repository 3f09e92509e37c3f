// The pop-up's mask, touch swallowing and drop-down motion.
#include "doodle/QMPopLayer.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace ZembraDraw {

QMPopLayer::~QMPopLayer() {
    // The menus' pictures go once the pop-up is gone.
    TextureCache::get()->removeUnusedTextures();
}

bool QMPopLayer::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setContentSize({width, height});
    // The mask starts fully transparent and sits at -999, under the content that setSubNode adds
    // at 0.
    mask_ = LayerColor::create({0, 0, 0, 0}, width, height);
    mask_->setPosition(0, 0);
    addChild(mask_, -999);
    return true;
}

void QMPopLayer::registerWithTouchDispatcher() {
    Director::get()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claiming the touch here, with the swallow flag given at registration, keeps it from the handlers
// that come later.
bool QMPopLayer::ccTouchBegan(Touch*) { return true; }

void QMPopLayer::setSubNode(Node* node) {
    // Passing the current node again changes nothing, and null just empties the pop-up.
    if (node == subNode_) return;
    if (subNode_) {
        removeChild(subNode_, true);
        subNode_ = nullptr;
    }
    subNode_ = node;
    if (!node) return;
    Size box = getContentSize(), size = node->getContentSize();
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition((box.width - size.width) * 0.5f, (box.height - size.height) * 0.5f);
    addChild(node, 0);
}

void QMPopLayer::show(bool animated) {
    if (!animated) {
        mask_->setOpacity(kMaskOpacity);
        return;
    }
    if (animating_) return;
    // Stopping the mask's actions also drops a removal still queued by an earlier animated hide,
    // so a pop-up shown again during its fade-out stays.
    mask_->stopAllActions();
    mask_->runAction(fadeTo(kDuration, kMaskOpacity));
}

void QMPopLayer::hide(bool animated, bool removeWhenDone) {
    if (!animated) {
        mask_->setOpacity(0);
        if (removeWhenDone) removeFromParentAndCleanup(true);
        return;
    }
    if (animating_) return;
    mask_->stopAllActions();
    // The lambda holds no reference to the layer; it lives in an action of the mask, which is the
    // layer's child.
    if (removeWhenDone)
        mask_->runAction(sequence(fadeTo(kDuration, 0), call([this] { hiddenAnimationDone(); })));
    else
        mask_->runAction(fadeTo(kDuration, 0));
}

void QMPopLayer::hiddenAnimationDone() { removeFromParentAndCleanup(true); }

void QMPopLayer::changeNodeHandlerPriority(Node* node) {
    if (!node) return;
    auto* dispatcher = Director::get()->getTouchDispatcher();
    if (auto* layer = dynamic_cast<Layer*>(node);
        layer && dispatcher->hasDelegate(static_cast<TargetedTouchDelegate*>(layer))) {
        // Lower numbers go first, so a layer at -128 moves to -10128, and a further call would
        // subtract another 10000. The layer's own value and the dispatcher's entry change together
        // so that they stay equal.
        layer->setTouchPriority(layer->getTouchPriority() - 10000);
        dispatcher->setPriority(layer->getTouchPriority(), layer);
    }
    for (Node* child : node->getChildren()) changeNodeHandlerPriority(child);
}

void QMDropDownPopLayer::setSubNode(Node* node) {
    QMPopLayer::setSubNode(node);
    // Parks the content at the top edge, where show picks it up.
    if (subNode_) subNode_->setPosition(subNode_->getPositionX(), getContentSize().height);
}

void QMDropDownPopLayer::show(bool animated) {
    QMPopLayer::show(animated);
    if (!subNode_) return;
    float x = subNode_->getPositionX();
    // The resting height: a node 400 high in a pop-up 768 high gets y = 184, so the animated drop
    // goes to 124, up to 224 and back to 184.
    float y = (getContentSize().height - subNode_->getContentSize().height) * 0.5f;
    if (!animated) {
        subNode_->setPosition(x, y);
        return;
    }
    // A third of kDuration, so the three steps together last as long as the mask's fade.
    constexpr float third = 0.13333334f;
    subNode_->setScaleY(0.8f);
    subNode_->runAction(spawn({
        sequence({easeIn(scaleTo(third, 1.0f, 1.1f), 1.5f), scaleTo(third, 1.0f, 0.9f),
                  easeOut(scaleTo(third, 1.0f, 1.0f), 1.5f)}),
        sequence({easeIn(moveTo(third, {x, y - 60}), 1.5f), moveTo(third, {x, y + 40}),
                  easeOut(moveTo(third, {x, y}), 1.5f)}),
    }));
}

void QMDropDownPopLayer::hide(bool animated, bool removeWhenDone) {
    Ref<QMPopLayer> keep(this);  // an immediate removal must not free it under our feet
    callSelector(willHideTarget_, willHideSelector_, this);
    QMPopLayer::hide(animated, removeWhenDone);
    if (!subNode_) return;
    // The slide takes kDuration like the mask's fade, so both motions end together.
    Vec2 target{subNode_->getPositionX(), getContentSize().height};
    if (animated)
        subNode_->runAction(easeInOut(moveTo(kDuration, target), 1.8f));
    else
        subNode_->setPosition(target);
}

}  // namespace ZembraDraw
