// The tip screen played by touch: its pictures, the pop-up that opens by itself,
// the start button that can be pressed once, and back to the map.
#include <algorithm>

#include "engine/app/Director.h"
#include "engine/platform/Store.h"
#include "frame/tip/ORB_SelectLevelTipLayer.h"
#include "map_stage.h"

using namespace engine;
using map_stage::MapTest;
using offscreen::Event;

namespace {

// Opens the tip screen directly for a level, without the map's drive, and plays its pop-up, start
// button and back button by touch. openTip() replaces the running scene, so the game must be
// started first, and the store seeded before that when a test goes on to the level or the map. The
// pop-up opens a frame after the screen and has to be closed with its OK button before the buttons
// beneath are tapped.
class TipTest : public MapTest {
protected:
    void openTip(int level) {
        Director::get()->replaceScene(ORB_SelectLevelTipLayer::scene(level));
        h().step(1);
    }
};

TEST_F(TipTest, EachLevelShowsItsPictureAndTitleUnderThePopUp) {
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        start();
        openTip(level);
        Node* picture = h().find("ui_tsjm_" + std::to_string(level) + ".png");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPosition(), (Vec2{0.5f * 320, 0.42f * 480}))
            << "in the tip layer's design units";
        // Titles are numbered after the six level pictures: level 1 has ui_tsjm_7.png and level 6
        // has ui_tsjm_12.png.
        Node* title = h().find("ui_tsjm_" + std::to_string(level + 6) + ".png");
        ASSERT_NE(title, nullptr);
        h().step(1);
        auto* dialog = running<Node>("YL_tipDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getParent(), Director::get()->getRunningScene());
        EXPECT_EQ(dialog->getZOrder(), 150);
        TearDown();
    }
}

TEST_F(TipTest, StartPressesOnceAndOpensTheLevel) {
    start();
    seed(passed(2, 3));
    openTip(3);
    h().step(2);
    ASSERT_TRUE(h().tapPicture("jbbz_ok1.png"));
    EXPECT_EQ(running<Node>("YL_tipDialog"), nullptr);

    Node* start = h().find("ui_tsjm_qq_3.png");
    ASSERT_NE(start, nullptr);
    h().tap(h().centerOf(start));
    NodeInfo info;
    start->inspect(info);
    EXPECT_EQ(info.enabled, false);
    h().tap(h().centerOf(start));  // a second press changes nothing
    h().step(60);
    EXPECT_FALSE(onTipScreen(3));
    EXPECT_NE(running<Node>("ORB_BabyClinicScene"), nullptr);
    // One scene on the stack means that the level replaced the tip screen; a push, or a second
    // press that opened another scene, would leave more.
    EXPECT_EQ(Director::get()->sceneStackDepth(), 1u);
}

TEST_F(TipTest, BackReturnsToTheMap) {
    start();
    seed(passed(2, 3));
    openTip(3);
    h().step(2);
    ASSERT_TRUE(h().tapPicture("jbbz_ok1.png"));
    // Throws away the sounds made so far, so that the effect found below belongs to the back
    // button.
    h().takeEvents();
    ASSERT_TRUE(h().tapPicture("ui_tsjm_qq_1.png"));
    auto ev = h().takeEvents();
    EXPECT_TRUE(std::any_of(ev.begin(), ev.end(), [](auto& e) {
        return e.kind == Event::Kind::Effect && e.name == "sub_button.wav";
    }));
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(Store::get()->getInt(keys::kLevelIndexCarIn), 3);
    EXPECT_EQ(carAt(), (Vec2{346, 310}));
}

TEST_F(TipTest, ButtonsStayInTheCornersOnTallAndSquareSurfaces) {
    for (auto [w, hgt] : {std::pair{480, 800}, std::pair{768, 1024}}) {
        start({.width = w, .height = hgt, .data = {}, .assets = {}});
        openTip(1);
        Size win = h().windowSize();
        for (const char* picture : {"ui_tsjm_qq_1.png", "ui_tsjm_qq_3.png", "ui_tsjm_7.png"}) {
            Rect box = h().boxOf(h().find(picture));
            EXPECT_GE(box.minX(), -0.5f) << picture;
            EXPECT_LE(box.maxX(), win.width + 0.5f) << picture;
            // The ninth character tells the title, ui_tsjm_7.png, from the two buttons, whose
            // names have a q there. The title may end up to 40 points from the top edge, the
            // buttons only half a point.
            EXPECT_NEAR(box.maxY(), win.height, picture[8] == '7' ? 40 : 0.5f) << picture;
        }
        TearDown();
    }
}

}  // namespace
