// The tilt jumper played by tilt: from the hub's card and the instruction
// screen through the tap to start, a player who tilts towards the highest
// platform it can still reach, the fall that ends the game, the result and back
// to the hub; the bounce, the launch and the fall to the frame; the edges; the
// patterns on screen; pause; a long run's node count.
#include <cmath>
#include <set>

#include "minigames/framework/MiniGamePause.h"
#include "minigames/games/tilt/GameElement.h"
#include "minigames/games/tilt/JumpGameLayer.h"
#include "minigames/games/tilt/JumpPatterns.h"
#include "minigames/games/tilt/Jumper.h"
#include "minigames/games/tilt/MiniGameJumpScene.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

using Tilt = MiniGameJumpScene;
constexpr float kW = 320, kH = 480;  // the mini-games' design size

class TiltTest : public MiniGameTest {
protected:
    Tilt* openFromHub() {
        openHubFromTitle();
        EXPECT_TRUE(tapUI("game2.png"));
        h().step(2);
        EXPECT_TRUE(tapUI("start.png"));
        h().step(32);
        Tilt* game = findClass<Tilt>();
        if (game) jumper_ = game->level()->jumper();
        return game;
    }
    void tapToStart() {
        h().tap({160, 300});
        h().step(1);
    }
    std::vector<GameElement*> platforms(Tilt* game) {
        std::vector<GameElement*> out;
        for (Node* n : game->level()->getChildren())
            if (auto* e = dynamic_cast<GameElement*>(n); e && !e->isCloud()) out.push_back(e);
        return out;
    }
    void clearPlatforms(Tilt* game) {
        for (GameElement* p : platforms(game)) p->removeFromParentAndCleanup(true);
    }
    // The scripted player: tilts towards the highest platform that it can still
    // reach before it passes it, going round the edges where that is shorter.
    void steer(Tilt* game) {
        const Vec2 at = jumper_->getPosition();
        const float vy = jumper_->verticalSpeed(), g = 0.25f, reach = 7.5f;
        const float rise = vy > 0 ? vy * vy / (2 * g) : 0;
        float bestY = -1e9f, bestDx = 0;
        for (GameElement* p : platforms(game)) {
            const float dy = p->getPositionY() - at.y;
            if (dy > rise || dy < -400) continue;
            const float up = vy * vy - 2 * g * dy;
            const float frames = dy > 0 && vy > 0 ? (vy - std::sqrt(std::max(up, 0.0f))) / g
                                                  : (vy + std::sqrt(std::max(up, 0.0f))) / g;
            float dx = p->getPositionX() - at.x;
            if (dx > kW / 2) dx -= kW;
            if (dx < -kW / 2) dx += kW;
            if (std::fabs(dx) > reach * frames + 20) continue;
            if (p->getPositionY() > bestY) {
                bestY = p->getPositionY();
                bestDx = dx;
            }
        }
        h().tilt(std::clamp(bestDx / 12.5f, -0.6f, 0.6f), 0, 0);
    }
    bool gameOverShown() { return h().find(ui("gameOver.png")) != nullptr; }

    Jumper* jumper_ = nullptr;
};

TEST_F(TiltTest, APlayerWhoTiltsClimbsHighAndTheHubCountsTheGemsIn) {
    launch();
    Store::get()->setInt(keys::kMyGems, 3);
    Tilt* game = openFromHub();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(globle_GameId, 2);
    tapToStart();
    ASSERT_EQ(jumper_->phase(), Jumper::Phase::StartRequested);

    std::size_t nodesEarly = 0, nodesMost = 0;
    int frames = 0;
    while (game->state() == Tilt::GameState::Running && frames < 60 * 60 * 5) {
        steer(game);
        h().step(1);
        ++frames;
        if (frames == 600) nodesEarly = h().nodes().size();
        if (frames > 600) nodesMost = std::max(nodesMost, h().nodes().size());
    }
    h().step(2);
    ASSERT_TRUE(gameOverShown());
    const int score = game->score();
    EXPECT_GT(score, 10000) << "a child who tilts well earns at least half the gems";
    EXPECT_GT(frames, 1200);
    EXPECT_LE(nodesMost, nodesEarly + 150) << "platforms far below are gone; the clouds come round again";

    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    const int paid = score > 20000 ? 30 : int(float(score) * (30.0f / 20000.0f));
    EXPECT_EQ(result->getGems(), paid);
    EXPECT_EQ(Store::get()->getInt(keys::kBestFive, 0), score);
    h().step(31);
    ASSERT_TRUE(tapUI("quit1.png"));
    h().step(2);
    EXPECT_EQ(gems(), 3 + paid);
    ASSERT_NE(findClass<MiniGameMainPage>(), nullptr);
}

TEST_F(TiltTest, BeforeTheTapItBouncesInPlaceEvery64FramesAndTiltAlreadySteers) {
    launch();
    Tilt* game = openFromHub();
    ASSERT_NE(game, nullptr);
    // From a landing at the start height.
    while (jumper_->verticalSpeed() != 8) h().step(1);
    const float start = jumper_->getPositionY();
    EXPECT_FLOAT_EQ(start, 0.08f * kH);
    std::vector<Vec2> where;
    for (GameElement* p : platforms(game)) where.push_back(p->getPosition());
    h().takeEvents();

    std::vector<float> ys;
    float top = start;
    for (int i = 0; i < 128; ++i) {
        h().step(1);
        ys.push_back(jumper_->getPositionY());
        top = std::max(top, ys.back());
    }
    for (int i = 0; i < 64; ++i) EXPECT_EQ(ys[i], ys[i + 64]) << "frame " << i;
    EXPECT_FLOAT_EQ(top - start, 124);
    EXPECT_EQ(game->score(), 324) << "(0.08 x 480 + 124) x 2, counted before the start";
    bool barShowsIt = false;
    for (Node* n : h().nodes())
        if (auto* l = dynamic_cast<MiniGameImageLabelSprite*>(n)) barShowsIt |= l->getText() == "324";
    EXPECT_FALSE(barShowsIt) << "the bar is not told before the start";
    EXPECT_GE(effects("WhackBoo_normal.mp3"), 2) << "one at every landing";
    std::size_t i = 0;
    for (GameElement* p : platforms(game)) EXPECT_EQ(p->getPosition(), where[i++]) << "the level waits";

    const float x = jumper_->getPositionX();
    h().tilt(0.6f, 0, 0);
    h().step(1);
    EXPECT_FLOAT_EQ(jumper_->getPositionX(), x + 7.5f) << "at most 7.5 points a frame";
    h().tilt(1.0f, 0, 0);
    h().step(1);
    EXPECT_FLOAT_EQ(jumper_->getPositionX(), x + 15) << "the tilt is clamped";
    h().tilt(-0.2f, 0, 0);
    h().step(1);
    EXPECT_FLOAT_EQ(jumper_->getPositionX(), x + 12.5f);
}

TEST_F(TiltTest, TheLaunchRises639PointsAndAFallOfMoreThanAScreenEndsTheGameOnce) {
    launch();
    Tilt* game = openFromHub();
    ASSERT_NE(game, nullptr);
    h().step(10);  // somewhere in an in-place bounce
    tapToStart();
    const float start = 0.08f * kH;
    // The bounce under way finishes first; the launch comes at the start height.
    while (jumper_->phase() != Jumper::Phase::Playing) h().step(1);
    EXPECT_FLOAT_EQ(jumper_->getPositionY(), start);
    EXPECT_EQ(jumper_->verticalSpeed(), 18);

    // The first 36 frames are faster than a bounce: platforms that it touches vanish
    // without slowing it.
    h().takeEvents();
    for (int k = 1; k <= 36; ++k) {
        h().step(1);
        ASSERT_EQ(jumper_->verticalSpeed(), 18 - 0.25f * float(k));
    }
    EXPECT_GT(effects("WhackBoo_normal.mp3"), 0) << "it went through some";

    // With nothing more in its way it tops out 639 points above the start and falls.
    float top = 0;
    float lastDrop = 0;
    while (game->state() == Tilt::GameState::Running) {
        clearPlatforms(game);
        h().step(1);
        top = std::max(top, jumper_->getPositionY());
        if (game->state() == Tilt::GameState::Running && jumper_->apex() != 0)
            lastDrop = jumper_->apex() - jumper_->getPositionY();
    }
    EXPECT_FLOAT_EQ(top - start, 639);
    EXPECT_FLOAT_EQ(jumper_->apex(), top);
    EXPECT_LE(lastDrop, kH) << "a fall of a screen does not end it";
    EXPECT_GT(jumper_->apex() - jumper_->getPositionY(), kH);
    h().step(30);
    EXPECT_EQ(game->state(), Tilt::GameState::OverShown);
    EXPECT_EQ(h().findAll(ui("gameOver.png")).size(), 1u);
    const float y = jumper_->getPositionY();
    h().step(10);
    EXPECT_EQ(jumper_->getPositionY(), y) << "nothing moves once it is over";
}

// On a squarer window the fit-scaled world is narrower than the window: it must
// stand in the middle, and the camera must still hold the climbing jumper at
// 40 % of the window's height. A camera that worked in window points would move
// the world by the jumper's height while the world draws it at 0.8889 of it, so
// the jumper would sink by a ninth of every point it climbed and leave the
// window's bottom edge once it had climbed 1536 points, about three screens.
TEST_F(TiltTest, OnASquarerWindowTheClimbingJumperStaysInSightAtItsHeight) {
    launch(768, 1024);
    const Size win = h().windowSize();
    Tilt* game = openFromHub();
    ASSERT_NE(game, nullptr);
    tapToStart();
    const Rect world = offscreen::Harness::boxOf(game->level());
    EXPECT_NEAR(world.midX(), win.width / 2, 0.5f);
    int held = 0;
    float highest = 0, worst = 0, leftAt = -1;
    for (int frame = 0; frame < 1800 && game->state() == Tilt::GameState::Running; ++frame) {
        steer(game);
        h().step(1);
        highest = std::max(highest, jumper_->getPositionY());
        if (jumper_->getPositionY() < kH) continue;  // still near the ground, which the camera shows
        ++held;
        const Vec2 seen = game->level()->convertToWorldSpace(jumper_->getPosition());
        if (seen.y < 0 && leftAt < 0) leftAt = jumper_->getPositionY();
        // The camera steps before the jumper moves: it lags one frame's rise.
        const float lag = world.size.width / kW * std::fabs(jumper_->verticalSpeed());
        worst = std::max(worst, std::fabs(seen.y - 0.4f * win.height) - lag);
    }
    EXPECT_EQ(leftAt, -1) << "the jumper left the window's bottom edge this many points up";
    EXPECT_LT(worst, 0.5f) << "the farthest the jumper strayed from 40 % of the window's height";
    EXPECT_GT(held, 300);
    EXPECT_GT(highest, 1536 * 1.5f) << "the climb goes well past where the jumper would sink out of sight";
}

TEST_F(TiltTest, LeavingOneEdgeComesBackAtTheOther) {
    launch();
    Tilt* game = openFromHub();
    ASSERT_NE(game, nullptr);
    for (float tilt : {0.6f, -0.6f}) {
        h().tilt(tilt, 0, 0);
        bool wrapped = false;
        float x = jumper_->getPositionX();
        for (int i = 0; i < 120 && !wrapped; ++i) {
            h().step(1);
            const float now = jumper_->getPositionX();
            if (std::fabs(now - x) > kW / 2) {
                wrapped = true;
                EXPECT_EQ(now, tilt > 0 ? 0 : kW);
            }
            x = now;
        }
        EXPECT_TRUE(wrapped);
    }
}

TEST_F(TiltTest, EveryPatternStaysOnScreenAndTheHarderOnesComeHigher) {
    launch();
    Tilt* game = openFromHub();
    ASSERT_NE(game, nullptr);
    JumpGameLayer* level = game->level();
    for (int k = 0; k < kJumpPatternCount; ++k) {
        for (int round = 0; round < 8; ++round) {
            clearPlatforms(game);
            level->InitOneMatrix(k);
            for (GameElement* p : platforms(game)) {
                const Rect box = offscreen::Harness::boxOf(p->picture());
                const Vec2 lo = level->convertToNodeSpace(box.origin);
                const Vec2 hi = level->convertToNodeSpace({box.maxX(), box.maxY()});
                EXPECT_GE(lo.x, -0.5f) << "pattern " << k;
                EXPECT_LE(hi.x, kW + 0.5f) << "pattern " << k;
            }
        }
    }

    struct Band {
        float nextBase;
        int lo, hi;
    };
    for (Band b : {Band{1000, 0, 5}, Band{5000, 0, 11}, Band{9000, 6, 20}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(JumpGameLayer::patternFor(b.nextBase));
        EXPECT_EQ(*seen.begin(), b.lo) << b.nextBase;
        EXPECT_EQ(*seen.rbegin(), b.hi) << b.nextBase;
        EXPECT_EQ(int(seen.size()), b.hi - b.lo + 1) << b.nextBase;
    }
}

TEST_F(TiltTest, PauseResumesRestartsAndQuitsToTheHub) {
    launch();
    Tilt* game = openFromHub();
    ASSERT_NE(game, nullptr);
    tapToStart();
    h().step(120);
    pause();
    const float y = jumper_->getPositionY();
    h().step(20);
    EXPECT_EQ(jumper_->getPositionY(), y) << "paused";
    ASSERT_TRUE(tapUI("x1.png"));
    h().step(32);
    EXPECT_EQ(findClass<Tilt>(), game);
    EXPECT_NE(jumper_->getPositionY(), y);

    fromPause("re1.png");
    Tilt* fresh = findClass<Tilt>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, game);
    EXPECT_EQ(fresh->level()->jumper()->phase(), Jumper::Phase::InPlace) << "waits for a new tap";

    tapToStart();
    quitToHub<Tilt>();
}

}  // namespace
}  // namespace mgtest
