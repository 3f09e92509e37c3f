// Baby care, played by touch: nappies, bottles and three spoonfuls for each
// twin, the faces wiped, the second tray of toy, dummy and blanket, and the
// lamp bought for gems; the skip, covering and pausing in the middle of an
// effect, and a monkey of random fingers that must never strand the level.
#include <random>

#include "app/SceneTable.h"
#include "babycare_play.h"
#include "care_play.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frame/element/ORB_Element.h"
#include "frame/end/YL_Congratulations.h"
#include "levels/babycare/ORB_BabyCareScene.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"

using namespace engine;
using namespace caretest;
using Care = ORB_BabyCareScene;

namespace {

bool shows(Sprite* s, const char* picture) {
    return s && s->getTexture() == TextureCache::get()->addImage(picture);
}

class BabyCareTest : public babycaretest::BabyCarePlay<offscreen::GameTest> {
protected:
    Care* open(offscreen::Options o = {}, int gems = 100, bool lampBought = false) {
        start(std::move(o));
        caretest::enterLevel(5, gems, keys::kUnlockCareLight, lampBought);
        h().step(2);
        return level();
    }
    void expectBankedAndPassed(int coins) { caretest::expectBankedAndPassed(5, coins); }
};

TEST_F(BabyCareTest, PlayedFromTheTipScreenItBanksFiveHundredCoinsOnEverySurface) {
    for (caretest::Surface c : caretest::kSurfaces) {
        SCOPED_TRACE(caretest::nameOf(c));
        start(offscreen::sized(c.w, c.h));
        hold = c.hold;
        caretest::setPurse(0, 100);
        Finger f = finger();
        f.startFromTip(5, [&] { return level() != nullptr; });
        if (HasFatalFailure()) return;
        Care* care = level();
        playUpTo(Care::Lamp, c.boyFirst);
        if (HasFatalFailure()) return;
        // Changed, played with, soothed and tucked in: what the child sees on the twins.
        for (int baby : {Boy, Girl}) {
            EXPECT_TRUE(shows(care->bodyOf(baby), baby == Boy ? "boy_1.png" : "girl_1.png"));
            EXPECT_EQ(care->bodyOf(baby)->getChildByTag(Care::kWornDiaperTag), nullptr);
            EXPECT_EQ(care->dirtOf(baby), nullptr);
        }
        EXPECT_NE(h().find("naizui2.png"), nullptr);
        EXPECT_NE(h().find("naizui1.png"), nullptr);
        EXPECT_NE(care->getSpreadBlanket(), nullptr);
        EXPECT_EQ(Store::get()->getInt(keys::kWinCoins), 250);
        bedtimeToMap();
        if (HasFatalFailure()) return;
        expectBankedAndPassed(500);
        EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 0);
        EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 5);
    }
}

TEST_F(BabyCareTest, EachTwoCopyToolStartsWithTheBabyItsPictureShows) {
    // Each random draw picks the first baby of one tool; over a few seeds both babies come up.
    int girlsFirst[4] = {};
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        offscreen::Options o;
        o.seed = seed;
        Care* c = open(o);
        const char* boyPictures[] = {"niaoku.png", "naiping2.png", "wanju2.png", "naizui2.png"};
        const char* girlPictures[] = {"niaoku1.png", "naiping1.png", "wanju1.png", "naizui1.png"};
        const int tools[] = {Care::Diaper, Care::Bottle, Care::Toy, Care::Pacifier};
        for (int i = 0; i < 4; ++i) {
            const int first = c->nextBabyFor(tools[i]);
            girlsFirst[i] += first == Girl;
            EXPECT_TRUE(shows(c->toolAt(tools[i]), first == Girl ? girlPictures[i] : boyPictures[i]));
        }
    }
    for (int n : girlsFirst) {
        EXPECT_GT(n, 0);
        EXPECT_LT(n, 6);
    }
}

// The second tray waits at 1.2, 1.3, 1.4 and 1.5 room widths: 384 to 480 points
// on the phones, where the room is drawn at 1, and 0.8889 of that on a tablet.
TEST_F(BabyCareTest, TheSecondTrayWaitsAtItsFractionsOfTheRoomsWidthOnEveryShape) {
    const struct {
        int w, h;
        float mid[4];  // toy, dummy, blanket, lamp
    } shapes[] = {
        {480, 800, {384, 416, 448, 480}},
        {1080, 2400, {384, 416, 448, 480}},
        {768, 1024, {341.33f, 369.78f, 398.22f, 426.67f}},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.w << "x" << shape.h);
        Care* c = open(offscreen::sized(shape.w, shape.h));
        for (int tool = Care::Toy; tool <= Care::Lamp; ++tool) {
            WVTouchableSprite* t = c->toolAt(tool);
            EXPECT_NEAR(offscreen::Harness::centerOf(t).x, shape.mid[tool - Care::Toy], 0.01f) << tool;
            EXPECT_FALSE(t->isTouchEnabled()) << tool;
        }
        TearDown();
    }
}

TEST_F(BabyCareTest, AMissSendsTheToolHomeAndOnlyTheDueToolAnswers) {
    Care* c = open();
    Finger f = finger();
    WVTouchableSprite* diaper = c->toolAt(Care::Diaper);
    WVTouchableSprite* bottle = c->toolAt(Care::Bottle);

    // A tool that is not due does not follow the finger.
    h().drag(offscreen::Harness::centerOf(bottle), {200, 400});
    EXPECT_EQ(bottle->getPosition(), c->homePoint(Care::Bottle));

    // The diaper on the wrong baby: one arrow, at the baby it is for; back home, skip again.
    const int wrong = 1 - c->nextBabyFor(Care::Diaper);
    const Vec2 from = offscreen::Harness::centerOf(diaper);
    h().down(1, from);
    h().step();
    EXPECT_EQ(h().findAll("ui_jt.png").size(), 1u);
    EXPECT_NE(h().find("help_026.png"), nullptr);
    EXPECT_FALSE(f.skipShown(c));
    h().up(1, from);
    h().step();
    f.dragPointTo(diaper, anchorOf(Care::Diaper), target(Care::Diaper, wrong));
    EXPECT_FALSE(c->isBusy());
    f.wait(0.35f);
    EXPECT_EQ(diaper->getPosition(), c->homePoint(Care::Diaper));
    EXPECT_EQ(h().find("ui_jt.png"), nullptr);
    EXPECT_EQ(h().find("help_026.png"), nullptr);
    EXPECT_TRUE(f.skipShown(c));
    EXPECT_FALSE(c->isBabyDone(Boy) || c->isBabyDone(Girl));
    finish(Care::Diaper, true);
    if (HasFatalFailure()) return;

    // The bottle dropped beside the baby: its mouth stays open, the bottle shows its cap again.
    const int drinker = c->nextBabyFor(Care::Bottle);
    ASSERT_TRUE(f.waitFor([&] { return ready(Care::Bottle); }));
    h().drag(offscreen::Harness::centerOf(bottle), offscreen::Harness::centerOf(bottle) + Vec2{0, 60});
    f.wait(0.35f);
    EXPECT_EQ(bottle->getPosition(), c->homePoint(Care::Bottle));
    EXPECT_TRUE(shows(c->faceOf(drinker), drinker == Boy ? "boy_face4_1.png" : "girl_face4_1.png"));
    EXPECT_TRUE(shows(bottle, drinker == Boy ? "naiping2.png" : "naiping1.png"));

    // While the baby drinks, the bottle cannot be given to it again.
    use(Care::Bottle, drinker);
    finish(Care::Bottle, true);
    if (HasFatalFailure()) return;

    // The spoon opens both mouths; dropped beside them, both close within 0.09 s.
    WVTouchableSprite* spoon = c->toolAt(Care::Spoon);
    ASSERT_TRUE(f.waitFor([&] { return ready(Care::Spoon); }));
    const Vec2 tin = offscreen::Harness::centerOf(spoon);
    h().down(1, tin);
    h().step();
    EXPECT_EQ(h().findAll("ui_jt.png").size(), 2u);
    EXPECT_TRUE(shows(c->faceOf(Boy), "boy_face4_1.png") && shows(c->faceOf(Girl), "girl_face4_1.png"));
    h().up(1, tin);
    h().step(6);
    EXPECT_FALSE(shows(c->faceOf(Boy), "boy_face4_1.png") || shows(c->faceOf(Girl), "girl_face4_1.png"));
    f.wait(0.35f);
    EXPECT_EQ(spoon->getPosition(), c->homePoint(Care::Spoon));
    EXPECT_EQ(spoon->getRotation(), 0.0f);
    EXPECT_TRUE(f.skipShown(c));
}

TEST_F(BabyCareTest, ThreeSpoonfulsEachInAnyOrderThenBothFacesWiped) {
    Care* c = open();
    Finger f = finger();
    playUpTo(Care::Spoon);
    if (HasFatalFailure()) return;
    // Boy, boy, girl, boy: his third spoonful leaves a smear on him alone.
    for (int baby : {Boy, Boy, Girl, Boy}) {
        use(Care::Spoon, baby);
        if (HasFatalFailure()) return;
    }
    f.wait(0.2f);
    EXPECT_TRUE(c->isBabyDone(Boy));
    EXPECT_EQ(c->dirtOf(Boy)->getOpacity(), 255);
    EXPECT_EQ(c->dirtOf(Girl)->getOpacity(), 0);
    // The boy gets no more arrows; the spoon is due until the girl has had three.
    h().down(1, offscreen::Harness::centerOf(c->toolAt(Care::Spoon)));
    h().step();
    EXPECT_EQ(c->arrowOf(Boy), nullptr);
    EXPECT_NE(c->arrowOf(Girl), nullptr);
    h().up(1, offscreen::Harness::centerOf(c->toolAt(Care::Spoon)));
    f.wait(0.4f);
    use(Care::Spoon, Girl);
    EXPECT_TRUE(c->isToolPending(Care::Spoon));
    use(Care::Spoon, Girl);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(c->isToolPending(Care::Spoon));
    EXPECT_EQ(Store::get()->getInt(keys::kWinCoins), 75);

    // The tissue lives in its pulsing box; over a wiped face it wipes nothing.
    ASSERT_TRUE(f.waitFor([&] { return ready(Care::Tissue); }));
    EXPECT_GT(c->getTissueBox()->numberOfRunningActions(), 0u);
    EXPECT_EQ(c->toolAt(Care::Tissue)->getOpacity(), 0);
    use(Care::Tissue, Girl);
    if (HasFatalFailure()) return;
    EXPECT_EQ(c->dirtOf(Girl), nullptr);
    EXPECT_EQ(c->toolAt(Care::Tissue)->getOpacity(), 0);
    f.dragPointTo(c->toolAt(Care::Tissue), anchorOf(Care::Tissue),
                  world(c->bodyOf(Girl),
                        {112 * sizeScale, c->bodyOf(Girl)->getContentSize().height - 210 * sizeScale}));
    EXPECT_FALSE(c->isBusy());
    ASSERT_TRUE(f.waitFor([&] { return ready(Care::Tissue); }, 2));
    EXPECT_EQ(c->toolAt(Care::Tissue)->getOpacity(), 0);
    use(Care::Tissue, Boy);
    if (HasFatalFailure()) return;

    // The second tray slides in: the containers leave, the toy is due.
    ASSERT_TRUE(f.waitFor([&] { return ready(Care::Toy); }, 2));
    EXPECT_LT(offscreen::Harness::boxOf(c->getMilkTin()).maxX(), 0.0f);
    EXPECT_LT(offscreen::Harness::boxOf(c->getTissueBox()).maxX(), 0.0f);
    for (int tool = Care::Toy; tool <= Care::Lamp; ++tool)
        EXPECT_EQ(c->toolAt(tool)->getPosition(), c->homePoint(tool));
}

TEST_F(BabyCareTest, TheLampCanBeBoughtWhenDueEarlyOrOnAnEarlierVisit) {
    for (When when : {When::Due, When::Early, When::EarlierVisit}) {
        SCOPED_TRACE(int(when));
        Care* c = open({}, 100, when == When::EarlierVisit);
        Finger f = finger();
        EXPECT_EQ(c->getLockBadge()->isVisibleOnStage(), when != When::EarlierVisit);
        playUpTo(Care::Toy);
        if (HasFatalFailure()) return;
        if (when == When::Early) {
            // On the tray before its turn: the shop opens, the badge goes, the lamp waits.
            ASSERT_TRUE(f.waitFor([&] { return ready(Care::Toy); }, 2));
            tapLampAndBuy();
            if (HasFatalFailure()) return;
            EXPECT_FALSE(c->getLockBadge()->isVisible());
            EXPECT_FALSE(c->toolAt(Care::Lamp)->isTouchEnabled());
            // Covered and uncovered: the bought lamp still waits its turn.
            f.coverAndUncover();
            EXPECT_FALSE(c->toolAt(Care::Lamp)->isTouchEnabled());
        }
        playUpTo(Care::Lamp);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(f.waitFor([&] { return lampDue(); }, 2));
        if (when == When::Due) {
            // Due but locked: a touch on it does not light it, it opens the shop.
            EXPECT_FALSE(c->toolAt(Care::Lamp)->isTouchEnabled());
            tapLampAndBuy();
            if (HasFatalFailure()) return;
            EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 0);
            EXPECT_EQ(c->getNightOverlay()->getOpacity(), 0);
        } else {
            EXPECT_EQ(Store::get()->getInt(keys::kMyGems), when == When::Early ? 0 : 100);
        }
        EXPECT_FALSE(c->getLockBadge()->isVisible());
        EXPECT_TRUE(c->toolAt(Care::Lamp)->isTouchEnabled());

        // Lit: both asleep, the bar and book shut, balloons while the room is still darkening.
        h().tap(offscreen::Harness::centerOf(c->toolAt(Care::Lamp)));
        EXPECT_TRUE(shows(c->toolAt(Care::Lamp), "taideng1.png"));
        EXPECT_TRUE(shows(c->faceOf(Boy), "boy_face5_2.png") && shows(c->faceOf(Girl), "girl_face5_2.png"));
        EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 5);
        EXPECT_LT(c->getNightOverlay()->getOpacity(), 255);
        EXPECT_FALSE(c->getToolBook()->isOpen());
        f.playEndToMap();
        if (HasFatalFailure()) return;
        expectBankedAndPassed(500);
    }
}

TEST_F(BabyCareTest, SkipThenCloseLeavesTheLevelPlayable) {
    Care* c = open();
    Finger f = finger();
    use(Care::Diaper, c->nextBabyFor(Care::Diaper));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(f.waitFor([&] { return f.skipShown(c); }, 1));
    ASSERT_TRUE(h().tapPicture("skip1.png"));
    ASSERT_TRUE(f.waitFor([&] { return h().find("x1.png") != nullptr; }, 2));
    EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[5]));
    f.wait(0.5f);
    h().tapPicture("x1.png");
    f.wait(1.0f);
    EXPECT_EQ(onStage<YL_Congratulations>(), nullptr);
    EXPECT_EQ(level(), c);
    EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 0);
    playUpTo(Care::Lamp);
    if (HasFatalFailure()) return;
    bedtimeToMap();
    if (HasFatalFailure()) return;
    expectBankedAndPassed(500);
}

TEST_F(BabyCareTest, CoveringOrPausingInTheMiddleOfAnEffectLosesNothing) {
    for (Break how : {Break::Cover, Break::Pause}) {
        SCOPED_TRACE(caretest::breakName(how));
        Care* c = open({}, 100, true);
        Finger f = finger();
        auto interrupt = [&] { f.interrupt(how); };
        // In the middle of a drink, a spoonful, a wipe and the blanket's spreading.
        for (int tool : {Care::Bottle, Care::Spoon, Care::Tissue, Care::Blanket}) {
            playUpTo(tool);
            if (HasFatalFailure()) return;
            const int baby = tool == Care::Bottle ? c->nextBabyFor(tool) : Boy;
            ASSERT_TRUE(f.waitFor([&] { return ready(tool); }));
            f.dragPointTo(c->toolAt(tool), anchorOf(tool), target(tool, baby));
            f.wait(tool == Care::Blanket ? 0.1f : 0.5f);
            ASSERT_TRUE(c->isBusy()) << "tool " << tool;
            interrupt();
            ASSERT_TRUE(f.waitFor([&] { return !c->isBusy() || !c->isToolPending(tool); }, 12));
            finish(tool, false);
            if (HasFatalFailure()) return;
        }
        bedtimeToMap();
        if (HasFatalFailure()) return;
        expectBankedAndPassed(500);
    }
}

TEST_F(BabyCareTest, RandomFingersNeverLeaveTheLevelStranded) {
    for (unsigned seed : {7u, 21u, 1234u}) {
        SCOPED_TRACE(seed);
        Care* c = open({}, 0, true);
        Finger f = finger();
        std::mt19937 random(seed);
        const Size win = h().windowSize();
        auto anywhere = [&] {
            // Below the top bar: the skip and the coin shops are not the monkey's.
            return Vec2{float(random() % int(win.width)), float(random() % int(win.height * 0.82f))};
        };
        auto onATool = [&] {
            const int i = int(random() % Care::kToolCount);
            return offscreen::Harness::centerOf(c->toolAt(i));
        };
        auto onABaby = [&] {
            const int tool = int(random() % Care::kToolCount);
            return tool == Care::Tissue || tool == Care::Lamp ? anywhere() : target(tool, int(random() % 2));
        };
        const caretest::Monkey monkey{onATool, anywhere, onABaby, 0.4f};
        for (int round = 0; round < 260; ++round) {
            f.scramble(random, monkey);
            if (caretest::runningLayerClass() != "ORB_BabyCareScene") break;
        }
        if (caretest::runningLayerClass() != "ORB_BabyCareScene") continue;  // it got out the proper way

        f.settle(c, 1.0f);
        if (HasFatalFailure()) return;
        const bool ending = !c->isToolPending(Care::Lamp);
        EXPECT_TRUE(ending || f.skipShown(c))
            << "neither finished nor skippable; pending " << c->isToolPending(0) << c->isToolPending(1)
            << c->isToolPending(2) << c->isToolPending(3) << c->isToolPending(4) << c->isToolPending(5)
            << c->isToolPending(6) << " done " << c->isBabyDone(0) << c->isBabyDone(1);
        if (!ending) {
            playUpTo(Care::Lamp);
            if (HasFatalFailure()) return;
            bedtimeToMap();
        } else {
            f.playEndToMap();
        }
        if (HasFatalFailure()) return;
        expectBankedAndPassed(500);
    }
}

}  // namespace
