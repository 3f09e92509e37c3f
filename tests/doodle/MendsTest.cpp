// Faults that the doodle must not have: a second hand-back, a canvas that keeps
// listening after it left, a spinning indicator after a failed set-up, a chalk
// that never ends its line, and a grid index that selects a cell outside it.
#include "DoodleFixture.h"
#include "doodle/DrawListLayers.h"
#include "engine/input/Touch.h"

using namespace doodletest;
using namespace ZembraDraw;

namespace {

class MendsTest : public DoodleTest {};

TEST_F(MendsTest, BackPressedTwiceHandsTheDoodleBackAndPopsOnce) {
    Node* backButton = doodle()->getDrawTopBar()->getBackButton();
    Vec2 at = h().centerOf(backButton);
    h().down(0, at);
    h().step(1);
    h().up(0, at);
    h().keyBack();  // in the same frame, before the pop takes effect
    h().step(3);
    EXPECT_EQ(host->finishes, 1);
    EXPECT_EQ(Director::get()->sceneStackDepth(), 1u);
    EXPECT_EQ(h().javaCalls("showAD"), (std::vector<std::string>{"false", "true", "false"}));
}

TEST_F(MendsTest, TheCanvasLeavesTheTouchDispatcherWithTheScene) {
    Ref<DrawPenCanvas> kept(canvas());
    auto* touches = Director::get()->getTouchDispatcher();
    EXPECT_TRUE(touches->hasDelegate(static_cast<StandardTouchDelegate*>(kept.get())));
    back();
    EXPECT_FALSE(touches->hasDelegate(static_cast<StandardTouchDelegate*>(kept.get())));
    h().drag({40, 200}, {280, 200}, 6);
    EXPECT_EQ(TexturePixels(kept->getRenderTexture()).at({160, 200}).a, 0);
}

TEST_F(MendsTest, AChalkOfAnySizeLaysItsLineAndEnds) {
    ChalkPen* chalk = ChalkPen::create();
    chalk->setColor({255, 0, 0});
    chalk->setScale(0.05f);  // the dab is far narrower than the step rule allows
    canvas()->setBrush(chalk);
    canvas()->getRenderTexture()->begin();
    canvas()->drawLine({20, 100}, {60, 100}, canvas()->getBrushSprite1(), 0, true);
    canvas()->getRenderTexture()->end();
    canvas()->touchMovedAtPoint({20, 60}, {60, 60});
    TexturePixels px = canvasPixels();
    int lit = 0;
    for (float x = 20; x < 60; x += 0.5f) lit += px.at({x, 60}).a > 0;
    EXPECT_GT(lit, 20) << "one dab a point at least";
}

TEST_F(MendsTest, AnIndexOutsideAGridSelectsNothing) {
    DrawPensListLayer* colours = DrawPensListLayer::create(250, 210);
    ASSERT_EQ(colours->getAllButtons().size(), 24u);
    colours->setSelectedIndex(5);
    for (int outside : {24, -1, 10086}) {
        colours->setSelectedIndex(outside);
        for (ControlButton* b : colours->getAllButtons()) EXPECT_TRUE(b->isEnabled()) << outside;
    }
    DrawStampsListLayer* stamps = DrawStampsListLayer::create(260, 280);
    for (ControlButton* b : stamps->getAllButtons()) EXPECT_TRUE(b->isEnabled());  // nothing chosen yet
    stamps->setSelectedIndex(99);
    for (ControlButton* b : stamps->getAllButtons()) EXPECT_TRUE(b->isEnabled());
}

TEST(FailedSetUp, HidesTheLoadingIndicatorAgain) {
    // A window too flat to hold a canvas under the top bar.
    offscreen::Options flat;
    flat.width = 960;
    flat.height = 90;
    offscreen::Harness harness(flat);
    ASSERT_TRUE(harness.launch());
    EXPECT_EQ(DrawScene::create(nullptr), nullptr);
    EXPECT_EQ(harness.javaCalls("showLoadingIndicator").size(), 1u);
    EXPECT_EQ(harness.javaCalls("hideLoadingIndicator").size(), 1u);
}

}  // namespace
