// A bar progress timer draws the part of its picture that its percentage shows,
// with the picture cut, not squeezed.
#include "engine/node/ProgressTimer.h"
#include "render_Fixture.h"

namespace rendertest {
namespace {

TEST_F(RenderTest, ProgressBarShowsTheCutPartOfItsPicture) {
    // Four colours side by side, shown 40 x 10 points.
    Ref<Texture2D> strip = texture({{kRed, kGreen, kBlue, kWhite}});
    auto* bar = ProgressTimer::create(Sprite::createWithTexture(strip));
    bar->setScale(10);
    bar->setPosition(20, 15);
    bar->setBarChangeRate({1, 0});

    struct Case {
        Vec2 midpoint;
        float percent;
        Color4B quarters[4];
    };
    const Case cases[] = {
        {{0, 0.5f}, 50, {kRed, kGreen, kClear, kClear}},
        {{0, 0.5f}, 100, {kRed, kGreen, kBlue, kWhite}},
        {{1, 0.5f}, 25, {kClear, kClear, kClear, kWhite}},
        {{0.5f, 0.5f}, 50, {kClear, kGreen, kBlue, kClear}},
        {{0, 0.5f}, 0, {kClear, kClear, kClear, kClear}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        bar->setMidpoint(c.midpoint);
        bar->setPercentage(c.percent);
        drawFrame(bar);
        for (int q = 0; q < 4; ++q) EXPECT_TRUE(near(at(5 + 10 * q, 15), c.quarters[q])) << "quarter " << q;
        EXPECT_TRUE(near(at(5, 25), kClear));
    }
}

}  // namespace
}  // namespace rendertest
