// The end of a level: balloons, congratulations, the final tool book and back
// to the level, in the order a level chains them.
#include "dialog_stage.h"
#include "engine/ui/MenuItemSprite.h"

using namespace engine;
using economytest::onScene;
using economytest::Stage;

namespace {

// Follows the end chain link by link over a Stage, whose calls list records the order in which the
// delegates were told.
class EndTest : public offscreen::GameTest {
protected:
    // Takes the pending events away as it searches, whether or not it finds the name. A second
    // call sees only newer sounds, so two effects from one moment cannot be asked for one after
    // the other.
    bool heardEffect(const std::string& name) {
        for (auto& e : h().takeEvents())
            if (e.kind == offscreen::Event::Kind::Effect && e.name == name) return true;
        return false;
    }
};

TEST_F(EndTest, BalloonsThenCongratulationsThenTheFinalBookThenTheLevel) {
    start();
    Stage* s = Stage::open(h());
    // Marks the first tool as used. Its 10 coins from Setup are what the purse must hold once the
    // book is left at the end.
    s->book->setHavedUsedToolItemIndex(0);
    h().takeEvents();

    auto* balloons = YL_CheerfulBalloon::create();
    balloons->setCheerfulBalloonDelegate(s);
    s->addChild(balloons, 160);
    EXPECT_TRUE(heardEffect("cheer.mp3"));
    h().step(30);
    // While they fly the level is dead to touches, its bar too.
    h().tap({160, 100});
    h().tap(h().centerOf(s->bar->skipButton));
    EXPECT_EQ(s->touchesReached, 0);
    EXPECT_TRUE(s->calls.empty());
    h().step(66);  // 1.6 s in: the fourth balloon is still rising
    EXPECT_TRUE(s->calls.empty());
    // 30 + 66 = 96 frames. Three balloons are up and the delegate must not have been told yet;
    // eight frames later the whole flight is over and it has been told once.
    EXPECT_EQ(balloons->getRisenCount(), 3);
    h().step(8);
    EXPECT_EQ(s->calls, std::vector<std::string>{"balloons"});
    EXPECT_TRUE(h().findAll("ui_qiqiu_1.png").empty());
    h().tap({160, 100});
    EXPECT_EQ(s->touchesReached, 1);

    // The finished form: done alone.
    auto* cong = YL_Congratulations::create(false);
    cong->setCongratulationsDelegate(s);
    Director::get()->getRunningScene()->addChild(cong, economy::kCongratulationsZ);
    // The last showAD call is "false" while the congratulations are up and turns to "true" once
    // done is tapped.
    EXPECT_EQ(h().javaCalls("showAD").back(), "false");
    h().step(43);
    EXPECT_EQ(h().javaCalls("loadChartBoost").size(), 1u);
    ASSERT_NE(h().find("cong_cc.png"), nullptr);
    EXPECT_EQ(h().find("x1.png"), nullptr);
    EXPECT_EQ(h().find("cong_ok1.png"), nullptr);
    ASSERT_TRUE(h().tapPicture("cong_done1.png"));
    EXPECT_EQ(s->calls.back(), "ok");
    EXPECT_EQ(h().javaCalls("showAD").back(), "true");

    // The level then opens its book in final mode and leaves through its exit.
    s->book->showDialog(true);
    h().step(25);
    ASSERT_TRUE(h().tapPicture("exit1.png"));
    // Compares the whole list, so a repeated, missing or misplaced call fails, and so does one
    // made with a dialog still on the scene.
    EXPECT_EQ(s->calls, (std::vector<std::string>{"balloons", "ok", "book exit"}));
    EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 10);
}

TEST_F(EndTest, AfterASkipTheCongratulationsOfferOkAndClose) {
    // One fresh game for each button, since either tap removes the dialog.
    for (const char* button : {"cong_ok1.png", "x1.png"}) {
        start();
        Stage* s = Stage::open(h());
        auto* cong = YL_Congratulations::create(true);
        cong->setCongratulationsDelegate(s);
        Director::get()->getRunningScene()->addChild(cong, economy::kCongratulationsZ);
        h().step(20);
        ASSERT_NE(h().find("cong_cc1.png"), nullptr);
        EXPECT_EQ(h().find("cong_done1.png"), nullptr);
        h().takeEvents();
        ASSERT_TRUE(h().tapPicture(button));
        EXPECT_TRUE(heardEffect("sub_button.wav"));
        EXPECT_EQ(s->calls, std::vector<std::string>{std::string(button) == "x1.png" ? "close" : "ok"});
        EXPECT_EQ(onScene("YL_Congratulations"), nullptr);
        TearDown();
    }
}

// With no delegate set, the done button must still take the dialog off the scene, and the tap must
// get by without anyone to tell.
TEST_F(EndTest, WithoutADelegateTheCongratulationsStillGo) {
    start();
    Stage::open(h());
    Director::get()->getRunningScene()->addChild(YL_Congratulations::create(false),
                                                 economy::kCongratulationsZ);
    h().step(20);
    ASSERT_TRUE(h().tapPicture("cong_done1.png"));
    EXPECT_EQ(onScene("YL_Congratulations"), nullptr);
}

}  // namespace
