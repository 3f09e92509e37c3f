// The check-up room on the three window shapes: the room stands on the window's
// middle, the desk spans it, what waits off stage is out of sight, and the final
// tool book opens full size on the bottom of the top-left layer.
#include <iterator>

#include "app/SceneTable.h"
#include "care_play.h"

using namespace engine;

namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{480, 800}, {1080, 2400}, {768, 1024}};

class WindowShapesTest : public offscreen::GameTest {
protected:
    Size open(Shape s) {
        start(offscreen::sized(s.width, s.height));
        caretest::setPurse(0, 0);
        EXPECT_EQ(app::openSceneByName("level:1"), "");
        h().step(240);
        return h().windowSize();
    }
    Rect box(const char* picture) {
        Node* n = h().find(picture);
        EXPECT_NE(n, nullptr) << picture;
        return n ? h().boxOf(n) : Rect{};
    }
    static bool apart(Rect a, Rect b) {
        return a.maxX() <= b.minX() || b.maxX() <= a.minX() || a.maxY() <= b.minY() || b.maxY() <= a.minY();
    }
};

TEST_F(WindowShapesTest, TheRoomStandsOnTheMiddleAndWhatWaitsIsOutOfSight) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        const Size win = open(s);
        const Rect window{0, 0, win.width, win.height};
        EXPECT_NEAR(box("mum_body_1.png").midX(), win.width / 2, 0.5f);
        const Rect desk = box("zhuozi.png");
        EXPECT_LE(desk.minX(), 0.5f);
        EXPECT_GE(desk.maxX(), win.width - 0.5f);
        // The desk's second page and the music player wait beside the window.
        for (const char* picture :
             {"zgyf_seiss1.png", "zgyf_erji1.png", "zgyf_dianfshan1.png", "zgyf_MP3_1.png"})
            EXPECT_TRUE(apart(box(picture), window)) << picture;
    }
}

TEST_F(WindowShapesTest, TheFinalBookOpensFullSizeOnTheBottomOfTheTopLeftLayer) {
    // The 320 x 400 page; the top-left layer stands at y 53.33 and 231.11 on the
    // phones and at 0, scaled 0.889, on the square window.
    const Rect pages[] = {{0, 53.33f, 320, 400}, {0, 231.11f, 320, 400}, {0, 0, 284.44f, 355.56f}};
    for (std::size_t i = 0; i < std::size(kShapes); ++i) {
        const Shape s = kShapes[i];
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        open(s);
        ASSERT_TRUE(h().tapPicture("skip1.png"));
        h().step(60);
        ASSERT_TRUE(h().tapPicture("cong_ok1.png"));
        h().step(300);
        const Rect book = box("td_book.png");
        EXPECT_NEAR(book.minX(), pages[i].minX(), 0.01f);
        EXPECT_NEAR(book.minY(), pages[i].minY(), 0.01f);
        EXPECT_NEAR(book.size.width, pages[i].size.width, 0.01f);
        EXPECT_NEAR(book.size.height, pages[i].size.height, 0.01f);
        EXPECT_NE(h().find("exit1.png"), nullptr);
    }
}

}  // namespace
