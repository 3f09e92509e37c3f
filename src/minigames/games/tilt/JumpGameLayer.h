// The tilt jumper's world: the layer that the camera scrolls, holding the
// platforms, the clouds and the jumper. It reads the tilt, turns it into the
// jumper's sideways speed, and lays a new pattern of platforms whenever the
// next one would come within a screen of the jumper.
#pragma once

#include "engine/base/Types.h"
#include "engine/node/Layer.h"

class BRFollow;
class Jumper;

class JumpGameLayer : public engine::Layer {
public:
    static JumpGameLayer* createLevel();
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void didAccelerate(const engine::Acceleration& a) override;

    void loadLevel();
    void InitMatrix();
    void MatrixUpdate();
    void InitOneMatrix(int pattern);
    void didOperate();

    // The pattern laid at a next base, by the rising difficulty.
    static int patternFor(float nextBase);

    Jumper* jumper() const { return jumper_; }
    BRFollow* camera() const { return camera_; }
    float nextBase() const { return nextBase_; }
    const engine::Size& designSize() const { return designSize_; }

    const char* className() const override { return "JumpGameLayer"; }

private:
    void addClouds();

    BRFollow* camera_ = nullptr;  // run by this layer
    engine::Size designSize_;
    engine::Acceleration last_;
    Jumper* jumper_ = nullptr;  // a child
    float nextBase_ = 0;
};
