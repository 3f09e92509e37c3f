// The fishing game: a line with a hook swings from a boat; a tap casts the hook
// straight out along its angle, it catches the first fish or open shell it
// touches and is reeled back, and the catch flies into the boat for points.
// Rare golden fish give five more seconds. 45 seconds.
#pragma once

#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameStartOverlays.h"

namespace engine {
class Sprite;
}
class MiniGameCommomBgLayer;

class MiniGameFishingScene : public MiniGameBaseLayer,
                             public MiniGameCountDownFinishedDelegate,
                             public MiniGameGameOverDelegate {
public:
    enum class RunState { CountDown = -1, Playing = 0, Over = 1 };
    enum class Hook { SwingRight = 0, SwingLeft = 1, Out = 2, In = 3 };
    static constexpr int kFrameLimit = 2700;
    static constexpr float kRestLineScale = 25;

    static engine::Scene* scene();
    static MiniGameFishingScene* create() { return engine::create<MiniGameFishingScene>(); }
    bool init() override;
    void update(float dt) override;

    void goStart() override;
    void ToResult() override;

    void initCountDownLayer();
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesCancelled(const std::vector<engine::Touch*>& touches) override { ccTouchesEnded(touches); }

    void GameTimeUpdate();
    void fishHookUpdate();
    void addOneFishToScene();
    void addShelleToScene();
    void addBubbleToScene();
    void playSoundLagan();
    void stopSoundLagan();

    // What the pieces in the water read and change.
    RunState state() const { return state_; }
    Hook hookState() const { return hook_; }
    void setHookState(Hook h) { hook_ = h; }
    bool hookBusy() const { return hookBusy_; }
    void setHookBusy(bool on) { hookBusy_ = on; }
    engine::Sprite* hook() const { return hookSprite_; }
    float angle() const { return angle_; }
    void setReelSpeed(float v) { reelSpeed_ = v; }
    float artFactor() const { return float(s_); }
    engine::Vec2 pivot() const { return pivot_; }
    engine::Vec2 liftPoint() const { return lift_; }
    engine::Vec2 boatPoint() const { return boat_; }
    float waterLine() const { return waterLine_; }
    void addScore(int points) { score_ += points; }
    void addFrames(int frames) { frames_ += frames; }
    void shellGone() { --shells_; }
    // A points picture that rises from a spot and fades.
    void showPoints(const std::string& picture, engine::Vec2 at, float rise);

    int score() const { return score_; }
    int frameCounter() const { return frames_; }
    float lineScale() const { return lineScale_; }
    float restY() const { return restY_; }
    int shells() const { return shells_; }
    bool reelPlaying() const { return reelId_ >= 0; }

    const char* className() const override { return "MiniGameFishingScene"; }

private:
    void _playSoundLagan();

    MiniGameCommomBgLayer* bar_ = nullptr;  // the scene owns it
    RunState state_ = RunState::Playing;
    int frameLimit_ = kFrameLimit, frames_ = 0;
    int score_ = 0, best_ = 0;
    int s_ = 1;  // art factor
    float waterLine_ = 0;
    engine::Sprite* line_ = nullptr;  // children
    engine::Sprite* hookSprite_ = nullptr;
    engine::Size hookSize_, lineSize_;
    engine::Vec2 pivot_, lift_, boat_;
    float restY_ = 0;
    float angle_ = 0;
    float lineScale_ = kRestLineScale;
    float reelSpeed_ = 1;
    Hook hook_ = Hook::SwingRight;
    Hook savedDirection_ = Hook::SwingRight;
    bool hookBusy_ = false;
    int specialCounter_ = 0, specialInterval_ = 0;
    int shellCounter_ = 0, shellInterval_ = 0, shells_ = 0;
    int bubbleCounter_ = 0, bubbleInterval_ = 0;
    int reelId_ = -1;
    bool pauseSeen_ = false;
};
