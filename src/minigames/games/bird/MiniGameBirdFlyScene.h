// Bird fly: the bird flies right over an endless meadow, climbs while a finger
// is held and falls otherwise; hearts and white balloons buy time, black
// balloons cost time, dark clouds knock the bird down. The distance flown is the
// score, and the run ends when the bird reaches the ground.
#pragma once

#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameStartOverlays.h"

class MiniGameCommomBgLayer;
class BirdFlyGameLayer;

class MiniGameBirdFlyScene : public MiniGameBaseLayer,
                             public MiniGameTapLayerFinishedDelegate,
                             public MiniGameGameOverDelegate {
public:
    enum class RunState { Waiting = -1, Playing = 0, Landed = 1, Over = 2 };

    static constexpr int kSeconds = 20;
    static constexpr int kFrameLimit = kSeconds * 60;
    // Frames that each thing met adds to (or takes from) the clock.
    static constexpr int kHeartFrames = 180;
    static constexpr int kWhiteBalloonFrames = 60;
    static constexpr int kBlackBalloonFrames = -180;

    static engine::Scene* scene();
    static MiniGameBirdFlyScene* create() { return engine::create<MiniGameBirdFlyScene>(); }
    bool init() override;
    void update(float dt) override;

    void initTapLayer();
    void goStart() override;
    void GameTimeUpdate();
    void ChangeStateToResult();
    void ToResult() override;
    void LoadMiddleLayer();

    // What the world's pieces read and change.
    RunState runState() const { return runState_; }
    void setRunState(RunState s) { runState_ = s; }
    engine::Layer* middleLayer() const { return middle_; }
    BirdFlyGameLayer* gameLayer() const { return world_; }
    void addFrames(int frames) { frameLimit_ += frames; }
    // A picture that rises and fades where a thing was met (a point of the game layer).
    void popUp(const char* picture, engine::Vec2 worldPoint);
    // The cursors of the scenery: where the next cloud or the next piece goes.
    float& nextCloudX() { return nextCloudX_; }
    float& nextSceneryX() { return nextSceneryX_; }

    int getScore() const { return score_; }
    int getBest() const { return best_; }
    int frameCounter() const { return frameCounter_; }
    int frameLimit() const { return frameLimit_; }
    float startOffset() const { return startOffset_; }

    const char* className() const override { return "MiniGameBirdFlyScene"; }

private:
    MiniGameCommomBgLayer* bar_ = nullptr;  // the scene's
    engine::Layer* middle_ = nullptr;       // a child
    engine::Size size_;
    BirdFlyGameLayer* world_ = nullptr;  // a child
    RunState runState_ = RunState::Playing;
    int score_ = 0;
    int best_ = 0;
    bool doubling_ = false;
    int frameCounter_ = 0;
    int frameLimit_ = kFrameLimit;
    float startOffset_ = 0;
    float nextCloudX_ = 0, nextSceneryX_ = 0;
};
