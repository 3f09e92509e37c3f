// The mini-games on the three window shapes: the sea spans the window, the
// heads-up stays on its bar, and the hub's grid and the game's panels stand in
// the window's middle.
#include <algorithm>
#include <cmath>

#include "app/SceneTable.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{480, 800}, {1080, 2400}, {768, 1024}};

class WindowShapesTest : public MiniGameTest {
protected:
    Size open(Shape s, const char* scene) {
        launch(s.width, s.height);
        EXPECT_EQ(app::openSceneByName(scene), "");
        h().step(2);
        return h().windowSize();
    }
    Rect box(const std::string& picture) {
        Node* n = h().find(picture);
        EXPECT_NE(n, nullptr) << picture;
        return n ? h().boxOf(n) : Rect{};
    }
    // Near the middle: within a share of the window's height.
    static void nearMiddle(float y, Size win, float share = 0.1f) {
        EXPECT_LT(std::fabs(y - win.height / 2), share * win.height);
    }
};

TEST_F(WindowShapesTest, TheSeaAndTheSkyReachBothSideEdges) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        const Size win = open(s, "fishing");
        for (const char* picture : {"MiniGames/Fishing/sea.png", "MiniGames/Fishing/bg.png"}) {
            const Rect b = box(picture);
            EXPECT_LE(b.minX(), 0.5f) << picture;
            EXPECT_GE(b.maxX(), win.width - 0.5f) << picture;
        }
    }
}

TEST_F(WindowShapesTest, TheBreakoutDigitsStayOnTheBarAboveTheTopRail) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        open(s, "breakout");
        const Rect bar = box(ui("gamebar1.png"));
        float railTop = 0;
        for (Node* rail : h().findAll("MiniGames/BreakOut/tiao.png"))
            if (h().boxOf(rail).size.width > h().boxOf(rail).size.height)
                railTop = std::max(railTop, h().boxOf(rail).maxY());
        const std::vector<Node*> digits = h().findAll(ui("time_0.png"));
        ASSERT_FALSE(digits.empty());
        for (Node* d : digits) {
            EXPECT_GE(h().boxOf(d).minY(), railTop);
            EXPECT_LE(h().boxOf(d).maxY(), bar.maxY());
        }
    }
}

TEST_F(WindowShapesTest, TheHubGridAndThePausePanelStandInTheMiddle) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        Size win = open(s, "hub");
        h().step(2);
        float top = 0, bottom = win.height;
        for (Node* cell : h().findAll(ui("gbar1.png"))) {
            top = std::max(top, h().boxOf(cell).maxY());
            bottom = std::min(bottom, h().boxOf(cell).minY());
        }
        if (s.width != 768) nearMiddle((top + bottom) / 2, win);  // the squarer window scrolls instead

        win = open(s, "cards");
        h().step(240);
        ASSERT_TRUE(tapUI("pause1.png"));
        h().step(60);
        const Rect panel = box(ui("pbar.png"));
        EXPECT_NEAR(panel.midX(), win.width / 2, 0.5f);
        EXPECT_NEAR(panel.midY(), win.height / 2, 0.5f);
    }
}

TEST_F(WindowShapesTest, TheGameOverPanelStandsInTheMiddleUnderTheBar) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        launch(s.width, s.height);
        const Size win = h().windowSize();
        openHubFromTitle();
        startTapGameFromHub();
        h().step((TapGame::kSeconds + 2) * 60);
        const Rect panel = box(ui("newpannel.png"));
        const Rect bar = box(ui("gamebar1.png"));
        nearMiddle(panel.midY(), win, 0.15f);  // the middle of the room under the bar
        EXPECT_LE(panel.maxY(), bar.minY() + 0.6f * bar.size.height);
        EXPECT_GE(panel.minY(), 0);
    }
}

}  // namespace
}  // namespace mgtest
