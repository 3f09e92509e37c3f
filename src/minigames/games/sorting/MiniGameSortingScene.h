// The sorting game: a queue of things stands in the middle of the lower screen
// and each box at the sides shows the thing that belongs in it. A swipe to the
// left or right sends the front thing to the box on that side: a match flies it
// in and the queue moves up, a wrong side makes it blink and stay. A third box
// opens after 6 things and a fourth after 12. 45 seconds.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameStartOverlays.h"

class MiniGameCommomBgLayer;

// One queued thing; its picture sprite carries the position.
class SortActor : public engine::Sprite {
public:
    static SortActor* create() { return engine::create<SortActor>(); }
    bool init() override { return engine::Sprite::init(); }
    engine::Sprite* picture = nullptr;  // a child
    int id = 0;                         // 1 to 16
    const char* className() const override { return "SortActor"; }
};

class MiniGameSortingScene : public MiniGameBaseLayer,
                             public MiniGameCountDownFinishedDelegate,
                             public MiniGameGameOverDelegate {
public:
    enum class RunState { CountDown = -1, Playing = 0, Over = 1 };
    enum class Step { None = 0, Start = 1, Waiting = 2 };
    static constexpr int kFrameLimit = 2700;
    static constexpr int kStepFrames = 15;

    static engine::Scene* scene();
    static MiniGameSortingScene* create() { return engine::create<MiniGameSortingScene>(); }
    bool init() override;
    void update(float dt) override;

    void goStart() override { state_ = RunState::Playing; }
    void ToResult() override;

    void initCountDownLayer();
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>&) override { swipeUsed_ = false; }
    void ccTouchesCancelled(const std::vector<engine::Touch*>& touches) override { ccTouchesEnded(touches); }

    void ConfirmActorId();
    int confirmNameId();
    void SortInitOneActor(int slot);
    void InitSortArray();
    void ChangeSortArray();
    void GameTimeUpdate();

    RunState state() const { return state_; }
    int score() const { return score_; }
    int boxesInPlay() const { return boxes_; }
    int boxItem(int i) const { return boxItems_[i]; }
    bool busy() const { return busy_; }
    const engine::RefVector<SortActor>& queue() const { return queue_; }
    engine::Layer* playLayer() const { return playLayer_.get(); }

    const char* className() const override { return "MiniGameSortingScene"; }

private:
    template <class Game>
    friend engine::Scene* timedGameScene(int seconds);

    MiniGameCommomBgLayer* bar_ = nullptr;  // the scene owns it
    engine::Ref<engine::Layer> playLayer_;
    RunState state_ = RunState::Playing;
    engine::RefVector<SortActor> queue_;  // front first
    engine::Size layoutSize_;
    int boxes_ = 2;
    int boxItems_[4] = {0, 0, 0, 0};
    int frameLimit_ = kFrameLimit, frames_ = 0;
    int score_ = 0, best_ = 0;
    int stepFrames_ = 0;
    bool busy_ = false;
    Step step_ = Step::None;
    bool match_ = false;
    int sorted_ = 0;
    engine::Vec2 swipeStart_;
    engine::Vec2 flightTarget_;
    engine::Vec2 boxPositions_[4];
    int lastItem_ = 0, repeats_ = 0;
    bool swipeUsed_ = false;
};
