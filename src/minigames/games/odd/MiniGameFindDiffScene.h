// Find the odd picture: a grid of equal pictures holds one that differs. A tap
// marks the tapped picture, the grid fades and a new one follows; each odd
// picture found is worth 2 points, and every three finds the grid grows, from
// 2 x 2 up to 4 x 4, while the others come closer to the odd one. 45 seconds.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameStartOverlays.h"

class MiniGameCommomBgLayer;

// One cell of the grid; its picture sprite carries the cell's position.
class Picture : public engine::Sprite {
public:
    static Picture* create() { return engine::create<Picture>(); }
    bool init() override { return engine::Sprite::init(); }
    engine::Sprite* picture = nullptr;  // a child
    const char* className() const override { return "Picture"; }
};

class MiniGameFindDiffScene : public MiniGameBaseLayer,
                              public MiniGameCountDownFinishedDelegate,
                              public MiniGameGameOverDelegate {
public:
    enum class RunState { CountDown = -1, Playing = 0, Over = 1 };
    static constexpr int kFrameLimit = 2700;
    static constexpr int kAnswerFrames = 40;

    static engine::Scene* scene();
    static MiniGameFindDiffScene* create() { return engine::create<MiniGameFindDiffScene>(); }
    bool init() override;
    void update(float dt) override;

    void ToResult() override;
    void goStart() override { state_ = RunState::Playing; }

    void initCountDownLayer();
    // All touches, at priority 0.
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesCancelled(const std::vector<engine::Touch*>& touches) override { ccTouchesEnded(touches); }

    int getPairId();
    void confirmRuleDifId();
    void InitPicMatrix(int rows, int columns);
    void ChangMatrixStyle();
    void GameTimeUpdate();

    RunState state() const { return state_; }
    int score() const { return score_; }
    int finds() const { return finds_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int oddIndex() const { return oddIndex_; }
    bool answering() const { return answering_; }
    const engine::RefVector<Picture>& pictures() const { return pictures_; }

    const char* className() const override { return "MiniGameFindDiffScene"; }

private:
    template <class Game>
    friend engine::Scene* timedGameScene(int seconds);

    MiniGameCommomBgLayer* bar_ = nullptr;  // the scene owns it
    engine::Sprite* marker_ = nullptr;      // a child
    RunState state_ = RunState::Playing;
    int rows_ = 2, columns_ = 2;
    int finds_ = 0;
    int oddRow_ = 0, oddColumn_ = 0;
    int oddIndex_ = 0;
    int lastPair_ = -1;
    engine::RefVector<Picture> pictures_;
    engine::Size layoutSize_;
    engine::Size cell_;
    int frameLimit_ = kFrameLimit, frames_ = 0;
    int score_ = 0, best_ = 0;
    int answerFrames_ = 0;
    bool answering_ = false;
};
