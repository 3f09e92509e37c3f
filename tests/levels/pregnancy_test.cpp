// The pregnancy check-up, played by touch: all nine tools to the end of the
// level on three surfaces, the fan bought for gems, the tools that miss, the
// cuff that waits for its tenth tap, the music with the sound switched off, the
// skip, and random fingers at every stage that must never strand the level.
#include <random>

#include "app/SceneTable.h"
#include "care_play.h"
#include "engine/node/ProgressTimer.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frame/bar/ORB_CommonTopToolBarLayer.h"
#include "frame/end/YL_Congratulations.h"
#include "levels/pregnancy/YL_PregnantWomenScene.h"
#include "pregnancy_play.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"

using namespace engine;
using namespace caretest;
using Level = YL_PregnantWomenScene;

namespace {

bool shows(Sprite* s, const char* picture) {
    return s->getTexture() == TextureCache::get()->addImage(picture);
}
bool pulsing(Node* n) { return n->numberOfRunningActions() > 0; }

class PregnancyTest : public pregnancytest::PregnancyPlay<offscreen::GameTest> {
protected:
    Level* open(offscreen::Options o = {}, int gems = 20, bool fanBought = false) {
        start(std::move(o));
        GameSharedService::getGameInstance()->musicOn = true;
        caretest::enterLevel(1, gems, keys::kUnlockFan, fanBought, 1);
        h().step(2);
        return level();
    }
    // Each tool: pending, done, enabled, at home, visible; and the level's flags.
    std::string dump() {
        Level* l = level();
        std::string out;
        for (int i = 0; i < Level::ToolCount; ++i) {
            WVTouchableSprite* t = l->toolAt(i);
            out += std::to_string(i) + (l->isToolPending(i) ? "P" : "-") + (l->isDone(i) ? "D" : "-") +
                   (t->isTouchEnabled() ? "E" : "-") + (t->getPosition() == l->homePoint(i) ? "H" : "-") +
                   (t->isVisibleOnStage() ? "V " : "- ");
        }
        return out + "busy " + std::to_string(l->isBusy()) + " fruit " + std::to_string(l->getFruitIndex()) +
               " hand " + std::to_string(l->getHand() != nullptr);
    }
    // One step on from whatever state the level is in: a rub, the cuff's taps,
    // or the due tool (bought first when it is the locked fan). False once the
    // fan is done or when nothing could be done.
    bool advance() {
        Finger f = finger();
        Level* l = level();
        auto cuffWaits = [&] {
            return l->getPressureState() == Level::Pressure::CuffOn && l->getTapCount() < 10;
        };
        for (const char* close : {"x1.png", "td_close_1.png"})
            if (h().find(close)) h().tapPicture(close);
        // Either the level is free for the next tool, or it waits for a rub or for taps.
        f.waitFor([&] { return !l->isBusy() || l->getHand() || cuffWaits(); }, 8);
        if (!l->isToolPending(Level::Fan)) return false;
        if (l->getHand()) {
            rubOil();
            return true;
        }
        if (cuffWaits()) {
            pumpCuff(10 - l->getTapCount());
            return true;
        }
        if (l->isBusy()) return true;
        int due = 0;
        while (!l->isToolPending(due)) ++due;
        if (due == Level::Fan && !Store::get()->getBool(keys::kUnlockFan)) {
            buyFan();
            if (HasFatalFailure()) return false;
        }
        return bring(due);
    }
    void finishLevel() {
        for (int guard = 0; guard < 40 && advance();) ++guard;
        ASSERT_TRUE(finger().waitFor([&] { return !level()->isToolPending(Level::Fan); }, 8))
            << "the fan never finished: " << dump();
    }

    std::vector<std::string> music() {
        std::vector<std::string> out;
        for (const offscreen::Event& e : h().takeEvents())
            if (e.kind == offscreen::Event::Kind::Music) out.push_back(e.stopped ? "-" : e.name);
        return out;
    }
};

TEST_F(PregnancyTest, PlayedFromTheTipScreenToTheEndItBanksExactlyOneHundredCoinsOnEverySurface) {
    for (caretest::Surface c : caretest::kSurfaces) {
        SCOPED_TRACE(caretest::nameOf(c));
        start(offscreen::sized(c.w, c.h));
        hold = c.hold;
        caretest::setPurse(0, 20);
        Store::get()->setInt(keys::kMyLevel, 1);
        Store::get()->flush();
        GameSharedService::getGameInstance()->lastPassedLevel = 0;
        Finger f = finger();
        f.startFromTip(1, [&] { return level() != nullptr; });
        if (HasFatalFailure()) return;
        Level* l = level();
        playPageOne();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(shows(l->getClothes(), "mum_yy_2.png"));
        EXPECT_EQ(l->getStretchMarks()->getOpacity(), 0);
        // Page two has slid in: the vitamin bottle stands where the olive oil stood before.
        ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Vitamins); }, 6));
        EXPECT_TRUE(h().boxOf(l->getDeskPicture(Level::Vitamins)).intersects(Rect({0, 0}, h().windowSize())));
        EXPECT_FALSE(h().boxOf(l->toolAt(Level::OliveOil)).intersects(Rect({0, 0}, h().windowSize())));
        playPageTwoToFan();
        if (HasFatalFailure()) return;
        // The fan is due but locked: it pulses and cannot be picked up until it is bought.
        ASSERT_TRUE(f.waitFor([&] { return !l->isToolPending(Level::Earphones); }, 5));
        EXPECT_FALSE(l->toolAt(Level::Fan)->isTouchEnabled());
        buyFan();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 0);
        EXPECT_FALSE(l->getLockBadge()->isVisible());
        ASSERT_TRUE(bring(Level::Fan));
        EXPECT_NE(l->getHairPiece(0)->numberOfRunningActions(), 0u);
        EXPECT_FALSE(l->getTopBar()->skipButton->isEnabled());
        ASSERT_TRUE(f.waitFor([&] { return !l->isToolPending(Level::Fan); }, 6));
        EXPECT_EQ(Store::get()->getInt(keys::kWinCoins), 100);
        // The level counts as passed only once the balloons have flown.
        EXPECT_FALSE(Store::get()->getBool(keys::kLevelPassed[1]));
        ASSERT_TRUE(f.waitFor([&] { return h().find("cong_done1.png") != nullptr; }, 20));
        EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[1]));
        f.playEndToMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 100);
        EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[1]));
        EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 1);
    }
}

TEST_F(PregnancyTest, TheVisitIsLoggedBeforeTheAdvertAndTheGiftAndTheHelpKeepToTheirCorners) {
    for (caretest::Surface c : caretest::kSurfaces) {
        SCOPED_TRACE(caretest::nameOf(c));
        start(offscreen::sized(c.w, c.h));
        h().takeEvents();
        caretest::enterLevel(1, 20, keys::kUnlockFan, false, 1);
        h().step(2);
        Level* l = level();
        std::vector<std::string> asked;
        for (const offscreen::Event& e : h().takeEvents())
            if (e.kind == offscreen::Event::Kind::Java &&
                (e.name == "showInmobi" ||
                 (e.name == "logFlurryEvent" && e.args == std::vector<std::string>{"YL_PregnantWomenScene"})))
                asked.push_back(e.name);
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked[0], "logFlurryEvent");
        EXPECT_EQ(asked[1], "showInmobi");

        // The design fits the window; the corner layer stands at its top left,
        // the help picture's layer at its top right.
        const Size win = h().windowSize();
        const float k = std::min(win.width / kSizeDevice.width, win.height / kSizeDevice.height);
        const float W = kSizeDevice.width, H = kSizeDevice.height, s = sizeScale;
        const Rect gift = offscreen::Harness::boxOf(h().find("ui_gift.png"));
        const float giftWidth = Sprite::create("ui_gift.png")->getContentSize().width;
        EXPECT_NEAR(gift.midX(), k * (W - giftWidth / 2), 0.01f);
        EXPECT_NEAR(gift.midY(), win.height - k * H / 2, 0.01f);

        WVTouchableSprite* oil = l->toolAt(Level::OliveOil);
        const Vec2 at = offscreen::Harness::centerOf(oil);
        h().down(1, at);
        h().step(30);
        const Rect help = offscreen::Harness::boxOf(h().find("help_08.png"));
        const float strip = Sprite::create("ui_ad.png")->getContentSize().height;
        EXPECT_NEAR(help.maxX(), win.width, 0.01f);
        EXPECT_NEAR(help.maxY(), win.height - k * (strip + 20 * s) - 0.6f * help.size.height, 0.01f);
        h().up(1, at);
        h().step();
    }
}

TEST_F(PregnancyTest, TheRoomComesWithItsBookAndCarriesItsOwnTopBar) {
    start();
    Scene* scene = Level::scene();
    ASSERT_NE(scene, nullptr);
    Level* l = nullptr;
    for (Node* n : scene->getChildren()) {
        if (!l) l = dynamic_cast<Level*>(n);
        EXPECT_EQ(dynamic_cast<ORB_CommonTopToolBarLayer*>(n), nullptr) << "a bar on the scene";
    }
    ASSERT_NE(l, nullptr);
    // Both are there before the first frame, the bar on the room at depth 13 over
    // the room's own layer.
    ASSERT_NE(l->getToolBook(), nullptr);
    ASSERT_NE(l->getTopBar(), nullptr);
    EXPECT_EQ(l->getTopBar()->getParent(), l);
    EXPECT_EQ(l->getTopBar()->getLocalZOrder(), 13);
    EXPECT_EQ(l->getLocalZOrder(), 13);

    // Played: the bar's skip button answers from its new parent.
    Director::get()->replaceScene(scene);
    h().step(2);
    ASSERT_TRUE(h().tapPicture("skip1.png"));
    h().step(30);
    EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[1]));
    EXPECT_NE(h().find("cong_ok1.png"), nullptr);
}

TEST_F(PregnancyTest, AMissedToolGoesHomeAndIsDueAgainWithoutItsPulse) {
    Level* l = open();
    Finger f = finger();
    WVTouchableSprite* oil = l->toolAt(Level::OliveOil);
    EXPECT_TRUE(pulsing(oil));
    ASSERT_TRUE(bring(Level::OliveOil, offscreen::Harness::centerOf(l->getFace()) + Vec2{0, 200}));
    f.wait(0.5f);
    EXPECT_TRUE(f.ready(l, Level::OliveOil));
    EXPECT_EQ(oil->getColor(), (Color3B{255, 255, 255}));
    EXPECT_FALSE(pulsing(oil));
    EXPECT_EQ(l->getHelpPicture(), nullptr);
    EXPECT_TRUE(f.skipShown(l));
    // While the hand shows how to rub, nothing else can be picked up and the skip stays hidden.
    ASSERT_TRUE(bring(Level::OliveOil));
    ASSERT_TRUE(f.waitFor([&] { return l->getHand() != nullptr; }, 3));
    f.wait(1);
    EXPECT_TRUE(l->isBusy());
    EXPECT_FALSE(f.skipShown(l));
    rubOil();
    ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Clothes); }, 4));
    EXPECT_FALSE(l->isBusy());
    EXPECT_EQ(l->getOil(0), nullptr);
}

TEST_F(PregnancyTest, OnPageTwoAMissKeepsTheVitaminsUnseenAndTheSameFruitWished) {
    Level* l = open();
    Finger f = finger();
    playPageOne();
    if (HasFatalFailure()) return;
    WVTouchableSprite* pill = l->toolAt(Level::Vitamins);
    ASSERT_TRUE(bring(Level::Vitamins, {10, 10}));
    ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Vitamins); }, 2));
    EXPECT_EQ(pill->getOpacity(), 0);
    EXPECT_EQ(pill->getScale(), 3.0f);
    ASSERT_TRUE(bring(Level::Vitamins));

    ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Fork); }, 4));
    const int first = l->getFruitIndex();
    EXPECT_EQ(l->getLastFruitIndex(), first + 2);
    ASSERT_TRUE(bring(Level::Fork, {10, 10}));
    ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Fork); }, 2));
    EXPECT_EQ(l->getFruitIndex(), first);
    EXPECT_TRUE(shows(l->toolAt(Level::Fork), ("zgyf_chazi" + std::to_string(first) + ".png").c_str()));
    for (int bite = 0; bite < 3; ++bite) {
        ASSERT_TRUE(bring(Level::Fork));
        ASSERT_TRUE(f.waitFor([&] { return !l->isBusy(); }, 2));
        EXPECT_EQ(l->getFruitIndex(), first + std::min(bite + 1, 2));
    }
    EXPECT_TRUE(l->isDone(Level::Fork));
    EXPECT_FALSE(l->isDone(Level::Earphones));
}

// Each tool in turn is picked up and put back before it is played; the arrow
// is turned beforehand, so that a tool that leaves it as it was shows that.
TEST_F(PregnancyTest, EachToolShowsTheArrowAtItsOwnPointAndTurnedItsOwnWay) {
    constexpr float kLeft = 45;  // the arrow's turn as the test leaves it
    struct Row {
        int tool;
        Vec2 at;  // in the mother's own space, in the art's units
        float rotation;
    } rows[] = {
        {Level::OliveOil, {362, 436}, kLeft}, {Level::Clothes, {362, 436}, kLeft},
        {Level::Thermometer, {350, 630}, 90}, {Level::Cuff, {492, 460}, 0},
        {Level::Oxygen, {350, 630}, 90},      {Level::Vitamins, {350, 630}, 90},
        {Level::Fork, {350, 630}, 90},        {Level::Earphones, {362, 436}, 0},
        {Level::Fan, {480, 700}, 0},
    };
    Level* l = open({}, 20, true);
    Finger f = finger();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        ASSERT_TRUE(f.waitFor([&] { return f.ready(l, row.tool); }, 6));
        l->getArrow()->setRotation(kLeft);
        const Vec2 at = offscreen::Harness::centerOf(l->toolAt(row.tool));
        h().down(1, at);
        h().step();
        EXPECT_TRUE(l->getArrow()->isVisible());
        EXPECT_EQ(l->getArrow()->getPosition(), row.at * sizeScale);
        EXPECT_EQ(l->getArrow()->getRotation(), row.rotation);
        h().up(1, at);
        h().step();

        ASSERT_TRUE(bring(row.tool));
        if (row.tool == Level::OliveOil) rubOil();
        if (row.tool == Level::Cuff) pumpCuff(10);
        for (int bite = 1; row.tool == Level::Fork && bite < 3; ++bite) ASSERT_TRUE(bring(Level::Fork));
    }
    ASSERT_TRUE(f.waitFor([&] { return l->isDone(Level::Fan); }, 6));
}

TEST_F(PregnancyTest, TheCuffWaitsForItsTenthTapAndTheNeedleFallsInOneSecond) {
    Level* l = open();
    Finger f = finger();
    ASSERT_TRUE(bring(Level::OliveOil));
    rubOil();
    ASSERT_TRUE(bring(Level::Clothes));
    ASSERT_TRUE(bring(Level::Thermometer));
    ASSERT_TRUE(bring(Level::Cuff));
    pumpCuff(9);
    f.wait(3);
    EXPECT_EQ(l->getTapCount(), 9);
    EXPECT_EQ(l->getGaugeBar()->getPercentage(), 90.0f);
    EXPECT_EQ(l->getPressureState(), Level::Pressure::CuffOn);
    EXPECT_FALSE(l->isDone(Level::Cuff));
    pumpCuff(1);
    EXPECT_EQ(l->getPressureState(), Level::Pressure::Falling);
    f.wait(0.5f);
    EXPECT_GT(l->getGaugeBar()->getPercentage(), 30.0f);
    EXPECT_LT(l->getGaugeBar()->getPercentage(), 70.0f);
    f.wait(0.6f);
    EXPECT_TRUE(l->isDone(Level::Cuff));
    EXPECT_EQ(l->getCuffPicture(), nullptr);
    ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Oxygen); }, 2));
}

// On a tablet the room is drawn at 0.8889 from x 17.78: the page turns by the
// window's 320 points taken in room units, 284.44 points on the screen, and the
// music player comes in to the room's left edge, not the window's.
TEST_F(PregnancyTest, OnATabletThePageTurnsByTheWindowsWidthAndThePlayerStopsAtTheRoomsEdge) {
    Level* l = open(offscreen::sized(768, 1024), 20, true);
    Finger f = finger();
    playPageOne();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Vitamins); }, 6));
    // The oxygen machine, 288 room units in, ends 32 units left of the room.
    EXPECT_NEAR(h().boxOf(l->toolAt(Level::Oxygen)).midX(), -10.67f, 0.01f);
    EXPECT_NEAR(h().boxOf(l->getDeskPicture(Level::Vitamins)).midX(), 60.44f, 0.01f);
    ASSERT_TRUE(bring(Level::Vitamins));
    for (int bite = 0; bite < 3; ++bite) ASSERT_TRUE(bring(Level::Fork));
    ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Earphones); }, 4));
    ASSERT_TRUE(bring(Level::Earphones));
    f.wait(0.5f);
    EXPECT_NEAR(h().boxOf(h().find("zgyf_MP3_1.png")).minX(), 17.78f, 0.01f);
}

TEST_F(PregnancyTest, TheEarphonesPlayTheirTuneEvenWithTheMusicSwitchedOff) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        Level* l = open({}, 20, true);
        GameSharedService::getGameInstance()->musicOn = musicOn;
        Finger f = finger();
        playPageOne();
        ASSERT_TRUE(bring(Level::Vitamins));
        for (int bite = 0; bite < 3; ++bite) ASSERT_TRUE(bring(Level::Fork));
        ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Earphones); }, 4));
        music();
        ASSERT_TRUE(bring(Level::Earphones));
        f.wait(0.5f);
        EXPECT_EQ(music(), (std::vector<std::string>{"-", "baby_sleep.mp3"}));
        ASSERT_TRUE(f.waitFor([&] { return !l->isToolPending(Level::Earphones); }, 4));
        // The menu tune comes back after it, or silence when the music is off.
        const auto after = music();
        EXPECT_EQ(after.back(), musicOn ? "game.mp3" : "-");
        EXPECT_TRUE(l->toolAt(Level::Fan)->isTouchEnabled());
        // Already bought on an earlier visit: no badge, and the fan works as soon as it is due.
        EXPECT_FALSE(l->getLockBadge()->isVisible());
    }
}

TEST_F(PregnancyTest, TheFansLockOpensOnlyWhenNothingActsAndOnlyWithEnoughGems) {
    Level* l = open({}, 5);
    Finger f = finger();
    playPageOne();
    if (HasFatalFailure()) return;
    // Mid-effect (the vitamins being chewed), the fan's picture does not open the shop.
    ASSERT_TRUE(bring(Level::Vitamins));
    ASSERT_TRUE(l->isBusy());
    h().tap(offscreen::Harness::centerOf(l->toolAt(Level::Fan)));
    f.wait(0.5f);
    EXPECT_EQ(h().find("js_unlock1.png"), nullptr);
    // Too few gems: the shortage dialog, and the fan stays locked.
    ASSERT_TRUE(f.waitFor([&] { return !l->isBusy(); }, 3));
    h().tap(offscreen::Harness::centerOf(l->toolAt(Level::Fan)));
    ASSERT_TRUE(f.waitFor([&] { return h().find("js_unlock1.png") != nullptr; }, 2));
    f.wait(0.5f);
    h().tapPicture("js_unlock1.png");
    f.wait(0.5f);
    EXPECT_FALSE(Store::get()->getBool(keys::kUnlockFan));
    EXPECT_TRUE(l->getLockBadge()->isVisible());
    ASSERT_NE(h().find("jbbz_jinbibuzubar.png"), nullptr);
    h().tapPicture("x1.png");
    f.wait(0.5f);
    // Enough gems before the fan is due: the badge goes, but the fan waits its turn.
    Store::get()->setInt(keys::kMyGems, 20);
    buyFan();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(l->getLockBadge()->isVisible());
    EXPECT_FALSE(l->toolAt(Level::Fan)->isTouchEnabled());
}

TEST_F(PregnancyTest, SkipShowsTheCongratulationsAndCloseLetsTheLevelGoOn) {
    Level* l = open();
    Finger f = finger();
    ASSERT_TRUE(h().tapPicture("skip1.png"));
    ASSERT_TRUE(f.waitFor([&] { return h().find("x1.png") != nullptr; }, 2));
    EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[1]));
    f.wait(0.5f);
    h().tapPicture("x1.png");
    f.wait(0.5f);
    EXPECT_EQ(onStage<YL_Congratulations>(), nullptr);
    EXPECT_EQ(level(), l);
    ASSERT_TRUE(bring(Level::OliveOil));
    rubOil();
    ASSERT_TRUE(f.waitFor([&] { return f.ready(l, Level::Clothes); }, 4));
    // Skipping again after one tool banks that tool's coins only.
    ASSERT_TRUE(f.waitFor([&] { return f.skipShown(l); }, 1));
    ASSERT_TRUE(h().tapPicture("skip1.png"));
    f.playEndToMap("cong_ok1.png");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 5);
    EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 0);
}

TEST_F(PregnancyTest, RandomFingersNeverLeaveTheLevelStranded) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Level* l = open();
        std::mt19937 rng(seed);
        const Size win = h().windowSize();
        // Anywhere below the bar, but not on the gift or the book, which lead elsewhere.
        auto point = [&] {
            std::uniform_real_distribution<float> x(0.02f * win.width, 0.98f * win.width);
            std::uniform_real_distribution<float> y(0.02f * win.height, 0.72f * win.height);
            for (;;) {
                const Vec2 p{x(rng), y(rng)};
                const bool gift =
                    p.x > 0.78f * win.width && p.y > 0.4f * win.height && p.y < 0.6f * win.height;
                const bool book = p.x < 0.22f * win.width && p.y > 0.6f * win.height;
                if (!gift && !book) return p;
            }
        };
        auto gesture = [&] {
            const int id = 1 + int(rng() % 2);
            const Vec2 p = point(), to = point();
            h().down(id, p);
            h().step();
            const int moves = int(rng() % 12);
            for (int m = 1; m <= moves; ++m) {
                h().move(id, p + (to - p) * (float(m) / float(moves)));
                h().step();
            }
            if (rng() % 4)
                h().up(id, moves ? to : p);
            else
                h().cancel(id);
            h().step(int(rng() % 40));
        };
        // Random fingers at every stage of the level, between the steps that play it.
        for (int round = 0; round < 30; ++round) {
            for (int g = 0; g < 6; ++g) gesture();
            ASSERT_EQ(level(), l);
            if (!advance() || HasFatalFailure()) break;
        }
        finishLevel();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kWinCoins), 100);
        Finger(h()).playEndToMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 100);
    }
}
}  // namespace
