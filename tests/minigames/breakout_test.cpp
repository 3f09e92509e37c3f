// Breakout played by touch: a paddle that follows the finger, the walls, the
// three brick layouts, the falling props and the rocket, the end and the payout.
#include <algorithm>
#include <cmath>

#include "app/SceneTable.h"
#include "engine/input/Touch.h"
#include "engine/platform/Random.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/games/breakout/BreakOutPieces.h"
#include "minigames/games/breakout/MiniGameBreakOutScene.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "minigames_fixture.h"
#include "shell/DesignGlobals.h"

namespace mgtest {
namespace {

std::string pic(const std::string& name) { return "MiniGames/BreakOut/" + name; }

class BreakOutTest : public MiniGameTest {
protected:
    MiniGameBreakOutScene* game() { return findClass<MiniGameBreakOutScene>(); }
    // The game over the hub, as the hub and its instruction screen leave it.
    MiniGameBreakOutScene* open(long seed = 1, int width = 480, int height = 800) {
        return openSeeded<MiniGameBreakOutScene>("breakout", seed, width, height);
    }
    // Holds every ball still below the wall, out of the way.
    void park() {
        for (int n = 0; n < game()->ballsMade(); ++n) {
            game()->ball(n)->setPosition(20 + 40 * float(n), 150);
            game()->ball(n)->vx = game()->ball(n)->vy = 0;
        }
    }
    int bricks() {
        return int(h().findAll(pic("zhuankuai1.png")).size() + h().findAll(pic("zhuankuai2.png")).size() +
                   h().findAll(pic("zhuankuai3.png")).size() + h().findAll(pic("zhuankuai4.png")).size() +
                   h().findAll(pic("zhuankuai5.png")).size());
    }

    // A player who keeps the paddle under the lowest falling ball with one
    // finger low on the screen, and fires a riding rocket with a tap up high.
    // Plays until the run ends or the frames run out; returns the frames played.
    int play(int frames) {
        MiniGameBreakOutScene* g = game();
        Vec2 finger{g->paddle()->getPositionX(), 40};
        h().down(1, finger);
        int played = 0;
        for (; played < frames && g->playing(); ++played) {
            if (PropElement* r = g->rocket(); r && r->rocketState == PropElement::RocketState::Riding) {
                h().up(1, finger);
                h().tap({160, 300});
                finger = {g->paddle()->getPositionX(), 40};
                h().down(1, finger);
            }
            const Ball* aim = nullptr;
            for (int n = 0; n < g->ballsMade(); ++n) {
                const Ball* b = g->ball(n);
                if (b && !b->lost && (!aim || (b->vy < 0 && b->getPositionY() < aim->getPositionY())))
                    aim = b;
            }
            if (aim) {
                finger.x += aim->getPositionX() - g->paddle()->getPositionX();
                h().move(1, finger);
            }
            h().step(1);
            if (played % 60 == 0) mostNodes = std::max(mostNodes, h().nodes().size());
        }
        h().up(1, finger);
        return played;
    }
    std::size_t mostNodes = 0;
};

TEST_F(BreakOutTest, PlaysFromTheHubThroughTheResultAndPaysByTheRule) {
    launch();
    Store::get()->setInt(keys::kMyGems, 12);
    openHubFromTitle();
    const std::size_t hubDepth = depth();
    enterFromHub(4);
    MiniGameBreakOutScene* g = game();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(h().find(ui("shouzhi1.png")), nullptr) << "no start overlay";
    EXPECT_EQ(h().find(ui("clock.png")), nullptr) << "no clock";

    play(60 * 60 * 10);
    ASSERT_FALSE(g->playing());
    const int score = g->getScore();
    EXPECT_GT(score, 0);
    h().step(2);
    ASSERT_NE(h().find(ui("gameOver.png")), nullptr);
    bankTheResult(score, 100, keys::kBestHitBrick, 12, hubDepth);
}

// Each layout stands as drawn, and clearing it scores every brick, which is more
// than breakout's full pay of 100 points.
TEST_F(BreakOutTest, ClearingAWallScoresAllItsBricksAndPaysInFull) {
    const int counts[] = {114, 114, 109};
    bool seen[3] = {};
    for (long seed = 1; seed < 40 && !(seen[0] && seen[1] && seen[2]); ++seed) {
        MiniGameBreakOutScene* g = open(seed);
        ASSERT_NE(g, nullptr);
        const int layout = g->layoutNumber();
        if (seen[layout]) continue;
        seen[layout] = true;
        SCOPED_TRACE("layout " + std::to_string(layout));
        EXPECT_EQ(g->brickCount(), counts[layout]);
        EXPECT_EQ(bricks(), counts[layout]);
        const std::size_t atStart = h().nodes().size();
        mostNodes = 0;
        play(60 * 60 * 20);
        EXPECT_LE(mostNodes, atStart + 4) << "a few balls and a rocket at most";
        ASSERT_EQ(g->brickCount(), 0);
        EXPECT_EQ(g->getScore(), counts[layout]);
        h().step(2);
        ASSERT_TRUE(tapUI("ok1.png"));
        EXPECT_EQ(findClass<MiniGameResult>()->getGems(), 30);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(BreakOutTest, PlayStartsOnTheFirstFrameWithTheBallLeavingThePaddle) {
    MiniGameBreakOutScene* g = open();
    ASSERT_NE(g, nullptr);
    Ball* ball = g->ball(0);
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(std::hypot(ball->vx, ball->vy), 4, 1e-4);
    const float degrees = std::atan2(ball->vy, ball->vx) * 180 / 3.1415926f;
    EXPECT_TRUE((degrees >= 25 && degrees <= 75) || (degrees >= 115 && degrees <= 165)) << degrees;
    const Vec2 before = ball->getPosition();
    h().step(1);
    EXPECT_FLOAT_EQ(ball->getPositionY(), before.y + ball->vy);
    EXPECT_FLOAT_EQ(ball->getPositionX(), before.x + ball->vx);
    // Twelve bricks and the walls fit the width.
    EXPECT_GE(g->leftEdge() - 2 * g->barSize().height, 0);
    EXPECT_LE(g->rightEdge() + 2 * g->barSize().height, kMiniGameSizeDevice.width);
    EXPECT_GE(g->ballSize().width, 10);
}

// Only a ball whose centre is above the paddle's top bounces; one that comes in
// from the side, lower down, is lost although it touched the paddle.
TEST_F(BreakOutTest, TheBallBouncesOffThePaddleOnlyAboveItsTop) {
    struct Case {
        float aboveTop;
        bool lost;
    };
    for (const Case c : {Case{2, false}, Case{0, true}, Case{-4, true}}) {
        MiniGameBreakOutScene* g = open();
        SCOPED_TRACE(c.aboveTop);
        Ball* ball = g->ball(0);
        Plate* paddle = g->paddle();
        const float top = paddle->getPositionY() + g->paddleSize().height / 2;
        ball->setPosition(paddle->getPositionX() + g->paddleSize().width / 2, top + c.aboveTop);
        ball->vx = -1;
        ball->vy = -3;
        h().step(1);
        EXPECT_EQ(ball->lost, c.lost);
        EXPECT_EQ(ball->isVisible(), !c.lost);
        if (!c.lost) {
            EXPECT_FLOAT_EQ(ball->vy, 3);
            EXPECT_FLOAT_EQ(ball->vx, -1) << "the paddle never turns the ball sideways";
        }
        h().step(2);
        EXPECT_EQ(g->playing(), !c.lost) << "the last ball lost ends the run";
    }
}

// Kept as it always played: a ball that meets two bricks in one frame breaks
// both and turns twice, so it goes on the way it came.
TEST_F(BreakOutTest, ABallOnTheSeamOfTwoBricksBreaksBothAndTurnsTwice) {
    MiniGameBreakOutScene* g = open();
    const Size b = g->brickSize();
    auto brickAt = [&](float x, float y) -> Brick* {
        for (Node* n : g->getChildren())
            if (auto* k = dynamic_cast<Brick*>(n);
                k && k->getPositionX() == x && std::fabs(k->getPositionY() - y) < 0.01f)
                return k;
        return nullptr;
    };
    // Two neighbours in one row with nothing under either.
    Brick* left = nullptr;
    Brick* right = nullptr;
    for (Node* n : g->getChildren()) {
        auto* a = dynamic_cast<Brick*>(n);
        if (!a || left) continue;
        const float x = a->getPositionX(), y = a->getPositionY();
        Brick* c = brickAt(x + b.width, y);
        if (c && !brickAt(x, y - b.height) && !brickAt(x + b.width, y - b.height)) {
            left = a;
            right = c;
        }
    }
    ASSERT_NE(right, nullptr);
    const Vec2 seam{left->getPositionX() + b.width / 2, left->getPositionY() - b.height / 2};
    Ball* ball = g->ball(0);
    ball->setPosition(seam.x, seam.y - g->ballSize().height / 2 - 3);
    ball->vx = 0;
    ball->vy = 4;
    const int standing = g->brickCount();
    h().step(1);
    EXPECT_EQ(g->brickCount(), standing - 2);
    EXPECT_EQ(g->getScore(), 2);
    EXPECT_FLOAT_EQ(ball->vy, 4);
}

// A prop that falls past the paddle goes on falling and stays active for the
// rest of the run, so its kind never drops again.
TEST_F(BreakOutTest, AMissedPropStaysActiveAndNoMoreOfItsKindDrop) {
    MiniGameBreakOutScene* g = open();
    const float far = g->paddle()->getPositionX() > 160 ? 40 : 280;
    g->extraBallProp()->drop({far, 100});
    g->rocketProp()->drop({far, 100});
    h().step(300);
    EXPECT_TRUE(g->extraBallProp()->active);
    EXPECT_LT(g->extraBallProp()->getPositionY(), -300);
    Brick* low = nullptr;
    for (Node* n : g->getChildren())
        if (auto* b = dynamic_cast<Brick*>(n); b && b->getPositionY() < g->propLine()) low = b;
    ASSERT_NE(low, nullptr);
    for (int i = 0; i < 200; ++i) low->CreateProp();
    EXPECT_EQ(g->extraBallsLeft(), 3);
    EXPECT_EQ(g->rocketsLeft(), 3);
}

// A low brick drops a prop on a draw of 61 to 99, so on 39 draws of 100.
TEST_F(BreakOutTest, ALowBrickDropsAPropFromADrawOf61Up) {
    MiniGameBreakOutScene* g = open();
    Brick* low = nullptr;
    for (Node* n : g->getChildren())
        if (auto* b = dynamic_cast<Brick*>(n); b && b->getPositionY() < g->propLine()) low = b;
    ASSERT_NE(low, nullptr);
    // A seed whose next draw of 0 to 99 is the one wanted.
    auto seedDrawing = [](int wanted) {
        for (long seed = 1;; ++seed) {
            sys::srand48(seed);
            if (createRandomInt(0, 99) == wanted) return seed;
        }
    };
    for (const auto& [draw, drops] : {std::pair{60, false}, std::pair{61, true}}) {
        SCOPED_TRACE(draw);
        sys::srand48(seedDrawing(draw));
        low->CreateProp();
        EXPECT_EQ(g->rocketProp()->active || g->extraBallProp()->active, drops);
    }
}

TEST_F(BreakOutTest, CaughtPropsGiveABallAndARocketThatATapUpHighFires) {
    MiniGameBreakOutScene* g = open();
    Plate* paddle = g->paddle();
    park();
    g->extraBallProp()->drop({paddle->getPositionX(), 60});
    h().step(60);
    EXPECT_FALSE(g->extraBallProp()->active);
    EXPECT_FALSE(g->extraBallProp()->isVisible());
    EXPECT_EQ(g->ballsMade(), 2);
    EXPECT_EQ(g->ballsInPlay(), 2);
    ASSERT_NE(g->ball(1), nullptr);
    EXPECT_EQ(g->ball(1)->getTag(), 11);

    park();
    g->rocketProp()->drop({paddle->getPositionX(), 60});
    h().step(60);
    PropElement* rocket = g->rocket();
    ASSERT_NE(rocket, nullptr);
    EXPECT_TRUE(g->rocketInPlay());
    EXPECT_EQ(rocket->rocketState, PropElement::RocketState::Riding);

    // A touch low on the screen only drags the paddle, and the rocket rides along.
    const float lowY = 0.3f * kMiniGameSizeDevice.height - 10;
    const float x0 = paddle->getPositionX();
    const float toward = x0 > 160 ? -30 : 30;
    h().down(1, {100, lowY});
    h().move(1, {100 + toward, lowY});
    h().step(1);
    h().up(1, {100 + toward, lowY});
    h().step(1);
    EXPECT_FLOAT_EQ(paddle->getPositionX(), x0 + toward);
    EXPECT_FLOAT_EQ(rocket->getPositionX(), paddle->getPositionX());
    EXPECT_EQ(rocket->rocketState, PropElement::RocketState::Riding);

    // Up high it fires: the rocket flies through its column, breaking what it
    // meets without dropping props, and is gone above the top.
    const int score = g->getScore();
    const int standing = g->brickCount();
    h().tap({160, 0.3f * kMiniGameSizeDevice.height + 10});
    EXPECT_EQ(rocket->rocketState, PropElement::RocketState::Flying);
    int flown = 0;
    while (g->rocketInPlay() && flown < 600) {
        h().step(1);
        ++flown;
    }
    EXPECT_FALSE(g->rocketInPlay());
    EXPECT_EQ(g->rocket(), nullptr);
    const int broken = standing - g->brickCount();
    EXPECT_GT(broken, 0);
    EXPECT_EQ(g->getScore(), score + broken);
    EXPECT_EQ(g->extraBallsLeft(), 3);
    EXPECT_EQ(g->rocketsLeft(), 3);
}

TEST_F(BreakOutTest, PauseFreezesResumeGoesOnRestartDrawsAnewAndQuitGoesToTheHub) {
    MiniGameBreakOutScene* g = open();
    const std::size_t gameDepth = depth();
    pause();
    const Vec2 frozen = g->ball(0)->getPosition();
    h().step(30);
    EXPECT_EQ(g->ball(0)->getPosition(), frozen);
    ASSERT_TRUE(tapUI("x1.png"));
    h().step(32);
    ASSERT_EQ(game(), g);
    EXPECT_NE(g->ball(0)->getPosition(), frozen);

    fromPause("re1.png");
    MiniGameBreakOutScene* again = game();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, g);
    EXPECT_EQ(again->getScore(), 0);
    EXPECT_EQ(again->ballsMade(), 1);
    EXPECT_EQ(depth(), gameDepth);

    quitToHub<MiniGameBreakOutScene>();
    EXPECT_EQ(depth(), gameDepth - 1);
}

}  // namespace
}  // namespace mgtest
