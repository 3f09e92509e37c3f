// The portal logo: letters on a line or an arc, and the timing of the wave.
#include <cmath>
#include <string>

#include "KitFixture.h"
#include "kit/YoyexSprite.h"

namespace kittest {
namespace {

class YoyexSpriteTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        for (int i = 1; i <= 9; ++i) picture("Yoyex/" + std::to_string(i) + ".png", 20, 24);
    }
    static Node* letter(KXYoyexSprite* logo, int i) { return logo->getChildren()[std::size_t(i)]; }
};

TEST_F(YoyexSpriteTest, LineLayoutSpacesLettersByFourFifthsOfTheirWidth) {
    KXYoyexSprite* logo = KXYoyexSprite::create(0, 0, 1.4f);
    ASSERT_NE(logo, nullptr);
    ASSERT_EQ(logo->getChildrenCount(), 9u);
    EXPECT_EQ(logo->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(letter(logo, i)->getPositionX(), -62 + 16 * i) << i;
        EXPECT_EQ(letter(logo, i)->getPositionY(), 0);
        EXPECT_EQ(static_cast<Sprite*>(letter(logo, i))->pictureName(),
                  "Yoyex/" + std::to_string(i + 1) + ".png");
    }
}

TEST_F(YoyexSpriteTest, ArcLayoutRunsLeftToRightOverTheTopStandingAlongTheRadius) {
    const float r = 100;
    KXYoyexSprite* logo = KXYoyexSprite::create(0, r, 1.4f);
    float lastX = -1e9f;
    for (int i = 0; i < 9; ++i) {
        Node* l = letter(logo, i);
        const Vec2 p = l->getPosition();
        EXPECT_NEAR(p.length(), r, 1e-3) << i;
        EXPECT_GT(p.x, lastX) << i;
        lastX = p.x;
        // Clockwise rotation by the angle away from straight up.
        EXPECT_NEAR(l->getRotation(), std::atan2(p.x, p.y) * 180 / 3.14159265f, 1e-3) << i;
    }
    // The middle letter stands at the top, the row is symmetric.
    EXPECT_NEAR(letter(logo, 4)->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(letter(logo, 0)->getPositionX(), -letter(logo, 8)->getPositionX(), 1e-3);
    // Angle of the first letter: pi/2 + A/2 - w/2r, with A = 144/r.
    EXPECT_NEAR(std::atan2(letter(logo, 0)->getPositionY(), letter(logo, 0)->getPositionX()),
                3.14159265 / 2 + 0.72 - 0.1, 1e-5);
}

TEST_F(YoyexSpriteTest, LettersPopOneAfterAnotherAndTheWaveComesBack) {
    KXYoyexSprite* logo = KXYoyexSprite::create(0, 0, 1.4f);
    scene->addChild(logo);
    // The frame (1-based count at 60 a second) on which each letter first grows.
    auto firstGrowth = [&](int i, int from) {
        for (int f = from; f < 400; ++f) {
            frame();
            if (letter(logo, i)->getScale() > 0) return f;
        }
        return -1;
    };
    for (int i = 0; i < 9; ++i) EXPECT_EQ(letter(logo, i)->getScale(), 0);
    const int first = firstGrowth(0, 1);
    EXPECT_EQ(first, 85);  // 1.4 s is 84 frames; it grows on the next
    EXPECT_EQ(letter(logo, 8)->getScale(), 0);
    const int ninth = firstGrowth(8, first + 1);
    EXPECT_EQ(ninth - first, 48);  // 0.8 s later
    // Every letter settles at 1 before the next wave, which comes one cycle
    // (2.5 s) after the first.
    frames(int(1.3 * 60));
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(letter(logo, i)->getScale(), 1) << i;
    int again = ninth + 78;
    while (letter(logo, 0)->getScale() <= 1.0001f && again < first + 300) {
        frame();
        ++again;
    }
    EXPECT_NEAR(again - first, 150, 1);
}

}  // namespace
}  // namespace kittest
