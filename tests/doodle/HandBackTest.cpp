// Leaving the doodle: the host gets the picture back with the doodle over it,
// exactly where it was drawn; the next visit goes on with it; round trips,
// the shared screenshot and a lost surface keep every pixel.
#include <algorithm>
#include <optional>

#include "DoodleFixture.h"
#include "kit/Utilities.h"

using namespace doodletest;
using namespace ZembraDraw;

namespace {

// The centre, in window points, of the screen's pixels that are close to a
// colour, below a height (the top bar's pen shows the same red); none when no
// pixel is.
std::optional<Vec2> blobCentre(const std::vector<uint8_t>& px, Size window, int w, int h, Color3B c,
                               float below = 380) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = int((window.height - below) * h / window.height); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* q = &px[(std::size_t(y) * w + x) * 4];
            if (std::abs(q[0] - c.r) < 12 && std::abs(q[1] - c.g) < 12 && std::abs(q[2] - c.b) < 12) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    if (!n) return std::nullopt;
    return Vec2{float(sx / n * window.width / w), float(window.height - sy / n * window.height / h)};
}

class HandBackTest : public DoodleTest {
protected:
    std::optional<Vec2> dotOnScreen(Color3B c) {
        Size win = h().windowSize();
        return blobCentre(h().pixels(), win, h().options().width, h().options().height, c);
    }
    Vec2 pictureCentre() { return h().centerOf(host->picture); }
};

constexpr Color3B kRed{196, 0, 0};

TEST_F(HandBackTest, TheDoodleComesBackOverThePictureWhereItWasDrawn) {
    h().tap({90, 310});
    const std::optional<Vec2> dot = dotOnScreen(kRed);
    ASSERT_TRUE(dot) << "nothing was drawn";
    EXPECT_NEAR(dot->x, 90, 1);
    EXPECT_NEAR(dot->y, 310, 1);
    const Vec2 drawn = *dot - pictureCentre();
    back();
    EXPECT_EQ(host->finishes, 1);
    EXPECT_EQ(Director::get()->sceneStackDepth(), 1u);
    ASSERT_EQ(host->picture->getParent(), host);
    auto* doodleTexture = dynamic_cast<RenderTexture*>(host->doodle.get());
    ASSERT_NE(doodleTexture, nullptr);
    EXPECT_EQ(doodleTexture->getContentSize(), (Size{320, float(int(h().windowSize().height))}));
    const std::optional<Vec2> home = dotOnScreen(kRed);
    ASSERT_TRUE(home) << "the host shows no doodle";
    const Vec2 shown = *home - pictureCentre();
    EXPECT_NEAR(shown.x, drawn.x, 0.35f);
    EXPECT_NEAR(shown.y, drawn.y, 0.35f);

    // The shared screenshot of the host holds the doodle too.
    std::vector<Node*> layers{host};
    ASSERT_TRUE(KXUtilities::saveScreenToFile("screen.png", &layers));
    Ref<Image> shot = new Image();
    shot->release();
    ASSERT_TRUE(shot->initWithFile(KXUtilities::screenshotPath()));
    const std::optional<Vec2> inShot =
        blobCentre(shot->pixels(), h().windowSize(), shot->width(), shot->height(), kRed);
    ASSERT_TRUE(inShot) << "the screenshot holds no doodle";
    EXPECT_NEAR(inShot->x, home->x, 0.5f);
    EXPECT_NEAR(inShot->y, home->y, 0.5f);
}

TEST_F(HandBackTest, ASecondVisitGoesOnWithTheDoodle) {
    h().tap({90, 310});
    TexturePixels first = canvasPixels();
    back();
    open();
    TexturePixels again = canvasPixels();
    EXPECT_EQ(again.raw(), first.raw());
    h().tap({230, 150});
    EXPECT_EQ(canvasPixels().at({230, 150}).a, 255);
    EXPECT_EQ(canvasPixels().at({90, 310}).a, 255);
}

TEST_F(HandBackTest, TenVisitsNeitherShiftBlurNorFadeTheDoodle) {
    // A soft highlighter line and a grainy chalk one show any drift at once.
    h().drag({40, 300}, {280, 330}, 10);
    doodle()->penType = 1;
    doodle()->loadBursh();
    h().drag({40, 250}, {280, 220}, 10);
    doodle()->penType = 3;
    doodle()->loadBursh();
    h().drag({40, 180}, {280, 190}, 10);
    const std::vector<uint8_t> drawn = canvasPixels().raw();
    for (int visit = 0; visit < 10; ++visit) {
        back();
        open();
    }
    const std::vector<uint8_t> after = canvasPixels().raw();
    ASSERT_EQ(after.size(), drawn.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i] != after[i]) ++differ;
    EXPECT_EQ(differ, 0u);
}

TEST_F(HandBackTest, LeavingWithoutDrawingHandsBackAnEmptyScreenOfDoodle) {
    back();
    auto* doodleTexture = dynamic_cast<RenderTexture*>(host->doodle.get());
    ASSERT_NE(doodleTexture, nullptr);
    TexturePixels px(doodleTexture);
    EXPECT_TRUE(std::all_of(px.raw().begin(), px.raw().end(), [](uint8_t v) { return v == 0; }));
}

TEST_F(HandBackTest, TheDrawingSurvivesALostSurface) {
    h().drag({40, 300}, {280, 330}, 10);
    const std::vector<uint8_t> drawn = canvasPixels().raw();
    h().loseSurface();
    h().step(2);
    EXPECT_EQ(canvasPixels().raw(), drawn);
    h().tap({160, 120});  // and the canvas still takes strokes
    EXPECT_EQ(canvasPixels().at({160, 120}).a, 255);
    EXPECT_EQ(canvasPixels().at({40, 300}).a, 255);
}

}  // namespace
