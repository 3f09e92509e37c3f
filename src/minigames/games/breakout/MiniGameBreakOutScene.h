// Breakout: a paddle dragged sideways, a ball that bounces between the walls,
// the bricks and the paddle, and a wall of bricks to clear. Bricks low in the
// wall may drop an extra ball or a rocket that rides on the paddle until a tap
// fires it up through the bricks. One brick is one point; play starts at once
// and ends when no ball is left or no brick stands.
#pragma once

#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameGameOver.h"

class MiniGameCommomBgLayer;
class Plate;
class Ball;
class PropElement;

class MiniGameBreakOutScene : public MiniGameBaseLayer, public MiniGameGameOverDelegate {
public:
    enum class RunState { Playing = 0, Over = 1, PanelShown = 2 };
    static constexpr int kFirstBallTag = 10;
    static constexpr int kPropsEach = 3;

    static engine::Scene* scene();
    static MiniGameBreakOutScene* create() { return engine::create<MiniGameBreakOutScene>(); }
    bool init() override;
    void update(float dt) override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& ts) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& ts) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& ts) override;
    void ccTouchesCancelled(const std::vector<engine::Touch*>& ts) override;
    void registerWithTouchDispatcher() override;

    bool isExistBrick(int layout, int row, int column) const;
    int getColorMatrixId(int layout, int row, int column) const;
    int confirmColorId();
    void AddBallToScene();
    void InitBrickMatrix();
    void ToResult() override;

    // What the pieces read and change.
    RunState runState() const { return runState_; }
    bool playing() const { return runState_ == RunState::Playing; }
    engine::Size brickSize() const { return brickSize_; }
    engine::Size barSize() const { return barSize_; }
    engine::Size paddleSize() const { return paddleSize_; }
    engine::Size ballSize() const { return ballSize_; }
    Plate* paddle() const { return paddle_; }
    float leftEdge() const { return left_; }
    float rightEdge() const { return right_; }
    float top() const { return top_; }
    float propLine() const { return propLine_; }
    int ballsMade() const { return ballsMade_; }
    int ballsInPlay() const { return ballsInPlay_; }
    Ball* ball(int n) const;  // the n-th ball made, from 0
    PropElement* extraBallProp() const { return extraBallProp_; }
    PropElement* rocketProp() const { return rocketProp_; }
    PropElement* rocket() const;
    int extraBallsLeft() const { return extraBallsLeft_; }
    int rocketsLeft() const { return rocketsLeft_; }
    bool rocketInPlay() const { return rocketInPlay_; }
    void setRocketInPlay(bool on) { rocketInPlay_ = on; }
    void takeExtraBall() { --extraBallsLeft_; }
    void takeRocket() { --rocketsLeft_; }
    void ballLost() { --ballsInPlay_; }
    void brickBroken() {
        --brickCount_;
        ++score_;
    }
    void launchRocket();

    int layoutNumber() const { return layout_; }
    int brickCount() const { return brickCount_; }
    int getScore() const { return score_; }
    int getBest() const { return best_; }

    const char* className() const override { return "MiniGameBreakOutScene"; }

private:
    MiniGameCommomBgLayer* bar_ = nullptr;  // the scene's
    RunState runState_ = RunState::Playing;
    int score_ = 0;
    int best_ = 0;
    engine::Size brickSize_, barSize_, paddleSize_, ballSize_;
    Plate* paddle_ = nullptr;  // a child
    struct Slot {
        int value = 0;
        bool used = false;
    };
    Slot slots_[5];
    int colorMap_[5] = {};
    int layout_ = 0;
    int brickCount_ = 0;
    float left_ = 0, right_ = 0, top_ = 0;
    float wallBase_ = 0;
    float propLine_ = 0;
    PropElement* extraBallProp_ = nullptr;  // a child
    PropElement* rocketProp_ = nullptr;     // a child
    int ballsMade_ = 0;
    int ballsInPlay_ = 0;
    int extraBallsLeft_ = 0, rocketsLeft_ = 0;
    bool rocketInPlay_ = false;
    engine::Vec2 lastTouch_, currentTouch_;
};
