// The rooms on the window shapes: the check-up room stands on the window's
// middle with its desk and its second page measured in the window's points, and
// the final tool book opens full size on the bottom of the top-left layer; the
// other rooms, the dressing room and the show screen stand on the corners their
// layers are pinned to, the delivery and baby-care rooms' trays and the delivery
// room's sheet are drawn out to the window's sides, and the delivery room's dim
// and the baby-care room's ad strip measure the window too. The ultrasound's scan
// bands fade out at their sides.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "care_play.h"
#include "common/EdgeSteps.h"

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

// The check-up room's desk and the page it turns measure the window in points
// but are drawn at the room's scale: on a tablet (0.8889, the room from x 17.78)
// the desk spans 284.44 points on the middle, the second page waits 320 room
// units right of its places and the music player ends at the room's left edge.
TEST_F(WindowShapesTest, TheRoomStandsOnTheMiddleWithItsDeskAndItsSecondPage) {
    const struct {
        Shape shape;
        float deskLeft, deskRight, fanMid, playerRight;
    } cases[] = {
        {{480, 800}, 0, 320, 592, 0},
        {{1080, 2400}, 0, 320, 592, 0},
        {{768, 1024}, 17.78f, 302.22f, 544.0f, 17.78f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape.width << "x" << c.shape.height);
        const Size win = open(c.shape);
        const Rect window{0, 0, win.width, win.height};
        EXPECT_NEAR(box("mum_body_1.png").midX(), win.width / 2, 0.5f);
        const Rect desk = box("zhuozi.png");
        EXPECT_NEAR(desk.minX(), c.deskLeft, 0.01f);
        EXPECT_NEAR(desk.maxX(), c.deskRight, 0.01f);
        EXPECT_NEAR(box("zgyf_dianfshan1.png").midX(), c.fanMid, 0.01f);
        EXPECT_NEAR(box("zgyf_MP3_1.png").maxX(), c.playerRight, 0.01f);
        for (const char* picture : {"zgyf_erji1.png", "zgyf_dianfshan1.png"})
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

// On a tablet the window is 320 x 426.67 points and the 320 x 480 rooms are drawn
// at 426.67 / 480 = 0.8889: a room pinned to the bottom's left end spans x 0 to
// 284.44, its middle at 142.22; on the middle of the bottom edge its middle is the
// window's, 160; on the right end it begins at 35.56, its middle at 177.78.
TEST_F(WindowShapesTest, OnATabletEachRoomStandsOnTheCornerItsLayersArePinnedTo) {
    const struct {
        const char* scene;
        const char* picture;
        float midX;
    } rooms[] = {
        {"level:1", "mum_body_1.png", 160},     {"level:1", "zhuozi.png", 160},
        {"level:2", "mum_body_1.png", 142.22f}, {"level:3", "baoyiliaobeij1.png", 142.22f},
        {"level:3", "shoushu2.png", 142.22f},   {"level:4", "yugang.png", 142.22f},
        {"level:4", "shoushu2.png", 142.22f},   {"level:5", "yiner.png", 142.22f},
        {"level:5", "yiner_2.png", 142.22f},    {"level:5", "shoushu2.png", 142.22f},
        {"level:6", "mum_body_2.png", 142.22f}, {"show", "mum_body_2.png", 177.78f},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(testing::Message() << room.scene << " " << room.picture);
        start(offscreen::sized(768, 1024));
        caretest::setPurse(0, 0);
        ASSERT_EQ(app::openSceneByName(room.scene), "");
        h().step(2);
        EXPECT_NEAR(box(room.picture).midX(), room.midX, 0.01f);
        TearDown();
    }
}

TEST_F(WindowShapesTest, TheDeliveryRoomsSheetKeepsItsOwnWidth) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        start(offscreen::sized(s.width, s.height));
        ASSERT_EQ(app::openSceneByName("level:2"), "");
        h().step(2);
        Node* sheet = h().find("bz.png");
        ASSERT_NE(sheet, nullptr);
        const float fit = std::min(1.0f, h().windowSize().height / 480);
        EXPECT_NEAR(box("bz.png").size.width, sheet->getContentSize().width * fit, 0.01f);
        TearDown();
    }
}

// The delivery and baby-care rooms stand on the window's left, so on a tablet
// their trays stop short of its right side: the pictures behind them carry the
// tray's band on to both sides, the delivery room's sheet spans the window, and
// the tools that wait to slide in draw nothing inside it.
TEST_F(WindowShapesTest, TheTrayAndTheSheetRunToTheWindowsSidesAndWaitingToolsStayOutOfIt) {
    for (Shape s : kShapes) {
        for (const char* scene : {"level:2", "level:5"}) {
            SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " " << scene);
            start(offscreen::sized(s.width, s.height));
            ASSERT_EQ(app::openSceneByName(scene), "");
            h().step(2);
            const Size win = h().windowSize();
            if (std::string(scene) == "level:2") {
                EXPECT_TRUE(caretest::drawnAcrossWindow(h().find("bz.png"), "bz.png", win));
            }
            for (Node* n : h().nodes()) {
                NodeInfo info;
                n->inspect(info);
                if (n->className() == std::string("WVTouchableSprite") && n->isVisibleOnStage() &&
                    h().boxOf(n).midX() > win.width) {
                    const auto drawn = caretest::drawnColumns(n, info.picture.c_str());
                    ASSERT_TRUE(drawn) << info.picture;
                    EXPECT_GE(drawn->first, win.width) << info.picture;
                }
            }

            // The tray's body, below its rim, in the window's first and last columns.
            const Rect tray = box("shoushu2.png");
            const std::vector<uint8_t> px = h().pixels();
            const float k = float(s.width) / win.width;
            for (int column : {0, s.width - 1})
                for (float row = 50; row <= 178; row += 16) {
                    const float y = tray.maxY() - tray.size.height * row / 180;
                    if (y < 0.5f) continue;
                    const std::size_t i = (std::size_t(s.height - 1 - int(y * k)) * s.width + column) * 4;
                    SCOPED_TRACE(testing::Message() << "column " << column << " at y " << y);
                    EXPECT_GT(px[i + 1], 180);
                    EXPECT_GT(int(px[i + 1]), int(px[i]) + 20);  // green-blue, not the floor
                    EXPECT_GT(px[i + 2], 150);
                }
            TearDown();
        }
    }
}

// The delivery room's dim and the baby-care room's ad strip take the window's
// size in points as their size in the room's units: on the phones, where the
// rooms are drawn at 1, they cover the window (320 x 533.33 and 320 x 711.11);
// on a tablet, at 0.8889, they are 284.44 x 379.26 and 284.44 wide from x 0.
TEST_F(WindowShapesTest, TheDimAndTheAdStripTakeTheWindowsSizeInTheRoomsUnits) {
    const struct {
        Shape shape;
        Size dim;
        float strip;
    } cases[] = {
        {{480, 800}, {320, 533.33f}, 320},
        {{1080, 2400}, {320, 711.11f}, 320},
        {{768, 1024}, {284.44f, 379.26f}, 284.44f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape.width << "x" << c.shape.height);
        start(offscreen::sized(c.shape.width, c.shape.height));
        ASSERT_EQ(app::openSceneByName("level:2"), "");
        h().step(2);
        const Rect dim = box("black.png");
        EXPECT_NEAR(dim.minX(), 0, 0.01f);
        EXPECT_NEAR(dim.minY(), 0, 0.01f);
        EXPECT_NEAR(dim.size.width, c.dim.width, 0.01f);
        EXPECT_NEAR(dim.size.height, c.dim.height, 0.01f);
        TearDown();

        start(offscreen::sized(c.shape.width, c.shape.height));
        ASSERT_EQ(app::openSceneByName("level:5"), "");
        h().step(2);
        // The strip itself, not the copies that repeat it out to the window's sides.
        const std::vector<Node*> strips = h().findAll("ui_ad.png");
        const auto own = std::find_if(strips.begin(), strips.end(), [&](Node* n) {
            return std::find(strips.begin(), strips.end(), n->getParent()) == strips.end();
        });
        ASSERT_NE(own, strips.end());
        const Rect strip = h().boxOf(*own);
        EXPECT_NEAR(strip.minX(), 0, 0.01f);
        EXPECT_NEAR(strip.size.width, c.strip, 0.01f);
        TearDown();
    }
}

// The ad strip is laid side by side out to the window's sides, so its string
// leaves its right edge at the height at which it enters its left.
TEST_F(WindowShapesTest, TheAdStripsStringJoinsTheCopiesBesideIt) {
    start(offscreen::sized(768, 1024));
    Ref<Image> image = new Image();
    image->release();
    ASSERT_TRUE(image->initWithFile(FileUtils::get()->fullPathForFilename("ui_ad.png")));
    const int w = image->width();
    auto inked = [&](int x) {
        std::vector<int> rows;
        for (int y = 0; y < image->height(); ++y)
            if (image->pixels()[(std::size_t(y) * w + x) * 4 + 3] > 128) rows.push_back(y);
        return rows;
    };
    const std::vector<int> left = inked(0), right = inked(w - 1);
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    EXPECT_LE(std::abs(left.front() - right.front()), 1);
    EXPECT_LE(std::abs(left.back() - right.back()), 1);
}

// The buttons and the counters' bars stand where their layouts put them, partly
// past the window's sides; their pictures keep what is drawn inside it.
TEST_F(WindowShapesTest, TheTopBarsButtonsAndCountersAreDrawnInsideTheWindow) {
    // Each shown picture, and the one it turns into while it is pressed.
    const struct {
        const char* scene;
        const char* picture;
        const char* pressedPicture;
    } shown[] = {
        {"level:3", "skip1.png", "skip1.png"},
        {"level:3", "bar.png", "bar.png"},
        {"level:6", "done1.png", "done2.png"},
        {"level:6", "bar.png", "bar.png"},
    };
    for (Shape s : kShapes) {
        for (const auto& p : shown) {
            SCOPED_TRACE(testing::Message()
                         << s.width << "x" << s.height << " " << p.scene << " " << p.picture);
            start(offscreen::sized(s.width, s.height));
            ASSERT_EQ(app::openSceneByName(p.scene), "");
            h().step(2);
            ASSERT_FALSE(h().findAll(p.picture).empty());
            for (Node* n : h().findAll(p.picture))
                for (const char* picture : {p.picture, p.pressedPicture})
                    EXPECT_TRUE(caretest::drawnInsideWindow(n, picture, h().windowSize())) << picture;
        }
    }
}

// The scan bands are stretched over the design's width, pixels 43 to 725 of a
// 768x1024 window, and sweep down the whole screen: their sides fade into the
// scan around them, so no row steps there. The rows left out are the ad strip's,
// those where the fan's rim crosses those columns and the corner marks'.
TEST_F(WindowShapesTest, TheUltrasoundsScanBandsFadeIntoTheScanAtTheirSides) {
    start(offscreen::sized(768, 1024));
    EXPECT_EQ(app::openSceneByName("ultrasound"), "");
    for (int frame = 0; frame < 30; frame += 6) {
        h().step(6);
        const std::vector<std::uint8_t> px = h().pixels();
        for (int edge : {43, 725})
            for (auto [top, bottom] : {std::pair{120, 315}, std::pair{355, 1000}}) {
                SCOPED_TRACE(testing::Message() << "frame " << frame << ", x " << edge << ", rows " << top);
                EXPECT_LE(offscreen::stepAcross(px, 768, edge, top, bottom), 4);
            }
    }
}

}  // namespace
