// The tilt jumper's hero: it bounces in place until the game starts, is launched
// high at the next landing, then rises and falls under gravity, steered sideways
// by the tilt, wrapping from one edge to the other. It ends the game when it has
// fallen more than a screen below the top of its last jump.
#pragma once

#include "engine/node/Sprite.h"

class MiniGameJumpScene;

class Jumper : public engine::Sprite {
public:
    enum class Phase { InPlace, StartRequested, Playing };

    static Jumper* create();
    void update(float dt) override;

    // Gravity, the bounces and the move of one frame.
    void YSpeedUpdate();
    void comfirmGameOver();

    // The short squash of a platform touch.
    void playTouch();

    engine::Sprite* body() const { return body_; }
    float verticalSpeed() const { return vy_; }
    void setVerticalSpeed(float v) { vy_ = v; }
    float horizontalSpeed() const { return vx_; }
    void setHorizontalSpeed(float v) { vx_ = v; }
    Phase phase() const { return phase_; }
    void setPhase(Phase p) { phase_ = p; }
    float bounceSpeed() const { return bounce_; }
    void setBounceSpeed(float v) { bounce_ = v; }
    float apex() const { return apex_; }

    const char* className() const override { return "Jumper"; }

private:
    bool setUp();
    MiniGameJumpScene* game() const;
    void move();
    void playBounce();

    engine::Sprite* body_ = nullptr;  // a child
    float vy_ = 0, vx_ = 0;
    Phase phase_ = Phase::InPlace;
    float bounce_ = 0;
    float apex_ = 0;  // where the present fall began, 0 while rising
};
