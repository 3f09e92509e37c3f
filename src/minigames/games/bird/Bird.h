// The bird of bird fly: a holder whose flapping picture is its child. It drifts
// before play, flies under its own speeds during play, and lies still once it
// has reached the ground.
#pragma once

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

class Bird : public engine::Sprite {
public:
    enum class State { Waiting, Flying, Down };

    static Bird* create() { return engine::create<Bird>(); }
    bool init() override;
    void update(float dt) override;

    void YSpeedUpdate();
    void comfirmGameOver();
    // Lightning: the flapping stops and the bird looks struck.
    void strike();

    engine::Sprite* picture() const { return picture_; }
    State state = State::Waiting;
    float vy = 0;  // points per frame
    float vx = 0;

    const char* className() const override { return "Bird"; }

private:
    engine::Sprite* picture_ = nullptr;  // a child
};
