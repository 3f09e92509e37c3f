// The moving pieces of breakout: the ball, the paddle, a brick, and a prop (the
// falling extra ball, the falling rocket, or the rocket itself). Each is one
// picture with its own per-frame rule; the field and the counts live in the
// game layer, their parent.
#pragma once

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

class MiniGameBreakOutScene;

class Ball : public engine::Sprite {
public:
    static Ball* create(const char* file) { return engine::create<Ball>(file); }
    using engine::Sprite::init;
    bool init(const char* file) { return initWithFile(file); }
    void update(float) override { SetBallPostion(); }
    void SetBallPostion();
    // Out of play for good.
    void lose();

    float direction = 0;   // radians
    float vy = 0, vx = 0;  // points per frame
    bool lost = false;

    const char* className() const override { return "Ball"; }
};

class Plate : public engine::Sprite {
public:
    static Plate* create(const char* file) { return engine::create<Plate>(file); }
    using engine::Sprite::init;
    bool init(const char* file) { return initWithFile(file); }
    void update(float dt) override;

    const char* className() const override { return "Plate"; }
};

class Brick : public engine::Sprite {
public:
    static Brick* create(const char* file) { return engine::create<Brick>(file); }
    using engine::Sprite::init;
    bool init(const char* file) { return initWithFile(file); }
    void update(float dt) override;
    void CreateProp();
    // Breaks when the flying rocket passes through it.
    void HitRockrt();

    const char* className() const override { return "Brick"; }
};

class PropElement : public engine::Sprite {
public:
    enum class Kind { ExtraBall = 1, RocketProp = 2, Rocket = 3 };
    enum class RocketState { None = 0, Riding = 1, Flying = 2 };
    static constexpr int kRocketTag = 100;

    static PropElement* create(const char* file, Kind kind) {
        return engine::create<PropElement>(file, kind);
    }
    using engine::Sprite::init;
    bool init(const char* file, Kind k) {
        kind = k;
        return initWithFile(file);
    }
    void update(float dt) override;
    void RocketProcess();
    // Starts falling from a brick.
    void drop(engine::Vec2 from);

    Kind kind = Kind::ExtraBall;
    float speed = 0;
    bool active = false;
    RocketState rocketState = RocketState::None;

    const char* className() const override { return "PropElement"; }

private:
    MiniGameBreakOutScene* game() const;
};
