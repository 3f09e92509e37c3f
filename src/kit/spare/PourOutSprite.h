// A container that the child tips by tilting the device, or pours at once by
// touching it, until it has poured out.
#pragma once

#include <string>

#include "kit/spare/TiltSprite.h"

class WVPourOutAccelerateSprite;

class WVPourOutAccelerateSpriteDelegate {
public:
    virtual void pourOutAngleDidChange(float rotation) = 0;
    virtual void pourOutDidFinish(WVPourOutAccelerateSprite* sprite) = 0;

protected:
    ~WVPourOutAccelerateSpriteDelegate() = default;
};

class WVPourOutAccelerateSprite : public WVTiltSprite {
public:
    enum PourOutOrientationEnum { kPourOutOrientationLeft = 0 };  // the only one handled
    enum PourOutModeEnum { kPourOutModeTilting = 0, kPourOutModeStopped = 1 };
    // Degrees per second of the pour that a touch starts.
    static constexpr float kTouchPourSpeed = 100;
    static constexpr int kTipMaximum = 40;

    static WVPourOutAccelerateSprite* spriteWithFileName(const std::string& file);
    virtual void initSprite();
    virtual WVPourOutAccelerateSpriteDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(WVPourOutAccelerateSpriteDelegate* d) { delegate_ = d; }

    void setPourOutOrientationEnum(int orientation) { orientation_ = orientation; }
    void setPourOutAngleRange(float startAngle, float minAngle, float maxAngle);
    void setSpritePourOutMode(int mode);
    int getSpritePourOutMode() const { return mode_; }
    float getTargetAngle() const { return targetAngle_; }
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    engine::Sprite* getTipSprite() const { return tip_; }

    bool ccTouchBegan(engine::Touch* touch) override;
    void didAccelerate(const engine::Acceleration& a) override;
    const char* className() const override { return "WVPourOutAccelerateSprite"; }

protected:
    void tipMoved(int value) override;

private:
    void finish();

    WVPourOutAccelerateSpriteDelegate* delegate_ = nullptr;
    engine::Sprite* tip_ = nullptr;  // a child of the parent while shown
    int orientation_ = kPourOutOrientationLeft;
    int mode_ = kPourOutModeTilting;
    float minAngle_ = 0, maxAngle_ = 0, targetAngle_ = 0;
    float step_ = 2.0f;
    float threshold_ = 20.0f;
};
