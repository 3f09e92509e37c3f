// The doodle over the show screen on three window shapes: where each screen puts
// the family's picture, the room filling the doodle down to the bottom edge, and
// a stroke drawn on the mother coming home on the same spot of her.
#include <algorithm>
#include <string>

#include "DoodleFixture.h"
#include "app/SceneTable.h"
#include "doodle/DrawTopBar.h"
#include "levels/show/ORB_DisplayScene.h"

using namespace doodletest;
using namespace ZembraDraw;

namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{480, 800}, {1080, 2400}, {768, 1024}};

class ShapesTest : public offscreen::GameTest {
protected:
    Rgba pixelAt(const std::vector<uint8_t>& px, Vec2 p) {
        const int w = h().options().width, hgt = h().options().height;
        const float k = float(w) / h().windowSize().width;
        const int x = int(p.x * k), y = hgt - 1 - int(p.y * k);
        if (x < 0 || y < 0 || x >= w || y >= hgt) return {};
        const uint8_t* q = &px[(std::size_t(y) * w + x) * 4];
        return {q[0], q[1], q[2], q[3]};
    }
    DrawScene* doodle() const {
        for (Node* n : Director::get()->getRunningScene()->getChildren())
            if (auto* d = dynamic_cast<DrawScene*>(n)) return d;
        return nullptr;
    }
    // Rows of the bottom tenth of the screen that are mostly black.
    int blackRowsAtTheBottom() {
        const std::vector<uint8_t> screen = h().pixels();
        const int w = h().options().width, hgt = h().options().height;
        int rows = 0;
        for (int y = hgt - hgt / 10; y < hgt; y += 7) {
            int dark = 0;
            for (int x = 0; x < w; ++x) {
                const uint8_t* q = &screen[(std::size_t(y) * w + x) * 4];
                dark += q[0] + q[1] + q[2] < 30;
            }
            rows += dark >= w / 20;
        }
        return rows;
    }
};

TEST_F(ShapesTest, EachScreenPlacesThePictureAndAStrokeOnTheMotherComesHomeOnHer) {
    for (Shape shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        start(offscreen::sized(shape.width, shape.height));
        ASSERT_EQ(app::openSceneByName("show"), "");
        h().step(2);
        ORB_DisplayScene* show = nullptr;
        for (Node* n : Director::get()->getRunningScene()->getChildren())
            if (auto* s = dynamic_cast<ORB_DisplayScene*>(n)) show = s;
        ASSERT_NE(show, nullptr);
        // The window is 320 points wide; the show screen stands the 320x480
        // picture on the bottom edge at the scale that fits it in.
        const float H = h().windowSize().height, fit = std::min(1.0f, H / 480);
        Node* content = show->getContentNode();
        EXPECT_NEAR(h().boxOf(content).size.height, 480 * fit, 0.01f);
        EXPECT_NEAR(h().boxOf(content).minY(), 0, 0.01f);
        Node* face = h().find("mum_face1_1.png");
        ASSERT_NE(face, nullptr);
        const Vec2 onHer = face->convertToNodeSpace(h().centerOf(face) + Vec2{0, -60});

        ASSERT_TRUE(h().tapPicture("ui_draw_button1.png"));
        h().step(2);
        ASSERT_NE(doodle(), nullptr);
        // In the doodle the picture keeps its own size, centred on a canvas that
        // rises from the bottom edge and leaves out the top bar's 57 points.
        EXPECT_EQ(h().boxOf(content).size, (Size{320, 480}));
        EXPECT_NEAR(h().centerOf(content).x, 160, 0.01f);
        EXPECT_NEAR(h().centerOf(content).y, (H - 57) / 2, 0.01f);
        const Rect canvas = h().boxOf(doodle()->getDrawPenCanvas());
        EXPECT_EQ(canvas.size, (Size{320, float(int(H - 57))}));
        EXPECT_NEAR(canvas.minX(), 0, 0.5f);
        EXPECT_NEAR(canvas.minY(), 0, 0.5f);
        EXPECT_EQ(blackRowsAtTheBottom(), 0);

        const Vec2 drawn = face->convertToWorldSpace(onHer);
        h().tap(drawn);
        EXPECT_TRUE(near(pixelAt(h().pixels(), drawn), {196, 0, 0}, 40)) << drawn.x << "," << drawn.y;
        h().tap(h().centerOf(doodle()->getDrawTopBar()->getBackButton()));
        h().step(2);
        ASSERT_EQ(doodle(), nullptr);
        const Vec2 home = face->convertToWorldSpace(onHer);
        EXPECT_TRUE(near(pixelAt(h().pixels(), home), {196, 0, 0}, 40)) << home.x << "," << home.y;
        TearDown();
    }
}

}  // namespace
