// The dialogs on the three window shapes: the panel stands on the window's
// middle and its dim covers the whole window.
#include "GameTest.h"
#include "app/SceneTable.h"
#include "engine/node/Layer.h"

using namespace engine;

namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{480, 800}, {1080, 2400}, {768, 1024}};

class WindowShapesTest : public offscreen::GameTest {};

TEST_F(WindowShapesTest, TheTipNoticeStandsOnTheMiddleOverAWindowWideDim) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        start(offscreen::sized(s.width, s.height));
        EXPECT_EQ(app::openSceneByName("tip:1"), "");
        h().step(60);
        const Size win = h().windowSize();
        Node* panel = h().find("jbbz_jinbibuzubar.png");
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(h().centerOf(panel).x, win.width / 2, 0.5f);
        EXPECT_NEAR(h().centerOf(panel).y, win.height / 2, 0.5f);
        const Rect dim = h().boxOf(panel->getParent()->getChildren().front());
        ASSERT_NE(dynamic_cast<LayerColor*>(panel->getParent()->getChildren().front()), nullptr);
        EXPECT_LE(dim.minX(), 0.5f);
        EXPECT_LE(dim.minY(), 0.5f);
        EXPECT_GE(dim.maxX(), win.width - 0.5f);
        EXPECT_GE(dim.maxY(), win.height - 0.5f);
    }
}

}  // namespace
