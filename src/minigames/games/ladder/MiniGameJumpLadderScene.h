// The ladder jump: a child climbs a diagonal stair of clouds with a one-step and
// a two-step button, one point per cloud, for 45 seconds. A cloud with a bomb
// ends the game. After the first jump the child stays put and the world slides
// down and to the left under it, while new clouds grow at the top of the stair.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameStartOverlays.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine
class MiniGameCommomBgLayer;
class LadderProp;

class MiniGameJumpLadderScene : public MiniGameBaseLayer,
                                public MiniGameCountDownFinishedDelegate,
                                public MiniGameGameOverDelegate {
public:
    enum class RunState { NotStarted, Playing, Ended };
    // One stair step in design points, before the art factor.
    static constexpr float kStepX = 62, kStepY = 44;
    static constexpr int kFrameLimit = 2700;
    // Frames from landing on a bomb to the game-over panel.
    static constexpr int kBombFrames = 18;

    static engine::Scene* scene();
    static MiniGameJumpLadderScene* create() { return engine::create<MiniGameJumpLadderScene>(); }
    bool init() override;
    void update(float dt) override;

    void goStart() override;
    void ToResult() override;

    void oneGridItemClick();
    void twoGridItemClick();
    void jumpOneGridEndCallBack();
    void jumpTwoGridEndCallBack();

    RunState state() const { return state_; }
    int score() const { return score_; }
    int bestScore() const { return best_; }
    int childIndex() const { return childIndex_; }
    bool isBombHit() const { return bombHit_; }
    const engine::RefVector<LadderProp>& clouds() const { return clouds_; }
    engine::Sprite* child() const { return child_; }
    engine::Layer* playLayer() const { return playLayer_; }

    const char* className() const override { return "MiniGameJumpLadderScene"; }

private:
    void jump(int n);
    void land(int n);
    void moveBg(int n);
    void updateBeiJingDaoju(int n);  // background decorations
    void ChangePropArray(int n);     // stair
    void addPropActor();
    void initDaojuBeijing();
    void InitPropArray();
    void SortInitOneActor(int i);
    void initCountDownLayer(engine::Scene* scene);
    void GameTimeUpdate();
    void hitBombProcess();
    void propBombRunAction();
    void endGame();
    void setButtonsEnabled(bool on);
    engine::Vec2 step(int n) const { return {kStepX * s_ * float(n), kStepY * s_ * float(n)}; }

    MiniGameCommomBgLayer* bar_ = nullptr;  // the scene owns it
    engine::Layer* playLayer_ = nullptr;    // a child
    engine::Ref<engine::Layer> buttonLayer_;
    engine::Ref<engine::Layer> sceneryLayer_;
    RunState state_ = RunState::NotStarted;
    engine::RefVector<LadderProp> clouds_;  // lowest first
    engine::RefVector<engine::Sprite> decorations_;
    engine::Size layoutSize_;
    float s_ = 1;  // art factor
    engine::Sprite* child_ = nullptr;
    bool firstJump_ = true;
    engine::MenuItemImage* oneStep_ = nullptr;
    engine::MenuItemImage* twoStep_ = nullptr;
    int childIndex_ = 0;
    int sinceBomb_ = 0;                  // clouds since the last bomb
    engine::Sprite* scenery_ = nullptr;  // null once it has scrolled away
    int frameLimit_ = kFrameLimit;
    int frames_ = 0;
    int score_ = 0;
    int best_ = 0;
    int bombFrames_ = 0;
    bool bombHit_ = false;
};
