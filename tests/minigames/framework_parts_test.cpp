// The framework's pieces on their own: the gem rule, random integers, digit
// labels, the heads-up bar's numbers and ticks, the two start overlays and
// the backdrop's dialog form.
#include "engine/platform/Random.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

// Sets single framework pieces on an empty scene and drives them frame by frame through the
// harness, then reads the nodes, sounds and Java calls that result. The tests here call launch()
// first and stage() second, because stage() replaces the scene of a Director that is already
// running and steps one frame to bring the new scene on. Two tests need no stage and call plain
// functions instead.
class PartsTest : public MiniGameTest {
protected:
    // A scene of its own on the stage.
    Scene* stage() {
        Scene* s = Scene::create();
        Director::get()->replaceScene(s);
        h().step(1);
        return s;
    }
};

// The expected gems are score * 30 / full score with the fraction cut off. Game 1 pays in full at
// 120, so 119 gives 119 * 30 / 120 = 29.75, hence 29, and 121 is still 30.
TEST(GemRule, PaysInProportionTruncatedAndFullAboveTheGamesScore) {
    struct Case {
        int gameId, score, gems;
    } cases[] =
        {
            {1, 0, 0},      {1, 60, 15},     {1, 119, 29}, {1, 120, 30},
            {1, 121, 30},   {1, 100000, 30}, {4, 99, 29},  {4, 101, 30},
            {2, 19999, 29}, {3, 2499, 29},   {3, 100, 1},  {1, -5, 0},  // a negative score pays nothing
            {-1, 500, 0},   {0, 500, 0},     {9, 500, 0},               // no row for the id
            {8, 50, 15},                                                // the table's last row
        };
    for (const Case& c : cases) {
        // gemsForScore takes only the score and finds the game through this global, so it has to
        // be set before each call.
        globle_GameId = c.gameId;
        EXPECT_EQ(MiniGameResult::gemsForScore(c.score), c.gems)
            << "game " << c.gameId << " score " << c.score;
    }
    // A plain TEST has no fixture to tidy up after it. Without this the id of the last case, 8,
    // would stay set for whatever runs next in the process.
    globle_GameId = -1;
}

TEST(RandomInt, StaysInItsRangeAndAnEmptyRangeGivesLo) {
    // A fixed seed repeats the same draws on each run, so the check that both ends turn up cannot
    // pass one day and fail the next.
    engine::sys::srand48(7);
    struct Range {
        // Both ends are inclusive. The pair at 1000000000 is there for precision: a 32-bit float
        // cannot tell those two neighbours apart.
        int lo, hi;
    } ranges[] = {{0, 0}, {3, 3}, {1, 6}, {25, 75}, {0, 99}, {1000000000, 1000000001}, {-3, 2}};
    for (const Range& r : ranges) {
        bool sawLo = false, sawHi = false;
        // 2000 draws are plenty even for 0..99, the widest range, where the chance of missing one
        // given end is 0.99 to the power 2000, about two in a billion.
        for (int i = 0; i < 2000; ++i) {
            const int v = createRandomInt(r.lo, r.hi);
            ASSERT_GE(v, r.lo);
            ASSERT_LE(v, r.hi);
            sawLo |= v == r.lo;
            sawHi |= v == r.hi;
        }
        EXPECT_TRUE(sawLo && sawHi) << r.lo << ".." << r.hi;
    }
    EXPECT_EQ(createRandomInt(6, 1), 6);
}

TEST_F(PartsTest, DigitLabelsAlignAndAreNotRebuiltForTheSameText) {
    launch();
    Scene* s = stage();
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    label->mapDigits(ui("time_"));
    s->addChild(label);
    // The width of the 0 stands for every digit, so the positions expected below hold only while
    // the digit pictures are equally wide.
    const float g = Sprite::create(ui("time_0.png"))->getContentSize().width;
    auto lefts = [&] {
        std::vector<float> x;
        for (Sprite* glyph : label->characterSprites()) x.push_back(glyph->getPositionX());
        return x;
    };
    constexpr auto kFile = MiniGameImageLabelSpriteFileType::ImageFile;
    label->setTextWithSpace("120", 0, kFile, MiniGameImageLabelSpriteTextAlignment::Center);
    // Positions are left edges. Three glyphs are 3g wide together, so centred text starts at -1.5g
    // and its last glyph ends at 1.5g.
    EXPECT_EQ(lefts(), (std::vector<float>{-1.5f * g, -0.5f * g, 0.5f * g}));
    label->setTextWithSpace("120", 0, kFile, MiniGameImageLabelSpriteTextAlignment::Right);
    // Right-aligned text ends at the label's origin, which puts the last glyph's left edge at -g.
    EXPECT_FLOAT_EQ(lefts().back() + g, 0);

    // Taken after the switch from Center to Right, since a change of alignment moves the glyphs
    // even when the text is the same. The count shows that no layout ran again, the pointer below
    // that the glyph was not replaced.
    const unsigned layouts = label->layoutCount();
    Sprite* first = label->characterSprites()[0];
    for (int i = 0; i < 5; ++i)
        label->setTextWithSpace("120", 0, kFile, MiniGameImageLabelSpriteTextAlignment::Right);
    EXPECT_EQ(label->layoutCount(), layouts);
    EXPECT_EQ(label->characterSprites()[0], first);

    label->setTextWithSpace("4x2", 0, kFile,
                            MiniGameImageLabelSpriteTextAlignment::Left);  // no picture for x
    EXPECT_EQ(label->getChildrenCount(), 2u);
    label->setTextWithSpace("", 0, kFile, MiniGameImageLabelSpriteTextAlignment::Left);
    EXPECT_EQ(label->getChildrenCount(), 0u);
}

TEST_F(PartsTest, HeadsUpBarTicksInTheLastSecondsOnlyOnANewLowAndKeepsItsNodes) {
    launch();
    Scene* s = stage();
    // Seconds as a game passes them, a few frames each, and the ticks expected.
    struct Run {
        bool timer;
        // The first value is also the time the bar is created with.
        std::vector<int> seconds;
        // In the first run the values 10 down to 0 tick once each, which makes 11, and those below
        // zero stay silent. In the second only 10, 8 and 7 are new lows.
        int ticks;
    } runs[] = {
        {true, {45, 44, 30, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2}, 11},
        {true, {12, 10, 8, 9, 10, 8, 7}, 3},  // time given back ticks again only below 8
        {false, {10, 5, 0}, 0},
    };
    for (const Run& run : runs) {
        MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(run.timer, run.seconds.front());
        s->addChild(bar, 3);
        h().step(1);
        // Throws away the sounds made so far, so that the count below belongs to this run alone.
        h().takeEvents();
        for (int seconds : run.seconds)
            for (int f = 0; f < 3; ++f) {
                // The same second is passed on three frames running, as a game would do it. A tick
                // on every call instead of every new low would give 33 in the first run.
                bar->getScoreAndTimer(seconds, 12);
                h().step(1);
            }
        EXPECT_EQ(effects("counter.mp3"), run.ticks);
        // The bar has to go before the next one comes, and the search for a single clock picture
        // at the end relies on it too.
        bar->removeFromParentAndCleanup(true);
    }

    // A bar told the same numbers for a long time builds nothing new.
    MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(true, 30);
    s->addChild(bar, 3);
    bar->getScoreAndTimer(30, 12);
    h().step(1);
    // The baseline is read after one call and one frame, so the digits built for the first numbers
    // are already in it.
    const std::size_t nodes = h().nodes().size();
    // Also catches objects that are kept alive without being on the stage, which the node count
    // would miss.
    const std::size_t objects = Object::liveCount();
    for (int i = 0; i < 300; ++i) {
        bar->getScoreAndTimer(30, 12);
        h().step(1);
    }
    EXPECT_EQ(h().nodes().size(), nodes);
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_EQ(h().findAll(ui("clock.png")).size(), 1u);
}

TEST_F(PartsTest, CountDownTakesFourSecondsWhateverIsTouchedAndShowsGoInTheDigitsBox) {
    struct Starter : MiniGameCountDownFinishedDelegate {
        void goStart() override { ++starts; }
        int starts = 0;
    } starter;
    launch();
    Scene* s = stage();
    h().takeEvents();
    s->addChild(MiniGameCountDownLayer::scene(&starter), 10);
    h().step(1);
    // The same pointer is read again in the fourth second, so the overlay has to change this
    // sprite's picture and not put a new sprite in its place.
    Node* digit = h().find(ui("daojishi_3.png"));
    ASSERT_NE(digit, nullptr);
    const Size box = digit->getContentSize();
    for (int i = 0; i < 20; ++i) h().tap({160, 100});
    // Each tap runs two frames, so the 20 taps used 40. With the first step that makes 1 + 40 +
    // 145 = 186 frames, past the third second at 180 and short of the fourth at 240.
    h().step(3 * 60 - 40 + 5);  // into the fourth second
    EXPECT_EQ(starter.starts, 0);
    EXPECT_EQ(static_cast<Sprite*>(digit)->getContentSize(), box);
    h().step(60);
    EXPECT_EQ(starter.starts, 1);
    int ticks = 0, go = 0;
    // Both sounds are counted in one pass, because taking the events empties the list.
    for (auto& e : h().takeEvents()) {
        ticks += e.name == "Common_countdown.mp3";
        go += e.name == "Common_countdown_go.mp3";
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(go, 1);
    EXPECT_EQ(findClass<MiniGameCountDownLayer>(), nullptr);
}

TEST_F(PartsTest, TapOverlayStartsOnceOnTheFrameAfterTheFirstTouch) {
    struct Starter : MiniGameTapLayerFinishedDelegate {
        void goStart() override { ++starts; }
        int starts = 0;
    } starter;
    launch();
    Scene* s = stage();
    s->addChild(MiniGameTapLayer::scene(&starter), 10);
    h().step(30);
    EXPECT_EQ(starter.starts, 0);
    auto* backdrop = findClass<MINIGAMEUI::MiniGamePopLayer>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FALSE(backdrop->isTouched());
    // The finger stays down: the touch is recorded at once, but the delegate is called from the
    // next frame, without waiting for the release.
    h().down(1, {20, 20});
    EXPECT_TRUE(backdrop->isTouched());
    EXPECT_EQ(starter.starts, 0);
    h().step(1);
    EXPECT_EQ(starter.starts, 1);
    h().up(1, {20, 20});
    // The overlay is gone by now, and a further tap must not start the game again.
    h().tap({20, 20});
    h().step(5);
    EXPECT_EQ(starter.starts, 1);
    EXPECT_EQ(findClass<MiniGameTapLayer>(), nullptr);
}

TEST_F(PartsTest, GameOverAsksForTheInterstitialAfterATenthOfASecondAndOkRunsTheResultOnce) {
    struct Ender : MiniGameGameOverDelegate {
        void ToResult() override { ++results; }
        int results = 0;
    } ender;
    launch();
    Scene* s = stage();
    s->addChild(MiniGameGameOver::scene(&ender), 10);
    // A tenth of a second is 6 frames at 60 a second, so 5 frames are too early and 8 are enough.
    h().step(5);
    EXPECT_TRUE(h().javaCalls("showADInterstritial").empty());
    h().step(3);
    EXPECT_EQ(h().javaCalls("showADInterstritial").size(), 1u);
    h().step(20);
    ASSERT_TRUE(tapUI("ok1.png"));
    h().step(1);
    EXPECT_EQ(ender.results, 1);
    EXPECT_EQ(findClass<MiniGameGameOver>(), nullptr);
}

// The dialog form makes the mini-games' own backdrop: beside its close button a
// touch is swallowed and recorded, the button turns self-dismissal off and
// closes it, taking along the background it put on the scene.
TEST_F(PartsTest, DialogFormClosesOnItsButtonWithTheBackgroundItPutOnTheScene) {
    launch();
    Scene* s = stage();
    // Held by a Ref so that its parent can still be read after the layer has left the scene. The
    // background below is held for the same reason.
    Ref<MINIGAMEUI::MiniGamePopLayer> pop(
        MINIGAMEUI::MiniGamePopLayer::create(ui("mb.png").c_str(), s, ui("bar1.png").c_str(), nullptr,
                                             nullptr, ui("x1.png").c_str(), ui("x2.png").c_str(), nullptr));
    ASSERT_NE(pop.get(), nullptr);
    s->addChild(pop.get(), 5);
    h().step(1);
    Ref<Sprite> background(pop->getBackgroundSprite());
    ASSERT_NE(background.get(), nullptr);
    EXPECT_EQ(background->getParent(), s);
    EXPECT_FALSE(pop->getIsSelfDismiss());

    h().tap({160, 200});
    h().step(1);
    EXPECT_TRUE(pop->isTouched());
    EXPECT_EQ(pop->getParent(), s);
    ASSERT_TRUE(tapUI("x1.png"));
    h().step(1);
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(background->getParent(), nullptr);
}

}  // namespace
}  // namespace mgtest
