// Bird fly played by touch: the drift before the tap, climbing while a finger
// is held, the clock and what changes it, the things the bird meets, the ground
// that ends the run, and the payout.
#include "minigames/games/bird/Bird.h"

#include <algorithm>
#include <cmath>

#include "app/SceneTable.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/games/bird/BirdFlyElement.h"
#include "minigames/games/bird/BirdFlyGameLayer.h"
#include "minigames/games/bird/MiniGameBirdFlyScene.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "minigames_fixture.h"
#include "shell/DesignGlobals.h"

namespace mgtest {
namespace {

using Kind = BirdFlyElement::Kind;
using Run = MiniGameBirdFlyScene::RunState;

std::string pic(const std::string& name) { return "MiniGames/BirdFly/" + name; }

class BirdTest : public MiniGameTest {
protected:
    MiniGameBirdFlyScene* game() { return findClass<MiniGameBirdFlyScene>(); }
    BirdFlyGameLayer* world() { return game()->gameLayer(); }
    Bird* bird() { return world()->bird(); }

    // The game over the hub, as the hub and its instruction screen leave it.
    MiniGameBirdFlyScene* open(long seed = 1, int width = 480, int height = 800) {
        return openSeeded<MiniGameBirdFlyScene>("bird", seed, width, height);
    }
    // The first touch only lifts the veil; play begins on the frame after it.
    void tapToStart() {
        h().tap({160, 200});
        ASSERT_EQ(game()->runState(), Run::Playing);
    }
    void hold(bool on) {
        if (on == holding_) return;
        holding_ = on;
        if (on)
            h().down(1, {160, 200});
        else
            h().up(1, {160, 200});
    }

    // A player who flies towards the nearest heart or white balloon ahead, ducks
    // under rain clouds and keeps away from grey balloons. Plays until the game
    // is over or the frames run out; counts what it met by the sounds it heard.
    struct Met {
        int hearts = 0, whites = 0, blacks = 0, clouds = 0;
    };
    Met fly(int frames, std::size_t* mostNodes = nullptr) {
        Met met;
        for (int f = 0; f < frames && game()->runState() == Run::Playing; ++f) {
            const Vec2 b = bird()->getPosition();
            float target = 0.5f * kMiniGameSizeDevice.height;
            float best = 1e9f;
            for (Node* n : world()->getChildren()) {
                auto* e = dynamic_cast<BirdFlyElement*>(n);
                if (!e) continue;
                const float ahead = e->getPositionX() - b.x;
                if (ahead < -10 || ahead > 260) continue;
                if (e->kind() == Kind::DarkCloud && ahead < 140) {
                    target = std::min(target, e->getPositionY() - e->pictureSize().height / 2 - 50);
                    best = -1;
                } else if ((e->kind() == Kind::Heart || e->kind() == Kind::WhiteBalloon) && ahead < best &&
                           best >= 0) {
                    best = ahead;
                    target = e->getPositionY();
                } else if (e->kind() == Kind::BlackBalloon && ahead < 120 && best > 1e8f) {
                    target = e->getPositionY() > b.y ? e->getPositionY() - 90 : e->getPositionY() + 90;
                }
            }
            target = std::clamp(target, 60.0f, 330.0f);
            hold(b.y < target);
            h().step(1);
            if (mostNodes && f % 30 == 0) *mostNodes = std::max(*mostNodes, nodesWithoutPopUps());
            for (auto& e : h().takeEvents()) {
                if (e.kind != offscreen::Event::Kind::Effect) continue;
                met.hearts += e.name == "WhackBoo_time.mp3";
                met.whites += e.name == "WhackBoo_normal.mp3";
                met.blacks += e.name == "WhackBoo_baohu.mp3";
                met.clouds += e.name == "WhackBoo_boom.mp3";
            }
        }
        hold(false);
        return met;
    }
    // The faded signs and flashes stay in the scene by design; everything else
    // must stay within bounds.
    std::size_t nodesWithoutPopUps() {
        std::size_t n = 0;
        for (Node* node : h().nodes()) {
            auto* s = dynamic_cast<Sprite*>(node);
            const std::string p = s ? s->pictureName() : "";
            if (p == pic("add3.png") || p == pic("add1.png") || p == pic("reduce3.png") ||
                p == pic("dian1.png") || p == pic("dian2.png"))
                continue;
            ++n;
        }
        return n;
    }

    void TearDown() override {
        hold(false);  // a finger left down would outlive the test
        MiniGameTest::TearDown();
    }
    bool fingerDown() const { return holding_; }

private:
    bool holding_ = false;
};

TEST_F(BirdTest, FliesFromTheHubThroughTheResultAndPaysByTheRule) {
    launch();
    Store::get()->setInt(keys::kMyGems, 5);
    openHubFromTitle();
    const std::size_t hubDepth = depth();
    enterFromHub(3);
    ASSERT_NE(game(), nullptr);
    ASSERT_NE(h().find(ui("shouzhi1.png")), nullptr) << "the tapping hand waits";
    tapToStart();

    const Met met = fly(60 * 120);
    ASSERT_EQ(game()->runState(), Run::Over) << "the clock runs out and the bird comes down";
    const int score = game()->getScore();
    EXPECT_GT(score, 0);
    EXPECT_EQ(game()->frameLimit(), 1200 + 180 * met.hearts + 60 * met.whites - 180 * met.blacks);
    ASSERT_NE(h().find(ui("gameOver.png")), nullptr);
    bankTheResult(score, 2500, keys::kBestSix, 5, hubDepth);
}

TEST_F(BirdTest, BeforeTheTapTheBirdDriftsAndTheFirstFrameOfPlayScoresTheCameraLead) {
    MiniGameBirdFlyScene* g = open();
    const Vec2 at = bird()->getPosition();
    EXPECT_FLOAT_EQ(at.y, 0.5f * kMiniGameSizeDevice.height);
    h().step(30);
    EXPECT_FLOAT_EQ(bird()->getPositionX(), at.x + 30 * 2);
    EXPECT_FLOAT_EQ(bird()->getPositionY(), at.y) << "no falling before the tap";
    EXPECT_EQ(g->frameCounter(), 0);
    EXPECT_EQ(g->getScore(), 0);
    // The camera holds the bird a quarter of the way across the window, as it
    // was before its last move of the frame.
    EXPECT_FLOAT_EQ(world()->convertToWorldSpace(bird()->getPosition()).x,
                    0.25f * h().windowSize().width + 2);

    h().down(1, {160, 200});  // the veil takes it
    h().step(1);
    EXPECT_EQ(g->runState(), Run::Playing);
    EXPECT_FALSE(world()->isHolding());
    h().up(1, {160, 200});
    h().step(1);
    EXPECT_EQ(g->frameCounter(), 1);
    // 80 points of lead plus the last drift and the first flap, truncated, doubled.
    EXPECT_EQ(g->getScore(), 16);
    // The first group comes once the bird has flown 400 points less the lead.
    EXPECT_FLOAT_EQ(world()->nextSpawnX(), 400 + g->startOffset());
    EXPECT_FLOAT_EQ(world()->band(3), 5000 + g->startOffset());
}

TEST_F(BirdTest, AHeldFingerClimbsUntilNearTheTopAndANewTouchIsNeededThen) {
    open();
    tapToStart();
    hold(true);
    h().step(2);
    float y = bird()->getPositionY();
    h().step(1);
    EXPECT_FLOAT_EQ(bird()->getPositionY() - y, 2.5f) << "3 up, less the pull of 0.5, each frame";
    const float ceiling = h().windowSize().height - 100 - world()->birdSize().height / 2;
    for (int f = 0; f < 200 && world()->isHolding(); ++f) h().step(1);
    EXPECT_FALSE(world()->isHolding());
    EXPECT_GT(bird()->getPositionY(), ceiling);
    y = bird()->getPositionY();
    h().step(20);
    EXPECT_LT(bird()->getPositionY(), y) << "still pressed, but falling";
    hold(false);
    hold(true);
    h().step(1);
    EXPECT_TRUE(world()->isHolding());
}

// On the squarer window the world stands fitted at 0.8889 inside the game. The
// camera and the ceiling still measure the window in points: the bird is held at
// a quarter of the window's width in the game's own points, a little further in
// than a quarter of the window, and its ceiling is under the window's top, so it
// stays in sight on its whole way and can reach what comes.
TEST_F(BirdTest, OnASquarerWindowTheCameraAndTheCeilingMeasureTheWindow) {
    open(1, 768, 1024);
    const Size win = h().windowSize();
    tapToStart();
    hold(true);
    const float ceiling = win.height - 100 - world()->birdSize().height / 2;
    float highest = 0;
    int stops = 0;
    for (int f = 0; f < 600 && game()->runState() == Run::Playing; ++f) {
        const float before = bird()->getPositionX();
        h().step(1);
        // The camera steps before the bird moves.
        EXPECT_FLOAT_EQ(world()->getPositionX(), 0.25f * win.width - before);
        const Vec2 seen = world()->convertToWorldSpace(bird()->getPosition());
        EXPECT_TRUE(Rect(0, 0, win.width, win.height).contains(seen)) << seen.x << ", " << seen.y;
        if (HasFailure()) return;
        highest = std::max(highest, bird()->getPositionY());
        // A player who lets go at the ceiling and touches again once the bird is low.
        if (fingerDown() && !world()->isHolding()) {
            ++stops;
            hold(false);
        } else if (!fingerDown() && bird()->getPositionY() < 0.5f * win.height) {
            hold(true);
        }
    }
    EXPECT_GT(stops, 0);
    EXPECT_GT(highest, ceiling);
    EXPECT_LT(highest, ceiling + 10) << "past the ceiling, the climb only coasts out";
    int above = 0, seen = 0;
    for (Node* n : world()->getChildren()) {
        auto* e = dynamic_cast<BirdFlyElement*>(n);
        if (!e || (e->kind() != Kind::Heart && e->kind() != Kind::DarkCloud)) continue;
        ++seen;
        if (e->getPositionY() > win.height - 100 - e->pictureSize().height) ++above;
    }
    EXPECT_GT(seen, 0);
    EXPECT_EQ(above, 0) << "hearts and rain clouds come under the window's top";
}

// Each thing, put in the bird's way: what it does to the clock, the bird's
// climb, the sign and the sound, and whether it stays.
TEST_F(BirdTest, WhatTheBirdMeets) {
    struct Case {
        Kind kind;
        int frames;
        const char* sign;
        const char* sound;
        float vy;  // the bird's speed after the meeting, or NAN when it falls on
    };
    const Case cases[] = {
        {Kind::Heart, 180, "add3.png", "WhackBoo_time.mp3", NAN},
        {Kind::WhiteBalloon, 60, "add1.png", "WhackBoo_normal.mp3", 9},
        {Kind::BlackBalloon, -180, "reduce3.png", "WhackBoo_baohu.mp3", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        open();
        tapToStart();
        h().step(10);
        Ref<BirdFlyElement> item = BirdFlyElement::create(c.kind);  // kept to see it go
        item->setPosition(bird()->getPosition() + Vec2{3.5f, 0});
        world()->addChild(item.get(), 1);
        item->scheduleUpdate();
        const int limit = game()->frameLimit();
        h().takeEvents();
        h().step(1);
        EXPECT_EQ(game()->frameLimit(), limit + c.frames);
        EXPECT_EQ(effects(c.sound), 1);
        EXPECT_EQ(item->getParent(), nullptr);
        if (!std::isnan(c.vy)) { EXPECT_FLOAT_EQ(bird()->vy, c.vy); }
        Node* sign = h().find(pic(c.sign));
        ASSERT_NE(sign, nullptr);
        const float y = sign->getPositionY();
        h().step(40);
        EXPECT_FLOAT_EQ(sign->getPositionY(), y + 60);
        EXPECT_EQ(sign->getOpacity(), 0) << "faded, and kept";
    }

    // A rain cloud's flash: the bird stops and drops straight down, no touch
    // lifts it again, and the cloud stays where it was.
    open();
    tapToStart();
    h().step(10);
    auto* cloud = BirdFlyElement::create(Kind::DarkCloud);
    cloud->setPosition(bird()->getPosition() + Vec2{3.5f, 0});
    world()->addChild(cloud, 1);
    cloud->scheduleUpdate();
    h().takeEvents();
    h().step(1);
    EXPECT_EQ(effects("WhackBoo_boom.mp3"), 1);
    EXPECT_EQ(bird()->vx, 0);
    EXPECT_FALSE(world()->canClimb());
    EXPECT_EQ(bird()->picture()->pictureName(), pic("n4.png"));
    EXPECT_NE(h().find(pic("dian1.png")), nullptr);
    const float x = bird()->getPositionX();
    hold(true);
    for (int f = 0; f < 600 && game()->runState() == Run::Playing; ++f) h().step(1);
    EXPECT_EQ(game()->runState(), Run::Over);
    EXPECT_EQ(bird()->getPositionX(), x);
    EXPECT_EQ(cloud->getParent(), world());
    EXPECT_EQ(effects("WhackBoo_boom.mp3"), 0) << "met once";
}

// A grey balloon can take the clock below the frames already flown: climbing
// ends at once, though the run goes on until the ground.
TEST_F(BirdTest, TimeRunsOutAndTheBirdComesDown) {
    open();
    tapToStart();
    hold(true);
    h().step(30);
    for (int i = 0; i < 7; ++i) game()->addFrames(MiniGameBirdFlyScene::kBlackBalloonFrames);
    h().step(1);
    EXPECT_FALSE(world()->canClimb());
    EXPECT_FALSE(world()->isHolding());
    EXPECT_EQ(game()->runState(), Run::Playing);
    hold(false);
    hold(true);
    EXPECT_FALSE(world()->isHolding()) << "a new touch does not lift it either";
    // A heart now gives time back but not the climb.
    game()->addFrames(MiniGameBirdFlyScene::kHeartFrames * 10);
    h().step(1);
    EXPECT_FALSE(world()->canClimb());
    for (int f = 0; f < 600 && game()->runState() == Run::Playing; ++f) h().step(1);
    EXPECT_EQ(game()->runState(), Run::Over);
    EXPECT_EQ(bird()->state, Bird::State::Down);
    EXPECT_NE(h().find(ui("gameOver.png")), nullptr);
}

// The clock alone: with nothing met, climbing stops on frame 1200 exactly.
TEST_F(BirdTest, TheClockIsTwentySecondsOfFrames) {
    open();
    tapToStart();
    while (game()->frameCounter() < 1199) {
        // Keep the bird up and everything out of its way.
        for (Node* n : world()->getChildren())
            if (auto* e = dynamic_cast<BirdFlyElement*>(n)) e->setPositionY(-500);
        hold(bird()->getPositionY() < 200);
        h().step(1);
        ASSERT_TRUE(world()->canClimb()) << game()->frameCounter();
    }
    EXPECT_EQ(game()->frameLimit(), 1200);
    h().step(1);
    EXPECT_FALSE(world()->canClimb());
    EXPECT_EQ(game()->frameCounter(), 1200);
}

// A long run, with hearts and balloons caught on the way: things behind the
// bird go, the scenery is reused, and only the faded signs pile up.
TEST_F(BirdTest, ALongRunKeepsABoundedNumberOfNodes) {
    open(3);
    tapToStart();
    h().step(1);
    const std::size_t scenery = game()->middleLayer()->getChildrenCount();
    EXPECT_GE(scenery, 6u);
    EXPECT_LE(scenery, 10u);
    std::size_t most = 0;
    const std::size_t atStart = nodesWithoutPopUps();
    fly(60 * 600, &most);
    EXPECT_EQ(game()->middleLayer()->getChildrenCount(), scenery);
    EXPECT_LE(most, atStart + 40);
    EXPECT_GT(bird()->getPositionX(), 3000);
}

TEST_F(BirdTest, PauseFreezesResumeGoesOnRestartWaitsForATapAndQuitGoesToTheHub) {
    MiniGameBirdFlyScene* g = open();
    const std::size_t gameDepth = depth();
    tapToStart();
    h().step(5);
    pause();
    const int frames = g->frameCounter();
    const Vec2 at = g->gameLayer()->bird()->getPosition();
    h().step(30);
    EXPECT_EQ(g->gameLayer()->bird()->getPosition(), at);
    ASSERT_TRUE(tapUI("x1.png"));
    h().step(32);
    ASSERT_EQ(game(), g);
    EXPECT_GT(g->frameCounter(), frames);

    fromPause("re1.png");
    MiniGameBirdFlyScene* again = game();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, g);
    EXPECT_EQ(again->runState(), Run::Waiting);
    EXPECT_EQ(depth(), gameDepth);
    tapToStart();

    quitToHub<MiniGameBirdFlyScene>();
    EXPECT_EQ(depth(), gameDepth - 1);
}

}  // namespace
}  // namespace mgtest
