/*
 * Reports shaking to the delegate, from strong accelerometer readings or from a touch that plays a
 * shake instead. Readings are only stored as they arrive, and the frame update compares them with
 * the threshold. Two hint sprites beside the sprite bob with the values passed to tipMoved.
 */
#include "kit/spare/ShakeSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "kit/PictureSprite.h"

using namespace engine;

WVShakeAccelerateSprite* WVShakeAccelerateSprite::spriteWithFileName(const std::string& file) {
    return spriteFromPicture<WVShakeAccelerateSprite>(file);
}

void WVShakeAccelerateSprite::initSprite() {
    touchOn_ = false;
    accelerometerOn_ = true;
    x_ = y_ = z_ = 0;
    scheduleUpdate();
}

void WVShakeAccelerateSprite::didAccelerate(const Acceleration& a) {
    if (!accelerometerOn_) return;
    x_ = float(a.x * 100);
    y_ = float(a.y * 100);
    z_ = float(a.z * 100);
}

void WVShakeAccelerateSprite::update(float) {
    if (!accelerometerOn_) return;
    // One strong axis is enough. The last reading is kept, so the delegate hears this on every
    // update until a weaker one arrives.
    if (std::fabs(x_) >= kThreshold || std::fabs(y_) >= kThreshold || std::fabs(z_) >= kThreshold)
        if (delegate_) delegate_->didShakeSprite(this);
}

bool WVShakeAccelerateSprite::ccTouchBegan(Touch* touch) {
    if (touchInside(touch)) {
        // Turned off first, so that update doesn't report shakes on top of the touch's own report.
        setAccelerometerEnabled(false);
        stopAccelerateTipAction();
        const float d = 0.2f;
        // The moves cancel out, so the sprite ends where it began after 2 x 4 x 0.2 = 1.6 s. The
        // delegate is told at the start.
        runAction(repeat(
            sequence(moveBy(d, {0, 15}), moveBy(d, {0, -15}), moveBy(d, {0, -15}), moveBy(d, {0, 15})), 2));
        if (delegate_) delegate_->didShakeSprite(this);
    }
    return true;
}

void WVShakeAccelerateSprite::startAccelerateTipAction() {
    const Vec2 p = getPosition();
    const Size s = getContentSize();
    const char* files[2] = {"zzgc_gj_jt_1.png", "zzgc_gj_jt_2.png"};
    // Worked out anew at each start, in case the sprite has moved. A sprite 100 by 50 at (200,
    // 100) gets hints at (140, 100) and (260, 110).
    hintBase_[0] = {p.x - s.width * 0.6f, p.y};
    hintBase_[1] = {p.x + s.width * 0.6f, p.y + s.height * 0.2f};
    for (int i = 0; i < 2; ++i) {
        if (!hints_[i]) {
            hints_[i] = Sprite::create(files[i]);
            if (!hints_[i]) continue;
            if (Node* parent = getParent()) parent->addChild(hints_[i], 2);
        }
        hints_[i]->setVisible(true);
        hints_[i]->setPosition(hintBase_[i]);
    }
    startTip(kTipMaximum);
}

void WVShakeAccelerateSprite::stopAccelerateTipAction() {
    stopTip();
    for (Sprite* h : hints_)
        if (h) h->setVisible(false);
}

void WVShakeAccelerateSprite::tipMoved(int value) {
    for (int i = 0; i < 2; ++i)
        if (hints_[i]) hints_[i]->setPosition(hintBase_[i].x, hintBase_[i].y - float(value));
}
