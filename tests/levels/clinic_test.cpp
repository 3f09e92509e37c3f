// The clinic, played by touch: the five tools on both babies, the tissue bought
// for gems, the skip, covering and pausing in the middle of an effect, and a
// monkey of random fingers that must never strand the level.
#include <random>

#include "app/SceneTable.h"
#include "care_play.h"
#include "clinic_play.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frame/element/ORB_Element.h"
#include "frame/end/YL_Congratulations.h"
#include "levels/clinic/ORB_BabyClinicScene.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"

using namespace engine;
using namespace caretest;
using Clinic = ORB_BabyClinicScene;

namespace {

bool shows(Sprite* s, const char* picture) {
    return s->getTexture() == TextureCache::get()->addImage(picture);
}

class ClinicTest : public clinictest::ClinicPlay<offscreen::GameTest> {
protected:
    Clinic* open(offscreen::Options o = {}, int gems = 60, bool tissueBought = false) {
        start(std::move(o));
        caretest::enterLevel(3, gems, keys::kUnlockDoctorTissue, tissueBought);
        h().step(2);
        toolCoins = level()->coinsOfAllTools();
        return level();
    }
    // The coins of all the tools, read from the level's table while it is open.
    int toolCoins = -1;
    void expectBankedAndPassed() { caretest::expectBankedAndPassed(3, toolCoins); }
};

TEST_F(ClinicTest, PlayedFromTheTipScreenItBanksEveryToolsCoinsOnEverySurface) {
    for (caretest::Surface c : caretest::kSurfaces) {
        SCOPED_TRACE(caretest::nameOf(c));
        start(offscreen::sized(c.w, c.h));
        hold = c.hold;
        caretest::setPurse(0, 60);
        Finger f = finger();
        f.startFromTip(3, [&] { return level() != nullptr; });
        if (HasFatalFailure()) return;
        EXPECT_TRUE(h().find("boy_fashao.png") && h().find("girl_biti.png"));
        // The five tools earn 25 + 25 + 50 + 50 + 150; the other tests take the sum from the table.
        toolCoins = level()->coinsOfAllTools();
        EXPECT_EQ(toolCoins, 300);
        playRest(c.boyFirst);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kWinCoins), toolCoins);
        f.playEndToMap();
        if (HasFatalFailure()) return;
        expectBankedAndPassed();
        EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 0);
        EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 3);
    }
}

TEST_F(ClinicTest, AMissSendsTheToolHomeAndOnlyTheDueToolAnswers) {
    Clinic* c = open();
    Finger f = finger();
    WVTouchableSprite* thermometer = c->toolAt(Clinic::Thermometer);
    WVTouchableSprite* stethoscope = c->toolAt(Clinic::Stethoscope);

    // A tool that is not due does not follow the finger.
    h().drag(offscreen::Harness::centerOf(stethoscope), {200, 400});
    EXPECT_EQ(stethoscope->getPosition(), c->homePoint(Clinic::Stethoscope));

    // Picked up: arrows at both babies, the help picture, no skip; dropped on the blanket: home again.
    const Vec2 from = offscreen::Harness::centerOf(thermometer);
    h().down(1, from);
    h().move(1, from + Vec2{60, 20});
    h().step();
    EXPECT_EQ(h().findAll("ui_jt.png").size(), 2u);
    EXPECT_NE(h().find("help_016.png"), nullptr);
    h().up(1, from + Vec2{60, 20});
    h().step();
    f.wait(0.35f);
    EXPECT_EQ(thermometer->getPosition(), c->homePoint(Clinic::Thermometer));
    EXPECT_EQ(h().find("ui_jt.png"), nullptr);
    EXPECT_EQ(h().find("help_016.png"), nullptr);
    EXPECT_TRUE(f.skipShown(c));
    EXPECT_FALSE(c->isBabyDone(Boy) || c->isBabyDone(Girl));

    // A second finger that lands beside it neither takes the thermometer nor drops it.
    h().down(1, from);
    h().step();
    h().down(2, {160, 300});
    h().move(1, from + Vec2{40, 40});
    h().step();
    EXPECT_EQ(thermometer->getPosition(), (c->homePoint(Clinic::Thermometer) + Vec2{40, 40}));
    h().up(2, {160, 300});
    h().up(1, from + Vec2{40, 40});
    h().step();
    f.wait(0.35f);
    EXPECT_EQ(thermometer->getPosition(), c->homePoint(Clinic::Thermometer));
    EXPECT_TRUE(f.skipShown(c));

    // While it measures the boy, the thermometer cannot be taken away.
    f.dragPointTo(thermometer, workPoint(Clinic::Thermometer), target(Clinic::Thermometer, Boy));
    ASSERT_TRUE(c->isBusy());
    f.wait(0.3f);
    const Vec2 measuring = thermometer->getPosition();
    h().drag(offscreen::Harness::centerOf(thermometer), {100, 100});
    EXPECT_EQ(thermometer->getPosition(), measuring);
    EXPECT_FALSE(f.skipShown(c));
}

TEST_F(ClinicTest, TheThermometerCountsUpInGrowingStepsToAFever) {
    Clinic* c = open();
    Finger f = finger();
    f.dragPointTo(c->toolAt(Clinic::Thermometer), workPoint(Clinic::Thermometer),
                  target(Clinic::Thermometer, Girl));
    ASSERT_TRUE(f.waitFor([&] { return c->getTemperaturePanel() != nullptr; }, 1));
    float last = c->getTemperature(), step = 0;
    EXPECT_GE(last, 50.1f);
    EXPECT_LE(last, 53.0f);
    while (c->getTemperature() <= 100.0f) {
        h().step(1);  // a tick every 0.03 s: none or one a frame
        const float now = c->getTemperature();
        if (now == last) continue;
        EXPECT_GT(now - last, step) << "the steps grow";
        step = now - last;
        last = now;
        ASSERT_LT(last, 200.0f);
    }
    h().step(1);
    const float reached = c->getTemperature();
    f.wait(0.5f);
    EXPECT_EQ(c->getTemperature(), reached) << "counting stops above 100";
    EXPECT_NE(h().find("tw_high.png"), nullptr);
    ASSERT_TRUE(f.waitFor([&] { return f.ready(c, Clinic::Thermometer); }, 3));
    EXPECT_EQ(c->getTemperaturePanel(), nullptr);
    EXPECT_TRUE(c->isBabyDone(Girl));
    EXPECT_TRUE(c->isToolPending(Clinic::Thermometer));
}

TEST_F(ClinicTest, TheDropperOpensTheMouthsItIsCarriedTo) {
    Clinic* c = open();
    for (int baby : {Boy, Girl}) use(Clinic::Thermometer, baby);
    for (int baby : {Girl, Boy}) use(Clinic::Stethoscope, baby);
    ASSERT_FALSE(HasFatalFailure());
    WVTouchableSprite* dropper = c->toolAt(Clinic::Dropper);
    const Vec2 from = offscreen::Harness::centerOf(dropper);
    h().down(1, from);
    h().step();
    EXPECT_TRUE(shows(c->faceOf(Boy), "boy_face4_1.png"));
    EXPECT_TRUE(shows(c->faceOf(Girl), "girl_face4_1.png"));
    h().up(1, from);
    h().step();
    EXPECT_TRUE(shows(c->faceOf(Boy), "boy_face1_1.png"));
    EXPECT_TRUE(shows(c->faceOf(Girl), "girl_face1_1.png"));

    // Fed: the boy chews, the girl's mouth closes until the dropper comes back for her.
    use(Clinic::Dropper, Boy);
    EXPECT_TRUE(shows(c->faceOf(Boy), "boy_face4_2.png") || shows(c->faceOf(Boy), "boy_face4_3.png"));
    EXPECT_TRUE(shows(c->faceOf(Girl), "girl_face1_1.png") || shows(c->faceOf(Girl), "girl_face1_2.png"));
}

TEST_F(ClinicTest, TheTissueCanBeBoughtWhenDueEarlyOrOnAnEarlierVisit) {
    for (When when : {When::Due, When::Early, When::EarlierVisit}) {
        SCOPED_TRACE(int(when));
        Clinic* c = open({}, 60, when == When::EarlierVisit);
        Finger f = finger();
        Sprite* badge = nullptr;
        for (Node* n : c->getTissueBox()->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(n)) badge = s;
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), when != When::EarlierVisit);

        use(Clinic::Thermometer, Boy);
        if (when == When::Early) {
            // Bought elsewhere while the clinic is covered: the badge goes, the tissue waits its turn.
            f.coverAndUncover([] { Store::get()->setBool(keys::kUnlockDoctorTissue, true); });
            EXPECT_FALSE(badge->isVisible());
            EXPECT_FALSE(c->toolAt(Clinic::Tissue)->isTouchEnabled());
        }
        use(Clinic::Thermometer, Girl);
        playRestBeforeTissue();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(f.waitFor([&] { return tissueDue(); }, 2));
        if (when == When::Due) {
            EXPECT_FALSE(c->toolAt(Clinic::Tissue)->isTouchEnabled());
            buyTissue();
            if (HasFatalFailure()) return;
            EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 0);
        } else {
            EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 60);
        }
        EXPECT_FALSE(badge->isVisible());
        EXPECT_TRUE(c->toolAt(Clinic::Tissue)->isTouchEnabled());
        playRest();
        if (HasFatalFailure()) return;
        f.playEndToMap();
        if (HasFatalFailure()) return;
        expectBankedAndPassed();
    }
}

TEST_F(ClinicTest, TheTissueBoxCannotBeTappedBeforeItsTurnOnAnyShape) {
    for (caretest::Surface c : caretest::kSurfaces) {
        SCOPED_TRACE(caretest::nameOf(c));
        Clinic* l = open(offscreen::sized(c.w, c.h));
        const Size win = h().windowSize();
        const Rect box = offscreen::Harness::boxOf(l->getTissueBox());
        EXPECT_GE(box.minX(), win.width);
        // It waits at 1.2 W on the phones, already off their windows; the tablet's
        // window is wider than the design, and there it waits on the window's edge.
        if (c.w == 768)
            EXPECT_NEAR(box.minX(), win.width, 0.01f);
        else
            EXPECT_FLOAT_EQ(l->getTissueBox()->getPositionX(), 384);
        // A finger along the window's right edge at the box's height finds no shop.
        for (float x : {win.width - 1, win.width - 10, win.width - 22}) h().tap({x, box.midY()});
        h().step(30);
        EXPECT_EQ(h().find("js_unlock1.png"), nullptr);
    }
}

TEST_F(ClinicTest, SkipThenCloseLeavesTheLevelPlayable) {
    Clinic* c = open();
    Finger f = finger();
    use(Clinic::Thermometer, Girl);
    ASSERT_TRUE(f.waitFor([&] { return f.skipShown(c); }, 1));
    ASSERT_TRUE(h().tapPicture("skip1.png"));
    ASSERT_TRUE(f.waitFor([&] { return h().find("x1.png") != nullptr; }, 2));
    EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[3]));
    f.wait(0.5f);
    h().tapPicture("x1.png");
    f.wait(1.0f);
    EXPECT_EQ(onStage<YL_Congratulations>(), nullptr);
    EXPECT_EQ(level(), c);
    EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 0);
    playRest();
    if (HasFatalFailure()) return;
    f.playEndToMap();
    if (HasFatalFailure()) return;
    expectBankedAndPassed();
}

TEST_F(ClinicTest, CoveringOrPausingInTheMiddleOfAnEffectLosesNothing) {
    for (Break how : {Break::Cover, Break::Pause}) {
        SCOPED_TRACE(caretest::breakName(how));
        Clinic* c = open();
        Finger f = finger();
        auto interrupt = [&] { f.interrupt(how); };
        // In the middle of every effect that lasts: the read-out, the heart beat, the
        // falling drop, the wipe. The fever patch sticks at once.
        for (int tool = 0; tool < c->toolCount(); ++tool) {
            if (tool == Clinic::FeverPatch) {
                const int first = c->getPatchBaby();
                use(Clinic::FeverPatch, first);
                use(Clinic::FeverPatch, 1 - first);
                continue;
            }
            if (tool == Clinic::Tissue) buyTissue();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(f.waitFor([&] { return f.ready(c, tool); }));
            f.dragPointTo(c->toolAt(tool), workPoint(tool), target(tool, Boy));
            f.wait(0.6f);
            ASSERT_TRUE(c->isBusy());
            interrupt();
            ASSERT_TRUE(f.waitFor([&] { return c->isBabyDone(Boy) && !c->isBusy(); }, 12));
            use(tool, Girl);
        }
        if (HasFatalFailure()) return;
        f.playEndToMap();
        if (HasFatalFailure()) return;
        expectBankedAndPassed();
    }
}

TEST_F(ClinicTest, RandomFingersNeverLeaveTheLevelStranded) {
    for (unsigned seed : {7u, 21u, 1234u}) {
        SCOPED_TRACE(seed);
        Clinic* c = open({}, 0, true);
        Finger f = finger();
        std::mt19937 random(seed);
        const Size win = h().windowSize();
        auto anywhere = [&] {
            // Below the top bar: the skip and the coin shops are not the monkey's.
            return Vec2{float(random() % int(win.width)), float(random() % int(win.height * 0.82f))};
        };
        auto onATool = [&] {
            Node* t = c->toolAt(int(random() % unsigned(c->toolCount())));
            return offscreen::Harness::centerOf(random() % 4 ? t : static_cast<Node*>(c->getTissueBox()));
        };
        const caretest::Monkey monkey{onATool, anywhere, anywhere};
        for (int round = 0; round < 220; ++round) {
            f.scramble(random, monkey);
            if (caretest::runningLayerClass() != "ORB_BabyClinicScene") break;
        }
        if (caretest::runningLayerClass() != "ORB_BabyClinicScene") continue;  // it got out the proper way

        f.settle(c, 0.5f);
        if (HasFatalFailure()) return;
        const bool ending = !c->isToolPending(Clinic::Tissue);
        EXPECT_TRUE(ending || f.skipShown(c))
            << "neither finished nor skippable; pending " << c->isToolPending(0) << c->isToolPending(1)
            << c->isToolPending(2) << c->isToolPending(3) << " done " << c->isBabyDone(0) << c->isBabyDone(1)
            << " book open " << c->getToolBook()->isOpen();
        if (!ending) playRest();
        if (HasFatalFailure()) return;
        f.playEndToMap();
        if (HasFatalFailure()) return;
        expectBankedAndPassed();
    }
}

}  // namespace
