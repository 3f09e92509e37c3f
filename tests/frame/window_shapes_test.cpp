// The dialogs on the three window shapes: a dialog hangs from the window's top
// edge at the fit scale, over a dim as wide as the design; the tool book opens
// on the bottom of the level's top-left layer. The title's ground strip and the
// tip screen's banner end where the window does, or fade out before it.
#include "GameTest.h"
#include "app/SceneTable.h"
#include "common/EdgeSteps.h"
#include "engine/node/Layer.h"

using namespace engine;

namespace {

class WindowShapesTest : public offscreen::GameTest {};

void expectBox(const Rect& box, Rect want) {
    EXPECT_NEAR(box.minX(), want.minX(), 0.01f);
    EXPECT_NEAR(box.minY(), want.minY(), 0.01f);
    EXPECT_NEAR(box.size.width, want.size.width, 0.01f);
    EXPECT_NEAR(box.size.height, want.size.height, 0.01f);
}

LayerColor* dimBeside(Node* n) {
    for (Node* c : n->getParent()->getChildren())
        if (auto* dim = dynamic_cast<LayerColor*>(c)) return dim;
    return nullptr;
}

TEST_F(WindowShapesTest, TheTipNoticeHangsFromTheTopEdgeOverADesignWideDim) {
    struct Case {
        int width, height;
        Vec2 panel;  // its centre in the window
        Rect dim;
    };
    // 320 points wide; the window 533.33, 711.11 and 426.67 high, at fit scale 1, 1 and 0.889.
    const Case cases[] = {
        {480, 800, {160, 293.33f}, {0, 0, 320, 533.33f}},
        {1080, 2400, {160, 471.11f}, {0, 0, 320, 711.11f}},
        {768, 1024, {160, 213.33f}, {17.78f, 47.41f, 284.44f, 379.26f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        start(offscreen::sized(c.width, c.height));
        EXPECT_EQ(app::openSceneByName("tip:1"), "");
        h().step(60);
        Node* panel = h().find("jbbz_jinbibuzubar.png");
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(h().centerOf(panel).x, c.panel.x, 0.01f);
        EXPECT_NEAR(h().centerOf(panel).y, c.panel.y, 0.01f);
        LayerColor* dim = dimBeside(panel);
        ASSERT_NE(dim, nullptr);
        expectBox(h().boxOf(dim), c.dim);
        TearDown();
    }
}

TEST_F(WindowShapesTest, TheOpenBookIsFullSizeOnTheBottomOfTheTopLeftLayer) {
    struct Case {
        int width, height;
        Rect page, dim;
    };
    // The page is 320 x 400; the top-left layer stands at y 231.11 on the tall
    // window and at 0, scaled 0.889, on the square one.
    const Case cases[] = {
        {1080, 2400, {0, 231.11f, 320, 400}, {0, 0, 320, 711.11f}},
        {768, 1024, {0, 0, 284.44f, 355.56f}, {0, 47.41f, 284.44f, 379.26f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        start(offscreen::sized(c.width, c.height));
        EXPECT_EQ(app::openSceneByName("level:3"), "");
        h().step(30);
        ASSERT_TRUE(h().tapPicture("td_book1.png"));
        h().step(30);
        Node* page = h().find("td_book.png");
        ASSERT_NE(page, nullptr);
        expectBox(h().boxOf(page), c.page);
        LayerColor* dim = dimBeside(page);
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(dim->getOpacity(), 150);
        expectBox(h().boxOf(dim), c.dim);
        TearDown();
    }
}

// The ground strip stands unscaled on the middle-bottom layer: it is drawn wide
// enough to reach both side edges of any of the three windows.
TEST_F(WindowShapesTest, TheTitlesGroundStripReachesBothSideEdges) {
    struct Shape {
        int width, height;
    };
    for (Shape s : {Shape{480, 800}, Shape{1080, 2400}, Shape{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        start(offscreen::sized(s.width, s.height));
        EXPECT_EQ(app::openSceneByName("title"), "");
        h().step(2);
        Node* ground = h().find("r1.png");
        ASSERT_NE(ground, nullptr);
        EXPECT_LE(h().boxOf(ground).minX(), 0);
        EXPECT_GE(h().boxOf(ground).maxX(), h().windowSize().width);
        TearDown();
    }
}

// On 768x1024 the banner is 0.889 of the window wide, from pixel 43 to 725: its
// ends fade into the wall, so the top rows, where no button covers them, show
// no step there.
TEST_F(WindowShapesTest, TheTipBannersEndsMeltIntoTheWallOnASquarerWindow) {
    start(offscreen::sized(768, 1024));
    EXPECT_EQ(app::openSceneByName("tip:1"), "");
    h().step(60);
    ASSERT_TRUE(h().tapPicture("jbbz_ok1.png"));
    h().step(60);
    Node* banner = h().find("ui_tsjm_bb.png");
    ASSERT_NE(banner, nullptr);
    const std::vector<std::uint8_t> px = h().pixels();
    for (int edge : {43, 725}) {
        SCOPED_TRACE(edge);
        EXPECT_LE(offscreen::stepAcross(px, 768, edge, 0, 3), 8);
    }
}

}  // namespace
