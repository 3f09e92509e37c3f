/*
 * Turns a knob by the change in the finger's angle around its centre, and builds a timer dial on
 * top of it. The knob applies each turn and then tells its delegate; the dial, being that
 * delegate, holds the rotation between 0 and its maximum and notes when the maximum is passed.
 * Lifting the finger then starts the cycle, which locks the knob and reports the stop after a
 * delay.
 */
#include "kit/spare/RotateSprite.h"

#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "kit/PictureSprite.h"

using namespace engine;

WVRotateSprite* WVRotateSprite::spriteWithFileName(const std::string& file) {
    return spriteFromPicture<WVRotateSprite>(file);
}

void WVRotateSprite::initSprite() {
    last_ = {0, 0};
    touchOn_ = true;
}

void WVRotateSprite::setTouchEnabled(bool on) {
    if (touchOn_ == on) return;
    touchOn_ = on;
    auto* td = Director::get()->getTouchDispatcher();
    // Off the stage only the wish is stored, and onEnter registers later. The registered_ flag
    // prevents a second registration.
    if (on && isRunning() && !registered_) {
        td->addTargetedDelegate(this, kTouchPriority, false);
        registered_ = true;
    } else if (!on && registered_) {
        td->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        registered_ = false;
    }
}

void WVRotateSprite::onEnter() {
    Sprite::onEnter();
    if (touchOn_ && !registered_) {
        Director::get()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
        registered_ = true;
    }
}

void WVRotateSprite::onExit() {
    Director::get()->getTouchDispatcher()->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    // touchOn_ is left alone, so a knob that was enabled registers again when it next enters.
    registered_ = false;
    Sprite::onExit();
}

Vec2 WVRotateSprite::locationInParent(Touch* touch) const {
    // The parent's space doesn't turn with the knob and is the one getPosition uses, so the angles
    // are measured against a fixed frame.
    return getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool WVRotateSprite::ccTouchBegan(Touch* touch) {
    last_ = locationInParent(touch);
    if (delegate_) delegate_->didStartRotateSprite(this);
    return true;
}

void WVRotateSprite::ccTouchMoved(Touch* touch) {
    const Vec2 p = locationInParent(touch);
    const Vec2 c = getPosition();
    // Only while the finger stays on one side of the vertical line through the centre.
    if ((p.x - c.x) * (last_.x - c.x) > 0) {
        auto angle = [&](Vec2 q) {
            return float(std::atan((q.y - c.y) / (q.x - c.x)) * -180 / std::numbers::pi);
        };
        // Around a centre at (0, 0), moving from (10, 10) to (10, 0) takes the angle from -45 to
        // 0, a turn of +45 degrees.
        const float turn = angle(p) - angle(last_);
        setRotation(getRotation() + turn);
        engine::debugLog("rotation------:%f, rotateAngle:%f", getRotation(), turn);
        if (delegate_) delegate_->didRotateSprite(this);
    }
    // Updated even when the turn was skipped, so after crossing the vertical line the next move is
    // measured from the new side without a jump.
    last_ = p;
}

void WVRotateSprite::ccTouchEnded(Touch*) {
    if (delegate_) delegate_->didEndRotateSprite(this);
}

MicroWaveSwitchSptrite* MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
    const std::string& bottomImage, const std::string& switchImage, const std::string& hintImage,
    float maxAngle) {
    return spriteFromPicture<MicroWaveSwitchSptrite>(bottomImage, [&](MicroWaveSwitchSptrite* dial) {
        // Must come before initSprite, which turns the hint to this angle.
        dial->maxAngle_ = maxAngle;
        dial->initSprite(switchImage, hintImage);
    });
}

bool MicroWaveSwitchSptrite::initSprite(const std::string& switchImage, const std::string& hintImage) {
    const Size s = getContentSize();
    knob_ = WVRotateSprite::spriteWithFileName(switchImage);
    if (knob_) {
        knob_->setPosition(s.width * 0.5f, s.height * 0.5f);
        knob_->setDelegate(this);
        addChild(knob_);
    }
    hint_ = Sprite::create(hintImage);
    // For a dial 200 high and a hint 40 high, the anchor's y is -200 / 80 = -2.5, putting the
    // hint's lower edge 100 above the centre.
    if (hint_) {
        // Anchored at the dial's centre, so it sits on the top edge and turns about the centre.
        hint_->setAnchorPoint({0.5f, -s.height / (2 * hint_->getContentSize().height)});
        hint_->setPosition(s.width * 0.5f, s.height * 0.5f);
        hint_->setRotation(maxAngle_);
        hint_->runAction(repeatForever(sequence(fadeIn(1), fadeOut(1))));
        addChild(hint_);
    }
    switchedOn_ = false;
    return knob_ != nullptr;
}

void MicroWaveSwitchSptrite::didRotateSprite(WVRotateSprite* knob) {
    if (switchedOn_) {
        knob->setRotation(maxAngle_);
        return;
    }
    if (knob->getRotation() < 0) {
        knob->setRotation(0);
    } else if (knob->getRotation() > maxAngle_) {
        // With a maximum of 90, a turn from 88 to 93 is set back to 90 and switches on; landing
        // exactly on 90 does not. From then on, every move is put back to the maximum.
        knob->setRotation(maxAngle_);
        if (hint_) hint_->setVisible(false);
        switchedOn_ = true;
    }
}

void MicroWaveSwitchSptrite::didEndRotateSprite(WVRotateSprite*) {
    if (switchedOn_) startMicroWave();
}

void MicroWaveSwitchSptrite::startMicroWave() {
    if (delegate_) delegate_->microWaveDidStart(this);
    if (!knob_) return;
    // Keeps another drag and release from starting a second cycle during this one.
    knob_->setTouchEnabled(false);
    knob_->runAction(sequence(delay(kCycleSeconds), call([this] { stopMicroWave(); })));
}

// Only reports: switchedOn_ stays true and the knob's touch stays off.
void MicroWaveSwitchSptrite::stopMicroWave() {
    if (delegate_) delegate_->microWaveDidStop(this);
}
