// The daily bonus played by touch on a moved clock: the countdown, the blink,
// the boxes, the payout and the end after the tenth.
#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/platform/Clock.h"
#include "engine/platform/Store.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItem.h"
#include "frame/bonus/WVBonusMenuItem.h"
#include "kit/ImageLabel.h"
#include "map_stage.h"

using namespace engine;
using map_stage::Key;
using map_stage::MapTest;

namespace {

constexpr const char* kButton = "bonus/b1.png";

class BonusTest : public MapTest {
protected:
    WVBonusMenuItem* button() const { return running<WVBonusMenuItem>("WVBonusMenuItem"); }
    std::string countdown() const {
        for (Node* c : button()->getChildren())
            if (auto* label = dynamic_cast<Label*>(c)) return label->isVisible() ? label->getString() : "";
        return "";
    }
    bool ready() const {
        return button()->isEnabled() && button()->getChildByTag(WVBonusMenuItem::kBlinkTag) != nullptr;
    }
    // The three box buttons, in order.
    std::vector<Node*> boxes() const {
        std::vector<Node*> out;
        for (Node* n : h().nodes())
            if (dynamic_cast<MenuItem*>(n) && n->getTag() >= 10 && n->getTag() < 13) out.push_back(n);
        return out;
    }
    bool layerOpen() const { return running<Node>("WV_BonusLayer") != nullptr; }
    // Opens the bonus, waits for the boxes and picks the middle one.
    void takeBonus() {
        ASSERT_TRUE(h().tapPicture(kButton));
        h().step(40);
        auto all = boxes();
        ASSERT_EQ(all.size(), 3u);
        h().tap(h().centerOf(all[1]));
    }
    int coins() const { return Store::get()->getInt(keys::kMyCoins); }
    int taken() const { return Store::get()->getInt(keys::kBonusTimes); }
    // Seeds a wait that started `ago` seconds before the launch.
    void waitingSince(double ago, int bonuses) {
        seed({{keys::kBonusPreSaveTime, h().options().time - ago, true},
              {keys::kBonusTimes, double(bonuses)}});
    }
};

TEST_F(BonusTest, TheFirstBonusCountsDownAnHourThenBlinksAndPays) {
    start();
    openMap();
    EXPECT_EQ(countdown(), "01:00:00");
    EXPECT_FALSE(ready());
    h().tap(h().centerOf(button()));
    EXPECT_FALSE(layerOpen());

    h().moveClock(3590);
    h().step(7);
    const long left = 3600 - (long(sys::now()) - long(h().options().time));
    ASSERT_GT(left, 0);
    EXPECT_EQ(countdown(), WVBonusMenuItem::formatlastTime(left));
    EXPECT_FALSE(ready());
    h().moveClock(double(left));
    h().step(7);
    EXPECT_TRUE(ready());
    EXPECT_EQ(countdown(), "");

    ASSERT_TRUE(h().tapPicture(kButton));
    ASSERT_TRUE(layerOpen());
    auto all = boxes();
    ASSERT_EQ(all.size(), 3u);
    h().tap(h().centerOf(all[0]));  // still rising: not yet
    EXPECT_EQ(taken(), 0);
    h().step(40);
    const int before = coins();
    h().tap(h().centerOf(all[1]));
    h().tap(h().centerOf(all[2]));  // one box only
    EXPECT_EQ(taken(), 1);
    EXPECT_DOUBLE_EQ(Store::get()->getDouble(keys::kBonusPreSaveTime), double(long(sys::now())));
    h().step(6);
    EXPECT_EQ(countdown(), "24:00:00");
    EXPECT_FALSE(ready());
    EXPECT_EQ(h().javaCalls("setLocalNotification").back(),
              "3,,Your Daily Bonus is ready! Get it Now!,259200");

    std::set<std::string> shown;
    for (int frame = 0; frame < 60 * 5 && layerOpen(); ++frame) {
        h().step(1);
        for (const char* open : {"bonus/box2.png", "bonus/box3.png", "bonus/box4.png"})
            if (h().find(open)) shown.insert(open);
    }
    EXPECT_FALSE(layerOpen());
    const int won = coins() - before;
    EXPECT_TRUE(won == 100 || won == 300) << won;
    EXPECT_EQ(shown.size(), 3u);  // the chosen amount and the two that were missed
}

// The countdown stops while a scene lies over the map (the mini-games) and
// goes on when the map is shown again, up to the blink.
TEST_F(BonusTest, TheCountdownGoesOnUnderAPushedScene) {
    start();
    openMap();
    EXPECT_EQ(countdown(), "01:00:00");
    Director::get()->pushScene(Scene::create());
    h().step(2);
    Director::get()->popScene();
    h().step(2);

    h().moveClock(600);
    h().step(7);
    const long since = long(Store::get()->getDouble(keys::kBonusPreSaveTime));
    const long left = 3600 - (long(sys::now()) - since);
    ASSERT_LT(left, 3600 - 590);
    EXPECT_EQ(countdown(), WVBonusMenuItem::formatlastTime(left));
    h().moveClock(double(left));
    h().step(7);
    EXPECT_TRUE(ready());
}

// A game closed while the chosen box opens keeps what it won: the coins are
// saved with the count that uses the bonus up; the bar counts them up only
// when the amount is shown.
TEST_F(BonusTest, TheCoinsAreSavedWithTheBonusTheyCome) {
    start();
    waitingSince(86400, 1);
    seed(passed(0, 1));  // the car stays parked
    openMap();
    auto* bar = running<ORB_CommonTopToolBarLayer>("ORB_CommonTopToolBarLayer");
    ASSERT_NE(bar, nullptr);
    takeBonus();
    EXPECT_EQ(taken(), 2);
    EXPECT_EQ(coins(), 500);
    EXPECT_FALSE(Store::get()->hasUnflushedWrites());
    h().step(30);
    EXPECT_EQ(bar->getCoinsLabel()->getText(), "0");
    h().step(60 * 5);
    EXPECT_EQ(bar->getCoinsLabel()->getText(), "500");
    EXPECT_EQ(coins(), 500);
}

TEST_F(BonusTest, TheSecondBonusAlwaysPaysFiveHundred) {
    for (long seed : {1L, 2L, 3L, 4L}) {
        start({.data = {}, .assets = {}, .seed = seed});
        waitingSince(86400, 1);
        openMap();
        EXPECT_TRUE(ready());
        const int before = coins();
        takeBonus();
        h().step(60 * 5);
        EXPECT_EQ(coins() - before, 500) << "seed " << seed;
        TearDown();
    }
}

// On a window of another shape than the board's, the boxes rise at the board's
// own x and leave upwards for the board's height above the left edge; the dim
// is the window's width and height over the fit scale, from the lower left.
TEST_F(BonusTest, TheBoxesRestOnTheBottomAndLeaveUpwardsToTheLeftEdge) {
    struct Case {
        int w, hgt;
        Size dim;  // in the window
    };
    for (auto [w, hgt, dimSize] : {Case{768, 1024, {284.44f, 426.67f}}, Case{480, 800, {320, 533.33f}}}) {
        SCOPED_TRACE(hgt);
        start(offscreen::sized(w, hgt));
        seed(passed(1, 1));  // the car stays: the map stays
        waitingSince(86400, 1);
        openMap();
        takeBonus();
        auto all = boxes();
        ASSERT_EQ(all.size(), 3u);
        Ref<Node> boxLayer(all[0]->getParent()->getParent());
        // The board's 320 x 480 scaled to fit the window's 320 points of width.
        const float fit = std::min(1.0f, float(hgt) / float(w) * 320 / 480);
        EXPECT_NEAR(boxLayer->getPositionX(), 160 - fit * 160, 0.01f);
        EXPECT_FLOAT_EQ(boxLayer->getPositionY(), 0) << "the boxes rest on the layer's own bottom edge";
        Node* dim = nullptr;
        for (Node* n : h().nodes())
            if (std::string(n->className()) == "LayerColor" &&
                std::string(n->getParent()->className()) == "KXPopLayer")
                dim = n;
        ASSERT_NE(dim, nullptr);
        const Rect box = h().boxOf(dim);
        EXPECT_EQ(box.origin, (Vec2{0, 0}));
        EXPECT_NEAR(box.size.width, dimSize.width, 0.01f);
        EXPECT_NEAR(box.size.height, dimSize.height, 0.01f);
        h().step(60 * 5);
        ASSERT_NE(map(), nullptr);
        ASSERT_FALSE(layerOpen());
        EXPECT_EQ(boxLayer->getPosition(), (Vec2{0, 480}));
        TearDown();
    }
}

TEST_F(BonusTest, TheTenthBonusRetiresTheButtonForGood) {
    offscreen::Options o;
    o.data = scratchFolder("bonus-tenth");
    start(o);
    waitingSince(86400 + 10, 9);
    openMap();
    takeBonus();
    EXPECT_EQ(taken(), 10);
    EXPECT_EQ(button(), nullptr);
    auto cancels = h().javaCalls("cancelLocalNotification");
    ASSERT_GE(cancels.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(cancels.end() - 3, cancels.end()),
              (std::vector<std::string>{"1", "2", "3"}));
    h().step(60 * 5);
    TearDown();

    start(o);
    openMap();
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->isVisibleOnStage());
}

TEST_F(BonusTest, AClockSetBackMakesTheBonusReady) {
    start();
    waitingSince(-5000, 3);
    openMap();
    EXPECT_TRUE(ready());
}

// A saved start or a clock set absurdly far off still gives an answer: a start
// in the far future is a clock set back, and a clock in the far future is long
// past the wait.
TEST_F(BonusTest, AnAbsurdSavedStartOrClockStillCountsDown) {
    start();
    seed({{keys::kBonusPreSaveTime, 1e308, true}, {keys::kBonusTimes, 3}});
    openMap();
    EXPECT_TRUE(ready());
    TearDown();

    start();
    waitingSince(10, 3);
    openMap();
    EXPECT_FALSE(ready());
    h().moveClock(1e308);
    h().step(10);
    EXPECT_TRUE(ready());
}

TEST_F(BonusTest, CountdownText) {
    const std::pair<long, const char*> cases[] = {
        {3600, "01:00:00"}, {86399, "23:59:59"}, {59, "00:00:59"}, {0, "00:00:00"}, {360000, "100:00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(WVBonusMenuItem::formatlastTime(seconds), text);
}

}  // namespace
