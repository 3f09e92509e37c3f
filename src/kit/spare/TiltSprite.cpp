/*
 * Separates what the owner asked for from what is registered. The touch and accelerometer flags
 * hold the wish and survive time off stage, while registration happens only when the sprite is
 * running: entering applies the flags, and leaving undoes the registrations but keeps the flags.
 * The hint is a scheduled counter, independent of both, that hands each new value to the subclass
 * through tipMoved.
 */
#include "kit/spare/TiltSprite.h"

#include "engine/app/Director.h"
#include "engine/input/Touch.h"

using namespace engine;

namespace {
constexpr const char* kTipKey = "tip";
}

void WVTiltSprite::registerTouch() {
    // Both onEnter and setTouchEnabled lead here, so this keeps the sprite from being added twice.
    if (touchRegistered_) return;
    Director::get()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
    touchRegistered_ = true;
}

void WVTiltSprite::setTouchEnabled(bool on) {
    if (touchOn_ == on) return;
    touchOn_ = on;
    if (on) {
        if (isRunning()) registerTouch();
    } else if (touchRegistered_) {
        Director::get()->getTouchDispatcher()->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        touchRegistered_ = false;
    }
}

void WVTiltSprite::setAccelerometerEnabled(bool on) {
    if (accelerometerOn_ == on) return;
    accelerometerOn_ = on;
    if (!isRunning()) return;
    if (on)
        Director::get()->getAccelerometer()->add(this);
    else
        Director::get()->getAccelerometer()->remove(this);
}

Vec2 WVTiltSprite::getPointInParentNode(Touch* touch, Node* node) const {
    return node ? node->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool WVTiltSprite::touchInside(Touch* touch) const {
    return getRect().contains(convertTouchToNodeSpace(touch));
}

void WVTiltSprite::onEnter() {
    Sprite::onEnter();
    if (touchOn_) registerTouch();
    if (accelerometerOn_) Director::get()->getAccelerometer()->add(this);
}

void WVTiltSprite::onExit() {
    Director::get()->getAccelerometer()->remove(this);
    Director::get()->getTouchDispatcher()->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    touchRegistered_ = false;
    Sprite::onExit();
}

void WVTiltSprite::startTip(int maximum) {
    tipMaximum_ = maximum;
    tipValue_ = 0;
    tipRising_ = true;
    tipMoved(0);
    schedule(
        [this](float) {
            tipValue_ += tipRising_ ? 1 : -1;
            // With a maximum of 3 the reported values run 0, 1, 2, 3, 2, 1, 0, 1: each end is
            // reported once per swing.
            if (tipValue_ >= tipMaximum_) tipRising_ = false;
            if (tipValue_ <= 0) tipRising_ = true;
            tipMoved(tipValue_);
        },
        kTipKey, kTipInterval);
}

void WVTiltSprite::stopTip() { unschedule(kTipKey); }
