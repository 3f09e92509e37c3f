// A sprite that reports a shake of the device, or a touch, to its delegate.
#pragma once

#include <string>

#include "kit/spare/TiltSprite.h"

class WVShakeAccelerateSprite;

class WVShakeAccelerateSpriteDelegate {
public:
    virtual void didShakeSprite(WVShakeAccelerateSprite* sprite) = 0;

protected:
    ~WVShakeAccelerateSpriteDelegate() = default;
};

class WVShakeAccelerateSprite : public WVTiltSprite {
public:
    // Acceleration times 100 on any axis from which a report counts as a shake.
    static constexpr float kThreshold = 150.0f;
    static constexpr int kTipMaximum = 30;

    static WVShakeAccelerateSprite* spriteWithFileName(const std::string& file);
    virtual void initSprite();
    virtual WVShakeAccelerateSpriteDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(WVShakeAccelerateSpriteDelegate* d) { delegate_ = d; }
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    engine::Sprite* getHint(int i) const { return hints_[i]; }

    void update(float dt) override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void didAccelerate(const engine::Acceleration& a) override;
    const char* className() const override { return "WVShakeAccelerateSprite"; }

protected:
    void tipMoved(int value) override;

private:
    WVShakeAccelerateSpriteDelegate* delegate_ = nullptr;
    float x_ = 0, y_ = 0, z_ = 0;
    engine::Sprite* hints_[2] = {nullptr, nullptr};  // children of the parent
    engine::Vec2 hintBase_[2];
};
