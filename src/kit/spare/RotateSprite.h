// A knob that the child turns by dragging a finger around its centre, and the
// timer dial built on it: turning the knob past the switch-on angle switches
// the dial on, and letting go then runs a two-second cycle.
#pragma once

#include <string>

#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

class WVRotateSprite;

// Hears the three stages of a drag. The knob keeps a plain pointer and never deletes it, so the
// delegate must outlive the knob or be unset first.
class WVRotateSpriteDelegate {
public:
    virtual ~WVRotateSpriteDelegate() = default;
    virtual void didStartRotateSprite(WVRotateSprite* sprite) = 0;
    // Called after the new rotation is applied, so the delegate may correct it with setRotation,
    // as the dial does. Moves that cross the vertical line through the centre don't call it.
    virtual void didRotateSprite(WVRotateSprite* sprite) = 0;
    virtual void didEndRotateSprite(WVRotateSprite* sprite) = 0;
};

class WVRotateSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 1;
    static WVRotateSprite* spriteWithFileName(const std::string& file);
    virtual void initSprite();
    // May be called on or off the stage; a call that changes nothing returns early.
    virtual void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchOn_; }
    virtual WVRotateSpriteDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(WVRotateSpriteDelegate* d) { delegate_ = d; }

    // Every touch is the knob's; there is no hit test.
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    // A cancelled touch sends no didEndRotateSprite, so it doesn't start the dial's cycle by
    // itself.
    void ccTouchCancelled(engine::Touch*) override {}
    void onEnter() override;
    void onExit() override;
    const char* className() const override { return "WVRotateSprite"; }
    void inspect(engine::NodeInfo& info) const override {
        Sprite::inspect(info);
        // Reports the wanted state, which can be true while the knob is off the stage and not
        // registered.
        info.enabled = touchOn_;
    }

private:
    engine::Vec2 locationInParent(engine::Touch* touch) const;
    WVRotateSpriteDelegate* delegate_ = nullptr;
    // The finger's previous place in the parent's coordinates; each move is measured from it.
    engine::Vec2 last_;
    bool touchOn_ = true;
    // Whether the touch dispatcher currently has this knob, as opposed to touchOn_, which says
    // whether it should.
    bool registered_ = false;
};

class MicroWaveSwitchSptrite;

class MicroWaveSwitchSptriteDelegate {
public:
    virtual ~MicroWaveSwitchSptriteDelegate() = default;
    // Comes when the finger lifts after the switch-on, not at the moment the angle is passed.
    virtual void microWaveDidStart(MicroWaveSwitchSptrite* dial) = 0;
    virtual void microWaveDidStop(MicroWaveSwitchSptrite* dial) = 0;
};

// The dial is the delegate of its own knob, so replacing the knob's delegate would cut off the
// limits and the cycle.
class MicroWaveSwitchSptrite : public engine::Sprite, public WVRotateSpriteDelegate {
public:
    static constexpr float kCycleSeconds = 2;
    static MicroWaveSwitchSptrite* spriteWithBomttomImageAndSwitchImage(const std::string& bottomImage,
                                                                        const std::string& switchImage,
                                                                        const std::string& hintImage,
                                                                        float maxAngle);
    // Returns false only when the knob couldn't be made; a missing hint is tolerated.
    virtual bool initSprite(const std::string& switchImage, const std::string& hintImage);
    virtual MicroWaveSwitchSptriteDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MicroWaveSwitchSptriteDelegate* d) { delegate_ = d; }
    // Also calls the delegate when there is no knob, but then no delayed stop follows.
    void startMicroWave();
    void stopMicroWave();
    bool isSwitchedOn() const { return switchedOn_; }
    WVRotateSprite* getKnob() const { return knob_; }
    engine::Sprite* getHint() const { return hint_; }

    void didStartRotateSprite(WVRotateSprite*) override {}
    void didRotateSprite(WVRotateSprite* knob) override;
    void didEndRotateSprite(WVRotateSprite* knob) override;
    const char* className() const override { return "MicroWaveSwitchSptrite"; }

private:
    engine::Sprite* hint_ = nullptr;  // children
    MicroWaveSwitchSptriteDelegate* delegate_ = nullptr;
    WVRotateSprite* knob_ = nullptr;
    // Set once the knob passes maxAngle_; it holds the knob there and lets the release start the
    // cycle.
    bool switchedOn_ = false;
    // In degrees, the upper end of the knob's travel from 0.
    float maxAngle_ = 0;
};
