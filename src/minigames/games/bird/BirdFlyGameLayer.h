// The bird fly world: the repeating meadow, the bird, the camera that keeps the
// bird a quarter of the way across the window, and the groups of hearts,
// balloons and dark clouds that are made ahead of the bird as it flies.
#pragma once

#include "engine/base/Types.h"
#include "engine/node/Layer.h"

namespace engine {
class Sprite;
}
class Bird;
class BirdFollow;
class MiniGameBirdFlyScene;

class BirdFlyGameLayer : public engine::Layer {
public:
    // The world is this many window widths long.
    static constexpr float kLengthInWidths = 10000;

    static BirdFlyGameLayer* createLevel();
    bool init() override;
    void update(float dt) override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& ts) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& ts) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& ts) override;
    void ccTouchesCancelled(const std::vector<engine::Touch*>& ts) override;
    void registerWithTouchDispatcher() override;

    void loadLevel();
    void CreatWhiteBalloon_BlackBalloon();
    // Called by goStart: distances count from this offset on.
    void shiftBands(float offset);

    Bird* bird() const { return bird_; }
    engine::Size birdSize() const { return birdSize_; }
    engine::Size designSize() const { return size_; }
    // The engine's window height, from which the bird's ceiling and the top of
    // what comes are measured.
    float windowHeight() const;
    MiniGameBirdFlyScene* game() const;

    bool isHolding() const { return holding_; }
    void setHolding(bool h) { holding_ = h; }
    bool canClimb() const { return climbAllowed_; }
    // Climbing ends for the rest of the run.
    void stopClimbing() {
        climbAllowed_ = false;
        holding_ = false;
    }
    float nextSpawnX() const { return nextSpawnX_; }
    float band(int n) const { return bands_[n - 1]; }

    const char* className() const override { return "BirdFlyGameLayer"; }

private:
    engine::Sprite* ground_ = nullptr;  // a child
    BirdFollow* camera_ = nullptr;      // run on this layer
    engine::Size size_;
    engine::Size birdSize_;
    Bird* bird_ = nullptr;  // a child
    bool holding_ = false;
    bool climbAllowed_ = true;
    float bands_[3] = {};
    float nextSpawnX_ = 0;
};
