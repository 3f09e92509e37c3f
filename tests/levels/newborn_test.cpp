// The delivery room, played by touch: the mother's four tools with the scan in
// between, the clock, the twins' clamps, cuts, patches and towels, the towel
// bought for gems, the skip, covering and pausing in the middle of an effect,
// and a monkey of random fingers that must never strand the level.
#include <cmath>
#include <random>

#include "app/SceneTable.h"
#include "care_play.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "levels/newborn/ORB_NewBornScene.h"
#include "levels/ultrasound/RZ_BUltrasoundTestScene.h"
#include "newborn_play.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"

using namespace engine;
using namespace caretest;
using NB = ORB_NewBornScene;

namespace {

// Adds only the way into the level. The play helpers and the settings they read, such as hold and
// midEffect, come from the base classes.
class NewBornTest : public newborntest::NewBornPlay<offscreen::GameTest> {
protected:
    // Each call starts the harness afresh, so a test that loops must take the returned pointer
    // again on every pass. The default of 40 gems is exactly what the towel costs: buying it
    // leaves 0.
    NB* open(offscreen::Options o = {}, int gems = 40, bool towelBought = false) {
        start(std::move(o));
        caretest::enterLevel(2, gems, keys::kUnlockBathTowel, towelBought);
        h().step(2);
        return level();
    }
};

TEST_F(NewBornTest, PlayedFromTheTipScreenItBanksTwoHundredCoinsOnEverySurface) {
    for (caretest::Surface c : caretest::kSurfaces) {
        SCOPED_TRACE(caretest::nameOf(c));
        start(offscreen::sized(c.w, c.h));
        hold = c.hold;
        caretest::setPurse(0, 40);
        Finger f = finger();
        f.startFromTip(2, [&] { return level() != nullptr; });
        // An ASSERT that fails inside a helper returns from that helper only. Without this check
        // after each one, the test would play on in a level that is not in the expected state.
        if (HasFatalFailure()) return;
        playMother();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(GameSharedService::getGameInstance()->ultrasoundVisited);
        // The purse began at 0, so the mother's part is worth 40 coins and the twins' part must
        // bring the other 160.
        EXPECT_EQ(Store::get()->getInt(keys::kWinCoins), 40);
        playTwins();
        if (HasFatalFailure()) return;
        // The total is polled for up to three seconds, as it need not be complete when playTwins
        // returns. It is read before the walk to the map, where the 200 coins are found in the
        // player's own purse instead.
        EXPECT_TRUE(f.waitFor([] { return Store::get()->getInt(keys::kWinCoins) == 200; }, 3));
        f.playEndToMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 200);
        EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 0);
        EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[2]));
        EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 2);
        EXPECT_EQ(GameSharedService::getGameInstance()->newBornToolItems.size(), 8u);
    }
}

TEST_F(NewBornTest, AMissSendsTheToolHomeAndOnlyTheDueToolAnswers) {
    NB* nb = open();
    Finger f = finger();
    WVTouchableSprite* gel = nb->tool(NB::Gel);
    WVTouchableSprite* probe = nb->tool(NB::Probe);

    h().drag(offscreen::Harness::centerOf(probe), {200, 300});
    EXPECT_EQ(probe->getPosition(), nb->homePoint(NB::Probe)) << "the probe is not due";

    // This drag is spelled out as down, move and up so that the arrow and the help picture can be
    // checked while the finger still holds the gel.
    const Vec2 from = offscreen::Harness::centerOf(gel);
    h().down(1, from);
    h().move(1, from + Vec2{150, 20});
    h().step(20);
    EXPECT_NE(nb->promptAt(NB::GelArrow), nullptr);
    EXPECT_NE(h().find("help_08.png"), nullptr);
    h().up(1, from + Vec2{150, 20});
    h().step();
    f.wait(0.35f);
    EXPECT_EQ(gel->getPosition(), nb->homePoint(NB::Gel));
    EXPECT_EQ(nb->promptAt(NB::GelArrow), nullptr);
    EXPECT_EQ(h().find("help_08.png"), nullptr);
    EXPECT_TRUE(f.skipShown(nb));
    EXPECT_FALSE(nb->isPlaced(NB::GelOn));

    // Tapping where the hand will be does nothing before the gel is back.
    const float s = sizeScale;
    // The target is a point on the mother's body in art units, multiplied by sizeScale to suit the
    // loaded art and then turned into a window point.
    dragOnto(gel, [&] { return world(nb->getMotherBody(), {340 * s, 446 * s}); });
    h().tap(world(nb->getMotherBody(), {320 * s, 426 * s}));
    ASSERT_TRUE(f.waitFor([&] { return nb->promptAt(NB::GelHand) != nullptr; }, 4));
    EXPECT_EQ(Store::get()->getInt(keys::kWinCoins), 0) << "the gel counts after the tap on the hand";
    // Neither a tap in the corner nor 2.5 seconds of waiting may stand in for the rub: the hand
    // stays and the probe remains switched off.
    h().tap({5, 5});
    f.wait(2.5f);
    EXPECT_NE(nb->promptAt(NB::GelHand), nullptr);
    EXPECT_FALSE(probe->isTouchEnabled());
}

TEST_F(NewBornTest, TheTowelCanBeBoughtWhenDueEarlyOrOnAnEarlierVisit) {
    // Buy::Never stands for the earlier visit: the towel is already unlocked on entry, nothing is
    // bought, and the 40 gems are still there at the end. The other two passes spend them all.
    for (Buy when : {Buy::Due, Buy::Early, Buy::Never}) {
        SCOPED_TRACE(int(when));
        const bool earlier = when == Buy::Never;
        NB* nb = open({}, 40, earlier);
        EXPECT_EQ(nb->getLockBadge()->isVisible(), !earlier);
        playMother();
        if (HasFatalFailure()) return;
        playTwins(when);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(nb->getLockBadge()->isVisible());
        EXPECT_EQ(Store::get()->getInt(keys::kMyGems), earlier ? 40 : 0);
        finger().playEndToMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 200);
    }
}

TEST_F(NewBornTest, SkipThenCloseLeavesTheLevelPlayable) {
    NB* nb = open();
    Finger f = finger();
    ASSERT_TRUE(h().tapPicture("skip1.png"));
    ASSERT_TRUE(f.waitFor([&] { return h().find("x1.png") != nullptr; }, 2));
    // The skip marks the level passed and fills in the eight tool items as soon as its dialog is
    // up. lastPassedLevel is different: it is still 0 after the dialog is closed and becomes 2
    // only once the level has been played to the map.
    EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[2]));
    EXPECT_EQ(GameSharedService::getGameInstance()->newBornToolItems.size(), 8u);
    f.wait(0.5f);
    h().tapPicture("x1.png");
    f.wait(1.0f);
    // The same pointer shows that closing the dialog uncovers the old level rather than building a
    // new one.
    EXPECT_EQ(level(), nb);
    EXPECT_TRUE(f.skipShown(nb));
    EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 0);
    playMother();
    if (HasFatalFailure()) return;
    playTwins();
    if (HasFatalFailure()) return;
    f.playEndToMap();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 200);
    EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 2);
}

TEST_F(NewBornTest, CoveringOrPausingInTheMiddleOfAnEffectLosesNothing) {
    for (Break how : {Break::Cover, Break::Pause}) {
        SCOPED_TRACE(caretest::breakName(how));
        open();
        // The hook holds a reference to this pass's loop variable, so it has to be assigned again
        // on each pass.
        midEffect = [&] { finger().interrupt(how); };
        playMother();
        if (HasFatalFailure()) return;
        playTwins();
        if (HasFatalFailure()) return;
        finger().playEndToMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 200);
    }
}

TEST_F(NewBornTest, RandomFingersNeverLeaveTheLevelStranded) {
    // The seeds are fixed and the generator's sequence is set by the C++ standard, so a failing
    // run can be repeated from the seed in the trace.
    for (unsigned seed : {3u, 17u, 4242u}) {
        SCOPED_TRACE(seed);
        // There are no gems, but the towel is already unlocked, so the fingers can reach the end
        // without a purchase.
        NB* nb = open({}, 0, true);
        Finger f = finger();
        std::mt19937 random(seed);
        const Size win = h().windowSize();
        // Anywhere below the bar, or often onto a target that an arrow shows.
        auto anywhere = [&] {
            // About half the draws aim at a prompt on show or the mother's face. With nothing on
            // show the choice falls through to a random point, which also avoids a modulo by zero.
            if (random() % 2) {
                std::vector<Node*> shown;
                for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                    if (Node* p = nb->promptAt(id)) shown.push_back(p);
                if (Sprite* face = nb->getMotherFace()) shown.push_back(face);
                if (!shown.empty()) return offscreen::Harness::centerOf(shown[random() % shown.size()]);
            }
            // The top 18 percent is left out: in a window 1000 high, y runs from 0 to 819. Braces
            // evaluate left to right, so x takes the first random number and y the second, and a
            // seed gives the same points everywhere.
            return Vec2{float(random() % int(win.width)), float(random() % int(win.height * 0.82f))};
        };
        auto onATool = [&]() -> Vec2 {
            std::vector<Node*> tools;
            for (int t = NB::Gel; t <= NB::Towel; ++t) {
                WVTouchableSprite* tool = nb->tool(NB::Tool(t));
                tools.push_back(tool);
                // An enabled tool is listed five times and the others once. With one enabled out
                // of eight, that makes 5 entries in 12 before the copies and prompts below are
                // added.
                if (tool->isTouchEnabled()) tools.insert(tools.end(), 4, tool);  // the due tool, mostly
            }
            // These getters can return null, so a copy is listed only while it exists.
            for (Node* copy :
                 {static_cast<Node*>(nb->getClampTool2()), static_cast<Node*>(nb->getPatchTool2()),
                  static_cast<Node*>(nb->getTowelTool2())})
                if (copy) tools.push_back(copy);
            for (int id : {NB::GelHand, NB::CutTap})
                if (Node* p = nb->promptAt(id)) tools.push_back(p);
            return offscreen::Harness::centerOf(tools[random() % tools.size()]);
        };
        bool left = false;
        const caretest::Monkey monkey{onATool, anywhere, anywhere};
        for (int round = 0; round < 900 && !left; ++round) {
            // The fingers can wander into the ultrasound. It is left by its own back button before
            // the next gestures, which are aimed with nb and so need the level on stage.
            if (runningLayerClass() == "RZ_BUltrasoundTestScene") {
                f.wait(0.5f);
                h().tapPicture("back1.png");
                f.wait(0.5f);
            }
            if (runningLayerClass() == "MiniGameMainPage") {  // the gift button: straight back
                Director::get()->popScene();
                h().step(2);
            }
            f.scramble(random, monkey);
            const std::string on = runningLayerClass();
            // On the map the level has been left, so the loop ends here and nb is not used again
            // for this seed.
            left = on == "ORB_SelectLevelScene";
        }
        if (left) continue;  // it got out the proper way
        // The detours are undone at the start of a round, so the last round can still end in one.
        // Both checks are repeated here before the level is judged.
        if (runningLayerClass() == "MiniGameMainPage") {
            Director::get()->popScene();
            h().step(2);
        }

        if (runningLayerClass() == "RZ_BUltrasoundTestScene") {
            f.wait(0.5f);
            h().tapPicture("back1.png");
            f.wait(0.5f);
        }
        f.wait(3.0f);
        // A level that is not stranded is in one of three states: showing the final book, running
        // its end chain, or still in play with a skip button that works. Each is followed through
        // to the map.
        if (h().find("exit1.png")) {  // the final book
            f.wait(2.0f);
            h().tapPicture("exit1.png");
            ASSERT_TRUE(f.waitFor([] { return runningLayerClass() == "ORB_SelectLevelScene"; }, 5));
        } else if (nb->isFinished()) {  // the end chain is under way
            f.playEndToMap();
        } else {
            if (nb->getToolBook()->isOpen()) {
                f.wait(1.0f);
                h().tapPicture("td_close_1.png");
                f.wait(0.5f);  // the book shrinks onto its button, still holding the touches
            }
            // The button may be hidden for a while, so it gets 15 seconds to return. If it does
            // not, the level counts as stranded.
            ASSERT_TRUE(f.waitFor([&] { return f.skipShown(nb); }, 15)) << "neither finished nor skippable";
            h().tapPicture("skip1.png");
            f.wait(0.5f);
            f.playEndToMap("cong_ok1.png");
        }
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[2]));
    }
}

TEST_F(NewBornTest, TheJoystickSteersTheLensWithinItsBoundsAndFindsTheTwinsOnce) {
    start();
    ASSERT_EQ(app::openSceneByName("ultrasound"), "");
    h().step(3);
    auto* test = onStage<RZ_BUltrasoundTestScene>();
    ASSERT_NE(test, nullptr);
    const float fa = test->artFactor();
    Sprite* lens = test->getLens();
    WVTouchableSprite* knob = test->getKnob();
    const Vec2 centre = offscreen::Harness::centerOf(knob);

    // How far the lens goes in ten frames with the knob held at an offset.
    auto held = [&](Vec2 offset, int frames = 10) {
        // Presses the resting knob, pulls it by the offset and measures the lens over the given
        // frames only: the start is read after the move but before those frames run. The 20 frames
        // after release give the knob time to spring back, so the next call can press the same
        // centre.
        h().takeEvents();
        h().down(1, centre);
        h().step();
        h().move(1, centre + offset);
        const Vec2 before = lens->getPosition();
        h().step(frames);
        const Vec2 moved = lens->getPosition() - before;
        h().up(1, centre + offset);
        h().step(20);
        return moved;
    };
    struct Case {
        Vec2 offset;
        Vec2 steps;  // lens steps a frame, in units of 4 f
    };
    // The threshold lies between 7.75 and 9 units and applies to each axis by itself. Past it the
    // speed does not depend on the pull: 10 units left and 12 up still give one step each.
    for (Case c : {Case{{7.75f, 0}, {0, 0}}, Case{{9, 0}, {1, 0}}, Case{{-9, 0}, {-1, 0}},
                   Case{{0, -7.75f}, {0, 0}}, Case{{9, 9}, {1, 1}}, Case{{-10, 12}, {-1, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        const Vec2 moved = held(c.offset * fa);
        // Ten frames at 4 units a frame make 40 units, so the steps {-1, 1} must move the lens by
        // -40 and 40, times the art factor.
        EXPECT_EQ(moved, c.steps * (40 * fa));
        EXPECT_EQ(offscreen::Harness::centerOf(knob), centre) << "the knob springs back";
    }

    // Pulled far out, the knob stays inside its circle.
    h().down(1, centre);
    h().step();
    h().move(1, centre + Vec2{10, 0} * fa);
    h().step();
    h().move(1, centre + Vec2{60, 0} * fa);
    h().step();
    const Vec2 off = offscreen::Harness::centerOf(knob) - centre;
    // The finger is 60 units out, yet the knob may be at most 20.5 from its centre, measured in a
    // straight line. The extra 0.01 allows for float rounding.
    EXPECT_LE(std::sqrt(off.x * off.x + off.y * off.y), 20.5f * fa + 0.01f);
    h().up(1, centre + Vec2{60, 0} * fa);
    h().step(20);

    // Held for two seconds the machine hums twice; letting go stops it.
    h().takeEvents();
    h().down(1, centre);
    h().step();
    h().move(1, centre + Vec2{-12, -12} * fa);
    h().step(120);
    std::vector<unsigned> hums;
    for (auto& e : h().takeEvents())
        if (e.kind == offscreen::Event::Kind::Effect && e.name == "machine1.mp3") hums.push_back(e.effect);
    ASSERT_EQ(hums.size(), 2u);
    // Different effect ids mean two separate playings, which lets the check below tell which of
    // them was stopped.
    EXPECT_NE(hums[0], hums[1]);
    h().up(1, centre + Vec2{-12, -12} * fa);
    h().step(120);
    std::vector<unsigned> stopped;
    int humsAfter = 0;
    for (auto& e : h().takeEvents()) {
        if (e.kind == offscreen::Event::Kind::EffectStopped) stopped.push_back(e.effect);
        humsAfter += e.kind == offscreen::Event::Kind::Effect && e.name == "machine1.mp3";
    }
    EXPECT_EQ(stopped, std::vector<unsigned>{hums[1]}) << "the hum under way, and only it, is cut off";
    EXPECT_EQ(humsAfter, 0) << "still humming after release";

    // Driven into the lower left corner it stops at its bounds.
    const float lw = test->getHitBox()->getContentSize().width;
    // The 120 frames at 4 units each could carry the lens 480 units both ways, so its resting
    // place is the bound itself. With an art factor of 1 and a hit box 100 wide, that is x 75 and
    // y 105.
    EXPECT_EQ(lens->getPosition(), (Vec2{5 * fa + 0.7f * lw, 5 * fa + lw}));
    EXPECT_EQ(h().find("bzi.png"), nullptr);

    // Up into the twins: the picture pops up once, and not again on a second visit.
    held({12 * fa, 0}, 30);
    held({0, 12 * fa}, 150);
    EXPECT_FALSE(test->isPicturePending());
    EXPECT_EQ(lens->getPositionY(), kSizeDevice.height - 50 * fa);
    held({0, -12 * fa}, 100);
    held({0, 12 * fa}, 100);
    EXPECT_EQ(h().findAll("bzi.png").size(), 1u);

    // Emptying the event list first makes sure the loop below sees only what the back button
    // caused.
    h().takeEvents();
    ASSERT_TRUE(h().tapPicture("back1.png"));
    h().step(2);
    for (auto& e : h().takeEvents()) EXPECT_NE(e.name, "sub_button.wav") << "the back button is silent";
    EXPECT_TRUE(GameSharedService::getGameInstance()->ultrasoundVisited);
    EXPECT_EQ(runningLayerClass(), "ORB_NewBornScene");
}

}  // namespace
namespace {

// A drag that lands is switched off under the finger and never reports its end;
// the skip button must come back all the same, here while the clock runs after
// the mask, long before the next tool is due.
TEST_F(NewBornTest, SkipComesBackOnceAToolHasLanded) {
    open();
    Finger f = finger();
    playMother();
    f.wait(1.0f);
    // That the tap succeeds shows the button is back, and the close button appearing afterwards
    // shows that the skip was really answered.
    ASSERT_TRUE(h().tapPicture("skip1.png"));
    EXPECT_TRUE(f.waitFor([&] { return h().find("x1.png") != nullptr; }, 2));
}

}  // namespace
