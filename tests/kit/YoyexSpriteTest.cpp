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
    // Letter i stands at pi/2 - A/2 + A - E_i, with A = 144/r and E_i the running
    // sum of its steps: half the first width, then 0.8 of two half widths.
    const double A = 144 / r;
    double E = 0;
    for (int i = 0; i < 9; ++i) {
        E += i == 0 ? 10 / r : 0.8 * 20 / r;
        const double want = 3.14159265358979 / 2 - A / 2 + (A - E);
        EXPECT_NEAR(std::atan2(letter(logo, i)->getPositionY(), letter(logo, i)->getPositionX()), want, 1e-5)
            << i;
    }
}

TEST_F(YoyexSpriteTest, LettersPopOneAfterAnotherAndTheWaveComesBack) {
    KXYoyexSprite* logo = KXYoyexSprite::create(0, 0, 1.4f);
    scene->addChild(logo);
    // Frame n ends at n/60 s. The first letter peaks at 2 when 1.4 + 0.1 s have
    // passed, the ninth 0.8 s later, and the first again one cycle (2.5 s) on.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(letter(logo, i)->getScale(), 0);
    frames(83);
    EXPECT_EQ(letter(logo, 0)->getScale(), 0);
    frames(7);  // frame 90: 1.5 s
    EXPECT_NEAR(letter(logo, 0)->getScale(), 2, 1e-3);
    EXPECT_LT(letter(logo, 1)->getScale(), 0.01f);
    frames(6);
    EXPECT_NEAR(letter(logo, 0)->getScale(), 1, 1e-3);
    frames(138 - 96);
    EXPECT_NEAR(letter(logo, 8)->getScale(), 2, 1e-3);
    frames(150 - 138);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(letter(logo, i)->getScale(), 1, 1e-3) << i;
    frames(239 - 150);
    EXPECT_LT(letter(logo, 0)->getScale(), 1.9f);
    frame();
    EXPECT_NEAR(letter(logo, 0)->getScale(), 2, 1e-3);
}

}  // namespace
}  // namespace kittest
