// The doodle over the show screen on a tall phone: the borrowed room reaches the
// window's bottom edge, and dots drawn at the bottom and just under the top bar
// come home to the show screen where the finger put them.
#include "DoodleFixture.h"
#include "app/SceneTable.h"
#include "doodle/DrawTopBar.h"

using namespace doodletest;
using namespace ZembraDraw;

namespace {

class TallWindowTest : public offscreen::GameTest {
protected:
    Rgba pixelAt(const std::vector<uint8_t>& px, Vec2 p) {
        const int w = h().options().width, hgt = h().options().height;
        const float k = float(w) / h().windowSize().width;
        const int x = int(p.x * k), y = hgt - 1 - int(p.y * k);
        const uint8_t* q = &px[(std::size_t(y) * w + x) * 4];
        return {q[0], q[1], q[2], q[3]};
    }
    DrawScene* doodle() const {
        for (Node* n : Director::get()->getRunningScene()->getChildren())
            if (auto* d = dynamic_cast<DrawScene*>(n)) return d;
        return nullptr;
    }
};

TEST_F(TallWindowTest, TheRoomFillsTheDoodleToTheBottomAndStrokesComeHomeInPlace) {
    start(offscreen::sized(1080, 2400));
    ASSERT_EQ(app::openSceneByName("show"), "");
    h().step(2);
    ASSERT_TRUE(h().tapPicture("ui_draw_button1.png"));
    h().step(2);
    ASSERT_NE(doodle(), nullptr);

    // No row of the bottom tenth is left black.
    const std::vector<uint8_t> screen = h().pixels();
    const int w = h().options().width, hgt = h().options().height;
    for (int y = hgt - hgt / 10; y < hgt; y += 7) {
        int dark = 0;
        for (int x = 0; x < w; ++x) {
            const uint8_t* q = &screen[(std::size_t(y) * w + x) * 4];
            dark += q[0] + q[1] + q[2] < 30;
        }
        ASSERT_LT(dark, w / 20) << "row " << y << " from the top";
    }

    const float underBar = h().boxOf(doodle()->getDrawTopBar()).origin.y - 6;
    const Vec2 dots[] = {{60, 6}, {160, underBar}};
    for (Vec2 dot : dots) {
        h().tap(dot);
        EXPECT_TRUE(near(pixelAt(h().pixels(), dot), {196, 0, 0}, 40)) << dot.x << "," << dot.y;
    }
    h().tap(h().centerOf(doodle()->getDrawTopBar()->getBackButton()));
    h().step(2);
    ASSERT_EQ(doodle(), nullptr);
    const std::vector<uint8_t> show = h().pixels();
    for (Vec2 dot : dots) EXPECT_TRUE(near(pixelAt(show, dot), {196, 0, 0}, 40)) << dot.x << "," << dot.y;
}

}  // namespace
