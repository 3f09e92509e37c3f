/*
 * Turns the container towards a pouring angle, either a little at each accelerometer reading or in
 * one animated sweep after a touch. Tilt readings pick a target inside the range given to
 * setPourOutAngleRange, and the sprite follows it in small steps while telling the delegate its
 * angle. Both ways switch off further input and report the pour as finished. The tip sprite is a
 * sibling placed over the container, turned by the values passed to tipMoved.
 */
#include "kit/spare/PourOutSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "kit/PictureSprite.h"

using namespace engine;

WVPourOutAccelerateSprite* WVPourOutAccelerateSprite::spriteWithFileName(const std::string& file) {
    return spriteFromPicture<WVPourOutAccelerateSprite>(file);
}

void WVPourOutAccelerateSprite::initSprite() {
    touchOn_ = true;
    accelerometerOn_ = true;
    orientation_ = kPourOutOrientationLeft;
    mode_ = kPourOutModeTilting;
    // With an empty range the target stays 0, so tilting doesn't move an upright sprite until
    // setPourOutAngleRange is called.
    minAngle_ = maxAngle_ = targetAngle_ = 0;
    step_ = 2.0f;
    threshold_ = 20.0f;
}

// minAngle must not exceed maxAngle, because didAccelerate passes both to std::clamp.
void WVPourOutAccelerateSprite::setPourOutAngleRange(float startAngle, float minAngle, float maxAngle) {
    if (orientation_ != kPourOutOrientationLeft) return;
    setRotation(startAngle);
    minAngle_ = minAngle;
    maxAngle_ = maxAngle;
}

void WVPourOutAccelerateSprite::setSpritePourOutMode(int mode) {
    mode_ = mode;
    if (mode == kPourOutModeTilting) {
        // Only the flags: they take effect when the sprite next enters the stage.
        accelerometerOn_ = true;
        touchOn_ = false;
    } else if (mode == kPourOutModeStopped) {
        setTouchEnabled(false);
        setAccelerometerEnabled(false);
    }
}

bool WVPourOutAccelerateSprite::ccTouchBegan(Touch* touch) {
    if (touchInside(touch)) {
        // Constant speed rather than constant time: from 0 to -90 degrees at 100 degrees per
        // second takes 0.9 s.
        const float duration = std::fabs(getRotation() - minAngle_) / kTouchPourSpeed;
        runAction(sequence(rotateTo(duration, minAngle_), call([this] {
                               if (delegate_) delegate_->pourOutDidFinish(this);
                           })));
        // Stops input while the sweep runs, so tilting can't fight the rotation.
        setSpritePourOutMode(kPourOutModeStopped);
    }
    return true;
}

void WVPourOutAccelerateSprite::didAccelerate(const Acceleration& acc) {
    if (!accelerometerOn_ || mode_ != kPourOutModeTilting || orientation_ != kPourOutOrientationLeft) return;
    if (acc.x < 0) {
        // With a range of -90 to 0 and a target of 0, x = -0.2 asks for -60; that is more than 20
        // away, so it becomes the target. Smaller changes are ignored as jitter.
        const float wanted = float(acc.x) * 300;
        if (std::fabs(targetAngle_ - wanted) > threshold_)
            targetAngle_ = std::clamp(wanted, minAngle_, maxAngle_);
    }
    const float a = getRotation();
    if (a >= minAngle_ && a <= maxAngle_) {
        // Within one step of the target the sprite rests, which keeps it from swinging back and
        // forth across it.
        if (a <= targetAngle_ && std::fabs(a - targetAngle_) > step_) {
            setRotation(std::min(a + step_, maxAngle_));
        } else if (a > targetAngle_ && std::fabs(a - targetAngle_) > step_) {
            const float next = a - step_;
            if (next == minAngle_ + step_) {
                setRotation(next);
                finish();
                return;
            }
            setRotation(std::max(next, minAngle_));
        }
    }
    if (delegate_) delegate_->pourOutAngleDidChange(getRotation());
}

void WVPourOutAccelerateSprite::finish() {
    setTouchEnabled(false);
    setAccelerometerEnabled(false);
    if (delegate_) delegate_->pourOutDidFinish(this);
}

void WVPourOutAccelerateSprite::startAccelerateTipAction() {
    if (!tip_) {
        tip_ = Sprite::create("zzgc_gj_zsjt.png");
        if (!tip_) return;
        tip_->setPosition(getPosition());
        if (Node* parent = getParent()) parent->addChild(tip_, 15);
    }
    startTip(kTipMaximum);
}

void WVPourOutAccelerateSprite::stopAccelerateTipAction() {
    stopTip();
    if (tip_) tip_->removeFromParentAndCleanup(true);
    // The parent held the tip, so the pointer is cleared; the next start then creates a new one.
    tip_ = nullptr;
}

void WVPourOutAccelerateSprite::tipMoved(int value) {
    if (tip_) tip_->setRotation(-float(value));
}
