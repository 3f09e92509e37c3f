// The tilt jumper: a jumper bounces up from platform to platform, steered by
// tilting the device. The score is the greatest height reached; the game ends
// when the jumper falls more than a screen below the top of its last jump.
#pragma once

#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameStartOverlays.h"

namespace engine {
class Sprite;
}
class MiniGameCommomBgLayer;
class JumpGameLayer;

class MiniGameJumpScene : public MiniGameBaseLayer,
                          public MiniGameTapLayerFinishedDelegate,
                          public MiniGameGameOverDelegate {
public:
    enum class GameState { Running, Over, OverShown };

    static engine::Scene* scene();
    static MiniGameJumpScene* create() { return engine::create<MiniGameJumpScene>(); }
    bool init() override;
    void update(float dt) override;

    void initTapLayer();
    void goStart() override;
    void ToResult() override;

    // The jumper has reached this height.
    void reachHeight(float y);
    void setOver();

    GameState state() const { return state_; }
    int score() const { return score_; }
    int bestScore() const { return best_; }
    JumpGameLayer* level() const { return level_; }

    const char* className() const override { return "MiniGameJumpScene"; }

private:
    MiniGameCommomBgLayer* bar_ = nullptr;  // the scene owns it
    GameState state_ = GameState::Running;
    engine::Size designSize_;
    engine::Sprite* background_ = nullptr;  // children
    engine::Sprite* overlay_ = nullptr;
    JumpGameLayer* level_ = nullptr;
    int score_ = 0;
    int best_ = 0;
    bool lowResolution_ = false;  // doubles the score
};
