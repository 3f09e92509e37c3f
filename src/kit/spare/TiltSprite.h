// What the two device-motion sprites share: touch at priority 1 without
// swallowing, the accelerometer while on stage, and a swaying hint driven by a
// value that rises and falls between 0 and a maximum every 0.01 s.
#pragma once

#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

class WVTiltSprite : public engine::Sprite,
                     public engine::AccelerometerDelegate,
                     public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr float kTipInterval = 0.01f;

    void setTouchEnabled(bool on);
    void setAccelerometerEnabled(bool on);
    bool getAccelerometerStatu() const { return accelerometerOn_; }
    bool isTouchOn() const { return touchOn_; }
    // From the origin to the content size, in the sprite's own space.
    engine::Rect getRect() const { return {{0, 0}, getContentSize()}; }
    engine::Vec2 getPointInParentNode(engine::Touch* touch, engine::Node* node) const;

    void onEnter() override;
    void onExit() override;
    void inspect(engine::NodeInfo& info) const override {
        Sprite::inspect(info);
        info.enabled = touchOn_;
    }

protected:
    void startTip(int maximum);
    void stopTip();
    // The hint's value changed.
    virtual void tipMoved(int value) = 0;
    bool touchInside(engine::Touch* touch) const;

    bool touchOn_ = false;
    bool accelerometerOn_ = false;

private:
    void registerTouch();
    bool touchRegistered_ = false;
    int tipMaximum_ = 0, tipValue_ = 0;
    bool tipRising_ = true;
};
