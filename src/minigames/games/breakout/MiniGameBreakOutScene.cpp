/*
 * Builds the breakout field and runs its rules: scene() stacks background, play layer and score
 * bar, and init() lays out the paddle, first ball, bricks, rails and two hidden falling props. The
 * pieces move in their own per-frame updates and change the layer's counters, and update() ends
 * the game once no ball is in play or no brick stands. Touches drag the paddle and fire a riding
 * rocket. The set-up order matters: the ball needs the paddle and bar sizes, the bricks need the
 * colour map, and the rails need the edges that the brick layout works out.
 */
#include "minigames/games/breakout/MiniGameBreakOutScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Store.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/breakout/BreakOutLayouts.h"
#include "minigames/games/breakout/BreakOutPieces.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

const char* path(const char* name) { return MiniGameUtil::getBreakOutPath(name); }

// Loads the picture only to measure it; one that fails to load gives a zero size.
Size sizeOf(const char* name) {
    Sprite* s = Sprite::create(path(name));
    return s ? s->getContentSize() : Size{};
}

// A touch this high fires a riding rocket; lower ones only drag the paddle.
constexpr float kFireLine = 0.3f;
constexpr float kBallSpeed = 4;
constexpr float kDegrees = 3.1415926f / 180;

}  // namespace

Scene* MiniGameBreakOutScene::scene() {
    Scene* s = Scene::create();
    if (auto* bg = MiniGameBgLayer::layerWithFile(path("bj.png"))) s->addChild(bg, -2);
    MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(false, 60);
    s->addChild(bar, 3);
    // create() runs init() before the layer has a parent or a bar, so init() can use neither.
    if (MiniGameBreakOutScene* layer = create()) {
        layer->bar_ = bar;
        s->addChild(layer, 0);
    }
    return s;
}

bool MiniGameBreakOutScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    best_ = Store::get()->getInt(keys::kBestHitBrick, 0);
    const float W = kMiniGameSizeDevice.width;
    brickSize_ = sizeOf("zhuankuai1.png");
    barSize_ = sizeOf("tiao.png");
    paddle_ = Plate::create(path("hengtiao.png"));
    if (!paddle_) return false;
    paddleSize_ = paddle_->getContentSize();
    paddle_->setPosition(W / 2, barSize_.height + paddleSize_.height / 2);
    paddle_->scheduleUpdate();
    addChild(paddle_, 2);
    wallBase_ = barSize_.height + 0.8f * paddleSize_.height;
    AddBallToScene();
    // Each call gives a different number from 1 to 5, so the map ends up as a shuffle such as 3,
    // 1, 5, 2, 4.
    for (int i = 0; i < 5; ++i) colorMap_[i] = confirmColorId();
    InitBrickMatrix();

    const float th = barSize_.height, tw = barSize_.width;
    const float L = (top_ - wallBase_) + 2 * th;
    struct Rail {
        Vec2 at;
        float rotation, scaleX, scaleY;
    };
    // The side rails are turned by 90 degrees, so scaleX stretches their length: L / tw makes a
    // rail L long, and the 3 adds three more picture lengths so that it overshoots both ends.
    // scaleY 2 makes them 2 * th thick, and with centres th outside left_ and right_ their inner
    // faces lie on those edges.
    const Rail rails[] = {
        {{W / 2, top_}, 0, 1, 2},
        {{W / 2, th / 2}, 0, 1, 1},
        {{left_ - th, wallBase_ + L / 2}, 90, L / tw + 3, 2},
        {{right_ + th, wallBase_ + L / 2}, 90, L / tw + 3, 2},
    };
    for (const Rail& r : rails) {
        Sprite* s = Sprite::create(path("tiao.png"));
        if (!s) continue;
        s->setPosition(r.at);
        s->setRotation(r.rotation);
        s->setScaleX(r.scaleX);
        s->setScaleY(r.scaleY);
        addChild(s, 4);
    }

    extraBallProp_ = PropElement::create(path("daoju3.png"), PropElement::Kind::ExtraBall);
    rocketProp_ = PropElement::create(path("daoju1.png"), PropElement::Kind::RocketProp);
    for (PropElement* p : {extraBallProp_, rocketProp_}) {
        if (!p) return false;
        p->setVisible(false);
        p->scheduleUpdate();
        addChild(p, 3);
    }
    extraBallsLeft_ = kPropsEach;
    rocketsLeft_ = kPropsEach;
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameBreakOutScene::registerWithTouchDispatcher() {
    // Mode and priority are set first, so that they are in place when the base class registers the
    // layer.
    setTouchModeTargeted(false);
    setTouchPriority(0);
    Layer::registerWithTouchDispatcher();
}

bool MiniGameBreakOutScene::isExistBrick(int layout, int row, int column) const {
    return breakout::slotAt(layout, row, column) != 0;
}

// Passes the layout's colour number through this game's shuffle: with a map of 3, 1, 5, 2, 4 a
// slot value of 2 gives 1. An empty slot, or a value outside 1 to 5, gives 0.
int MiniGameBreakOutScene::getColorMatrixId(int layout, int row, int column) const {
    const int v = breakout::slotAt(layout, row, column);
    return v >= 1 && v <= 5 ? colorMap_[v - 1] : 0;
}

// Draws until it hits a slot not yet taken. The used flags are not cleared, so the five calls in
// init() take every slot and a further call would loop for ever.
int MiniGameBreakOutScene::confirmColorId() {
    for (;;) {
        const int slot = createRandomInt(0, 4);
        if (slots_[slot].used) continue;
        slots_[slot].used = true;
        slots_[slot].value = slot + 1;
        return slot + 1;
    }
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    layout_ = createRandomInt(0, breakout::kLayouts - 1);
    const breakout::Layout* wall = breakout::layout(layout_);
    const float W = kMiniGameSizeDevice.width;
    const float bw = brickSize_.width, bh = brickSize_.height;
    left_ = (W - breakout::kColumns * bw) / 2;
    right_ = left_ + breakout::kColumns * bw;
    top_ = Director::get()->getWinSize().height - dynamicValue(100);
    // Row i has its centre at top_ - (i + 1) * bh, so this line runs through the centres of the
    // sixth row, i = 5.
    propLine_ = top_ - 6 * bh;
    // The edges are set before this return because init() places the rails by them even without a
    // wall.
    if (!wall) return;
    for (int i = 0; i < wall->rows; ++i) {
        for (int j = 0; j < breakout::kColumns; ++j) {
            if (!isExistBrick(layout_, i, j)) continue;
            char name[32];
            std::snprintf(name, sizeof name, "zhuankuai%d.png", getColorMatrixId(layout_, i, j));
            Brick* brick = Brick::create(path(name));
            if (!brick) continue;
            brick->setPosition(left_ + (float(j) + 0.5f) * bw, top_ - bh / 2 - (float(i) + 0.5f) * bh);
            addChild(brick, 1);
            brick->scheduleUpdate();
            // Counts only bricks really added, since update() waits for this number to reach 0.
            ++brickCount_;
        }
    }
}

void MiniGameBreakOutScene::AddBallToScene() {
    Ball* ball = Ball::create(path("qiu.png"));
    if (!ball) return;
    ballSize_ = ball->getContentSize();
    // The centre sits 0.6 of a ball height above the paddle's top, which leaves a gap of a tenth
    // of the ball.
    ball->setPosition(paddle_->getPositionX(),
                      barSize_.height + paddleSize_.height + 0.6f * ballSize_.height);
    ball->scheduleUpdate();
    // The tag comes from ballsMade_, which does not fall when a ball is lost, so ball(n) never
    // finds a later ball under an old number. The first ball has tag 10, the next 11.
    addChild(ball, 2, kFirstBallTag + ballsMade_);
    // Half the launches go up to the right and half up to the left; the gaps in the ranges keep
    // out near-vertical and near-flat starts. At 60 degrees vx is half the speed and vy about 0.87
    // of it.
    const int degrees = createRandomInt(0, 99) < 50 ? createRandomInt(25, 75) : createRandomInt(115, 165);
    ball->direction = float(degrees) * kDegrees;
    ball->vx = std::cos(ball->direction) * dynamicValue(kBallSpeed);
    ball->vy = std::sin(ball->direction) * dynamicValue(kBallSpeed);
    ++ballsMade_;
    ++ballsInPlay_;
}

Ball* MiniGameBreakOutScene::ball(int n) const {
    return dynamic_cast<Ball*>(getChildByTag(kFirstBallTag + n));
}

PropElement* MiniGameBreakOutScene::rocket() const {
    return dynamic_cast<PropElement*>(getChildByTag(PropElement::kRocketTag));
}

void MiniGameBreakOutScene::launchRocket() {
    PropElement* r = PropElement::create(path("daoju2.png"), PropElement::Kind::Rocket);
    if (!r) return;
    r->setPosition(paddle_->getPositionX(), paddleSize_.height + r->getContentSize().height / 2);
    r->speed = dynamicValue(2);
    // The rocket starts out riding and leaves that state when ccTouchesBegan() sees a touch above
    // the fire line.
    r->rocketState = PropElement::RocketState::Riding;
    r->scheduleUpdate();
    addChild(r, 3, PropElement::kRocketTag);
    rocketInPlay_ = true;
}

void MiniGameBreakOutScene::update(float) {
    switch (runState_) {
        case RunState::Playing:
            // brickBroken() changes score and brick count together, so the last point is already
            // in the score shown here before the end is noticed.
            if (bar_) bar_->getScoreAndTimer(0, score_);
            if (ballsInPlay_ == 0 || brickCount_ == 0) runState_ = RunState::Over;
            break;
        case RunState::Over:
            // Runs on the frame after the end was noticed; moving on to PanelShown keeps the panel
            // from being added again each frame.
            getParent()->addChild(MiniGameGameOver::scene(this), 10);
            runState_ = RunState::PanelShown;
            break;
        case RunState::PanelShown:
            break;
    }
}

void MiniGameBreakOutScene::ccTouchesBegan(const std::vector<Touch*>& ts) {
    if (!playing()) return;
    for (Touch* t : ts) {
        const Vec2 p = t->getLocation();
        PropElement* r = rocket();
        if (p.y > kFireLine * kMiniGameSizeDevice.height && rocketInPlay_ && r &&
            r->rocketState == PropElement::RocketState::Riding)
            r->rocketState = PropElement::RocketState::Flying;
        // Recorded for each touch, high or low, so the next move is measured from here and the
        // paddle doesn't jump to the finger.
        lastTouch_ = p;
    }
}

void MiniGameBreakOutScene::ccTouchesMoved(const std::vector<Touch*>& ts) {
    if (!playing()) return;
    for (Touch* t : ts) {
        currentTouch_ = t->getLocation();
        // The paddle moves by the finger's shift, so a drag from x 100 to 130 adds 30, and the
        // clamp keeps its whole width between the walls.
        const float x = std::clamp(paddle_->getPositionX() + (currentTouch_.x - lastTouch_.x),
                                   left_ + paddleSize_.width / 2, right_ - paddleSize_.width / 2);
        paddle_->setPositionX(x);
        // Moves on even when the paddle is held at a wall, so it answers at once when the finger
        // turns back.
        lastTouch_ = currentTouch_;
    }
}

void MiniGameBreakOutScene::ccTouchesEnded(const std::vector<Touch*>&) {}
void MiniGameBreakOutScene::ccTouchesCancelled(const std::vector<Touch*>& ts) { ccTouchesEnded(ts); }

// best_ was read in init(), so it is still the record from before this game.
void MiniGameBreakOutScene::ToResult() { MiniGameResult::ToResult(score_, best_, keys::kBestHitBrick); }
