// Claiming, following and releasing a dragged tool.
#include "kit/TouchableSprite.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "kit/PictureSprite.h"
#include "kit/Utilities.h"

WVTouchableSprite* WVTouchableSprite::spriteWithFileName(const std::string& file) {
    return spriteFromPicture<WVTouchableSprite>(file);
}

// Brings the touch state back to its defaults once the picture is loaded. The delegate is left as
// it is.
void WVTouchableSprite::initSprite() {
    touchEnabled_ = true;
    moving_ = false;
    lastTouch_ = {};
    customRect_ = {};
    customRectSet_ = false;
    moveDelegateOnExit_ = true;
    priority_ = 1;
}

void WVTouchableSprite::setTouchEnabled(bool on) {
    if (touchEnabled_ == on) return;
    touchEnabled_ = on;
    // With moving_ cleared, the remaining moves and the end of that touch are ignored.
    if (!on) moving_ = false;
}

void WVTouchableSprite::setRect(engine::Rect rect) {
    customRect_ = rect;
    customRectSet_ = true;
}

// The flag decides, not the size, so even an empty custom area is used. Otherwise a picture 30 x
// 80 with a least side of 50 gives {-10, 0, 50, 80}: 10 more on both sides, the height unchanged.
engine::Rect WVTouchableSprite::getRect() const {
    if (customRectSet_) return customRect_;
    const float least = KXUtilities::shouldShowHighRetinaImages() ? 100 : 50;
    const engine::Size content = getContentSize();
    const float w = std::max(content.width, least);
    const float h = std::max(content.height, least);
    return {-(w - content.width) / 2, -(h - content.height) / 2, w, h};
}

// The priority is read at this moment; setting another one later does not reach the dispatcher by
// itself.
void WVTouchableSprite::registerWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher()->addTargetedDelegate(this, priority_, true);
}

void WVTouchableSprite::unregisterWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher()->removeDelegate(
        static_cast<engine::TargetedTouchDelegate*>(this));
}

void WVTouchableSprite::onEnter() {
    Sprite::onEnter();
    auto* touches = engine::Director::get()->getTouchDispatcher();
    // A registration made before entering the stage is kept, so the sprite is not added twice.
    if (!touches->hasDelegate(static_cast<engine::TargetedTouchDelegate*>(this)))
        touches->addTargetedDelegate(this, 1, true);
}

// A drag under way ends here without didEndMovingSprite.
void WVTouchableSprite::onExit() {
    Sprite::onExit();
    unregisterWithTouchDispatcher();
    moving_ = false;  // the dispatcher forgets its touch
}

// Positions are in the parent's space, so the drag is measured there too; measured in the sprite's
// own space, the point would shift as the sprite moves.
engine::Vec2 WVTouchableSprite::locationInParent(const engine::Touch* touch) const {
    return parent_ ? parent_->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool WVTouchableSprite::ccTouchBegan(engine::Touch* touch) {
    // One finger at a time: a second touch neither takes the sprite nor drops it.
    if (!touchEnabled_ || moving_ || !isVisibleOnStage()) return false;
    const engine::Vec2 own = convertTouchToNodeSpace(touch);
    if (!getRect().contains(own)) return false;
    // Set before the delegate is told, so isMoving is already true for it. The start point is
    // taken after the call, so it is right even if the delegate gives the sprite another parent.
    moving_ = true;
    if (delegate_) delegate_->didStartMovingSprite(this);
    lastTouch_ = locationInParent(touch);
    return true;
}

void WVTouchableSprite::ccTouchMoved(engine::Touch* touch) {
    if (!touchEnabled_ || !moving_) return;
    const engine::Vec2 here = locationInParent(touch);
    // Moves by the finger's step, so the sprite does not jump to the finger: at (90, 95), grabbed
    // at (100, 100) and dragged to (110, 100), it lands at (100, 95).
    setPosition(getPosition() + (here - lastTouch_));
    lastTouch_ = here;
    if (delegate_) delegate_->didMoveSprite(this);
}

void WVTouchableSprite::ccTouchEnded(engine::Touch* touch) {
    (void)touch;
    if (!touchEnabled_ || !moving_) return;
    // Cleared first, so the delegate sees the drag as finished and may disable or remove the
    // sprite.
    moving_ = false;
    if (delegate_) delegate_->didEndMovingSprite(this);
}

// A cancelled touch counts as a normal end; the delegate cannot tell the two apart.
void WVTouchableSprite::ccTouchCancelled(engine::Touch* touch) { ccTouchEnded(touch); }
