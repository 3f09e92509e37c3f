// The top tool bar, played by touch on a stand-in level.
#include "dialog_stage.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/dialogs/YL_PurchaseLayers.h"

using namespace engine;
using economytest::shown;
using economytest::Stage;

namespace {

// Opens a stage with the top tool bar on it and checks the bar from both sides: what it shows when
// the stored purse changes, and what the level or the screen gets when its buttons are tapped.
// Amounts go through the store and reach the counters by a posted notification or by the bar's
// return to the screen. Tests step frames wherever a count, a scaling or a dialog needs time.
class BarTest : public offscreen::GameTest {};

TEST_F(BarTest, CountersFollowTheNewsAndCatchUpOnReturn) {
    start();
    // The purse is filled before the stage opens, as the counters are read right after with no
    // news posted.
    economytest::setPurse(95, 0);
    Stage* stage = Stage::open(h());
    WVImageLabelSpriteFormated* coins = stage->bar->getCoinsLabel();
    WVImageLabelSpriteFormated* gems = stage->bar->getGemsLabel();
    EXPECT_EQ(shown(coins), "95");
    EXPECT_EQ(shown(gems), "0");
    EXPECT_FLOAT_EQ(gems->getScale(), 0.75f);

    // 95 -> 195 counts up over 0.3 s; the counter is sized for three digits at once.
    Store::get()->setInt(keys::kMyCoins, 195);
    NotificationCenter::get()->postNotification(notes::kCoinsChanged);
    // The running count is kept by pointer so that a later look can tell whether it is still the
    // same action.
    Action* count = coins->getActionByTag(WVImageLabelSpriteFormated::kCountActionTag);
    ASSERT_NE(count, nullptr);
    // Uses the three digits of the target 195 although the text starts at the two digits of 95: 46
    // / 57 - 0.05 is about 0.757.
    EXPECT_NEAR(coins->getScale(), 92 * 0.5f / (3 * 19) - 0.05f, 1e-4);
    h().step(9);
    const int halfway = std::stoi(shown(coins));
    EXPECT_GT(halfway, 95);
    EXPECT_LT(halfway, 195);
    // The same amounts posted again leave the first count running.
    NotificationCenter::get()->postNotification(notes::kCoinsChanged);
    EXPECT_EQ(coins->getActionByTag(WVImageLabelSpriteFormated::kCountActionTag), count);
    h().step(10);
    EXPECT_EQ(shown(coins), "195");

    // Gems won under a pushed scene arrive without news: the bar catches up on return.
    Director::get()->pushScene(Scene::create());
    // Lets the pushed scene take over before the gems change, so the bar is off the screen when
    // they do.
    h().step(2);
    Store::get()->setInt(keys::kMyGems, 40);
    Store::get()->flush();
    Director::get()->popScene();
    h().step(30);
    EXPECT_EQ(shown(gems), "40");
}

TEST_F(BarTest, SkipAndDoneSpeakToTheLevel) {
    start();
    Stage* stage = Stage::open(h());
    ORB_CommonTopToolBarLayer* bar = stage->bar;
    EXPECT_EQ(h().find("done1.png"), nullptr);  // hidden until the level shows it
    ASSERT_TRUE(h().tapPicture("skip1.png"));
    EXPECT_EQ(stage->calls, std::vector<std::string>{"skip"});

    bar->skipButton->setVisible(false);
    bar->doneButton->setVisible(true);
    ASSERT_TRUE(h().tapPicture("done1.png"));
    EXPECT_EQ(stage->calls.back(), "next");

    bar->setAllButtonTouchEnable(false);
    h().tapPicture("done1.png");
    h().tapPicture("jia1.png");
    // Still only "skip" and "next": with touch off, neither the done button nor a plus button
    // reacts.
    EXPECT_EQ(stage->calls.size(), 2u);
    EXPECT_EQ(economytest::onScene("YL_PurchaseCoinsLayer"), nullptr);

    // Visibility and scale are separate: the button was hidden above and has to be visible again
    // before its scaling is looked at. The scaling works even while the buttons' touch is off.
    bar->skipButton->setVisible(true);
    bar->showSkipButton(false);
    h().step(6);
    EXPECT_EQ(bar->skipButton->getScale(), 0.0f);
    bar->showSkipButton(true);
    h().step(6);
    EXPECT_EQ(bar->skipButton->getScale(), 1.0f);
}

TEST_F(BarTest, AMapBarHasNoSkipOrDoneToActOn) {
    start();
    Stage* stage = Stage::open(h(), {.levelBar = false});
    ORB_CommonTopToolBarLayer* bar = stage->bar;
    EXPECT_EQ(bar->skipButton, nullptr);
    EXPECT_EQ(bar->doneButton, nullptr);
    // Both calls have to cope with the missing buttons, and the second must still reach the ones a
    // map bar does have.
    bar->showSkipButton(false);
    bar->setAllButtonTouchEnable(false);
    EXPECT_FALSE(bar->addCoinsButton->isEnabled());
    EXPECT_EQ(h().find("skip1.png"), nullptr);
}

TEST_F(BarTest, PlusButtonsOpenTheCoinPacksAndTheFreeGems) {
    start();
    ORB_CommonTopToolBarLayer* bar = Stage::open(h())->bar;
    h().tap(h().centerOf(bar->addCoinsButton));
    Node* packs = economytest::onScene("YL_PurchaseCoinsLayer");
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->getZOrder(), 110);
    h().step(20);
    ASSERT_TRUE(h().tapPicture("x1.png"));
    h().step();
    EXPECT_EQ(economytest::onScene("YL_PurchaseCoinsLayer"), nullptr);

    h().tap(h().centerOf(bar->addGemsButton));
    EXPECT_NE(economytest::onScene("YL_PurchaseGemsLayer"), nullptr);
}

TEST_F(BarTest, StaysInsideTheWindowOnTallAndSquareSurfaces) {
    for (auto [w, hgt] : {std::pair{480, 800}, std::pair{768, 1024}}) {
        for (bool levelBar : {true, false}) {
            offscreen::Options size;
            size.width = w;
            size.height = hgt;
            start(size);
            Stage::open(h(), {.levelBar = levelBar});
            for (const char* picture : {"dajinbi.png", "gem1.png", "jia1.png"}) {
                // One picture can appear more than once, as the plus does for coins and gems, so
                // every match is measured.
                for (Node* n : h().findAll(picture)) {
                    Rect box = h().boxOf(n);
                    Size win = h().windowSize();
                    EXPECT_GE(box.minX(), -0.5f) << picture << " at " << w << "x" << hgt;
                    EXPECT_LE(box.maxX(), win.width + 0.5f) << picture << " at " << w << "x" << hgt;
                    EXPECT_LE(box.maxY(), win.height + 0.5f) << picture;
                }
            }
            // Each round starts a new game within one test, so the old one is taken down by hand.
            // The framework calls this once more after the last round, so it has to bear being
            // called twice.
            TearDown();
        }
    }
}

}  // namespace
