// Digit labels: where each character stands, the spacing rule of one-character
// texts, counting to a new value, and what is not laid out again.
#include <string>
#include <vector>

#include "KitFixture.h"
#include "kit/ImageLabel.h"

namespace kittest {
namespace {

// The expected positions in these tests rest on the sizes made here: each digit is 10 points wide,
// so with no spacing the characters stand 10 apart.
class ImageLabelTest : public KitTest {
protected:
    void SetUp() override {
        // This has to come first, because picture() saves into the asset folder that the base
        // SetUp creates and makes the asset root.
        KitTest::SetUp();
        for (char c = '0'; c <= '9'; ++c) picture(std::string("d") + c + ".png", 10, 14);
        picture("minus.png", 6, 14);
    }
    // A template, so that both the plain label and the counting one can be passed. Map before
    // setting a text: a character with no picture is dropped from the row.
    template <class Label>
    void mapDigits(Label* label) {
        for (char c = '0'; c <= '9'; ++c)
            label->mapTextWithImageName(std::string(1, c), std::string("d") + c + ".png");
        label->mapTextWithImageName("-", "minus.png");
    }
    // The characters keep a left-middle anchor, so each x is the left edge of a digit, measured
    // from the label's origin.
    static std::vector<float> xs(const WVImageLabelSprite* label) {
        std::vector<float> out;
        for (const auto& s : label->characterSprites()) out.push_back(s->getPositionX());
        return out;
    }
    static std::vector<std::string> pictures(const WVImageLabelSprite* label) {
        std::vector<std::string> out;
        for (const auto& s : label->characterSprites()) out.push_back(s->pictureName());
        return out;
    }
};

// With a spacing of 2 each digit takes 10 + 2 = 12 points, and the gap after the last digit counts
// too, so "120" is 36 wide. Left starts at 0, Center at -36 / 2 = -18 and Right at -36, which
// leaves the last digit ending at -2.
TEST_F(ImageLabelTest, LaysTheRowOutByAlignment) {
    struct Case {
        WVImageLabelSpriteTextAlignment alignment;
        std::vector<float> xs;
    } cases[] = {
        {WVImageLabelSpriteTextAlignment::Left, {0, 12, 24}},
        {WVImageLabelSpriteTextAlignment::Center, {-18, -6, 6}},
        {WVImageLabelSpriteTextAlignment::Right, {-36, -24, -12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        WVImageLabelSprite* label = WVImageLabelSprite::node();
        mapDigits(label);
        label->setAnchorPoint({0, 0.5f});
        label->setTextWithSpace("120", 2, WVImageLabelSpriteFileType::ImageFile, c.alignment);
        EXPECT_EQ(xs(label), c.xs);
        EXPECT_EQ(label->getChildrenCount(), 3u);
        // setAnchorPoint is handed on to the characters and does not move the label itself.
        EXPECT_EQ(label->characterSprites()[0]->getAnchorPoint(), (Vec2{0, 0.5f}));
        EXPECT_EQ(label->getAnchorPoint(), (Vec2{0, 0}));  // the label's own is untouched
        // The alignment given to setTextWithSpace holds for that one layout. The stored one stays
        // Left in all three cases, and a later setText would go by it.
        EXPECT_EQ(label->getAlignment(), WVImageLabelSpriteTextAlignment::Left);
    }
}

TEST_F(ImageLabelTest, OneCharacterTextClearsTheStoredSpacing) {
    WVImageLabelSprite* label = WVImageLabelSprite::node();
    mapDigits(label);
    // setText takes no alignment, so the stored one has to be Right for the "12" below to be laid
    // out to the right.
    label->setAlignment(WVImageLabelSpriteTextAlignment::Right);
    label->setTextWithSpace("7", 5, WVImageLabelSpriteFileType::ImageFile,
                            WVImageLabelSpriteTextAlignment::Right);
    EXPECT_EQ(xs(label), (std::vector<float>{-15}));  // this layout still used 5
    EXPECT_EQ(label->getSpace(), 0);
    // The spacing is now 0, so the row is 2 * 10 = 20 wide and starts at -20. Had the 5 been kept,
    // it would be 30 wide and start at -30.
    label->setText("12");
    EXPECT_EQ(xs(label), (std::vector<float>{-20, -10}));
}

TEST_F(ImageLabelTest, CharactersWithoutAPictureAreLeftOut) {
    WVImageLabelSprite* label = WVImageLabelSprite::node();
    mapDigits(label);
    // Two ways to have no picture: "x" is mapped to a file that does not exist, and "?" is not
    // mapped at all. Neither leaves a gap or an empty sprite, so the count is 2 for a text of four
    // characters.
    label->mapTextWithImageName("x", "gone.png");
    label->setTextWithSpace("1?x2", 0, WVImageLabelSpriteFileType::ImageFile,
                            WVImageLabelSpriteTextAlignment::Left);
    EXPECT_EQ(pictures(label), (std::vector<std::string>{"d1.png", "d2.png"}));
    EXPECT_EQ(label->getImageLabelCount(), 2u);
}

// What the label shows: the text it last laid out.
std::string shown(WVImageLabelSpriteFormated* label) { return label->WVImageLabelSprite::getText(); }

TEST_F(ImageLabelTest, CountsToTheNewValueAndEndsOnIt) {
    auto* label = WVImageLabelSpriteFormated::create(WVImageLabelSpriteFileType::ImageFile,
                                                     WVImageLabelSpriteTextAlignment::Center, 6, 0);
    mapDigits(label);
    scene->addChild(label);
    label->setText("100");
    label->setText("600", 1.0f);
    EXPECT_EQ(label->getText(), "600");  // the value is final at once
    // shown() names the base class's getText, which gives the row on screen. The label's own
    // getText already answers with the target.
    EXPECT_EQ(shown(label), "100");

    std::vector<long long> values;
    // One second is 60 frames, so 70 run past the end. Index 29 is the value after 30 frames,
    // about halfway, hence strictly between 100 and 600.
    for (int i = 0; i < 70; ++i) {
        frame();
        values.push_back(std::stoll(shown(label)));
    }
    EXPECT_GT(values[29], 100);
    EXPECT_LT(values[29], 600);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
    EXPECT_EQ(values.back(), 600);
    EXPECT_EQ(pictures(label), (std::vector<std::string>{"d6.png", "d0.png", "d0.png"}));
    // The finished count must be gone from the label, since its tag is how a running count is
    // found.
    EXPECT_EQ(label->getActionByTag(WVImageLabelSpriteFormated::kCountActionTag), nullptr);
}

TEST_F(ImageLabelTest, SameValueNeitherRestartsACountNorLaysOutAgain) {
    auto* label = WVImageLabelSpriteFormated::create(WVImageLabelSpriteFileType::ImageFile,
                                                     WVImageLabelSpriteTextAlignment::Left, 0, 0);
    mapDigits(label);
    scene->addChild(label);
    label->setText("42");
    // Laying out replaces the character sprites, so finding the same one later shows that the row
    // was left alone.
    Sprite* first = label->characterSprites()[0];
    label->setText("42");
    label->setText("42", 1.0f);
    EXPECT_EQ(label->characterSprites()[0], first);
    EXPECT_EQ(label->getActionByTag(WVImageLabelSpriteFormated::kCountActionTag), nullptr);

    // Mid-count, the same target is ignored, and another one counts on from the
    // first count's end value.
    label->setText("1000", 1.0f);
    frames(30);
    Action* count = label->getActionByTag(WVImageLabelSpriteFormated::kCountActionTag);
    ASSERT_NE(count, nullptr);
    label->setText("1000", 1.0f);
    // The same action object means the count went on; a restart would have put another one under
    // the tag.
    EXPECT_EQ(label->getActionByTag(WVImageLabelSpriteFormated::kCountActionTag), count);
    label->setText("2000", 1.0f);
    frame();
    // About 500 was on screen when the target changed. The new count starts from 1000, the value
    // the label already stood for, so one frame later it shows 1000 or more.
    EXPECT_GE(std::stoll(shown(label)), 1000);
    frames(60);
    EXPECT_EQ(shown(label), "2000");

    // A slow count shows the same value for many frames: the row it shows is
    // laid out once, not again on each of them.
    label->setText("2001", 1.0f);
    // The Ref keeps the sprite alive after the label drops it, so that its parent can still be
    // asked for below.
    Ref<Sprite> shownFirst(label->characterSprites()[0]);
    frames(30);
    EXPECT_EQ(shown(label), "2000");
    EXPECT_EQ(shownFirst->getParent(), label);
    // 30 + 31 = 61 frames, one more than the second takes. Only now does the value change, and the
    // old row is replaced.
    frames(31);
    EXPECT_EQ(shown(label), "2001");
    EXPECT_EQ(shownFirst->getParent(), nullptr);
}

// 4294967296 is 2 to the 32nd, which 32 bits would cut to 0, and 9000000000 does not fit in them
// either. An empty start means no text was ever set, and the count then begins at 0.
TEST_F(ImageLabelTest, CountsIn64BitsFromZeroOrBelow) {
    struct Case {
        std::string from, to;
    } cases[] = {
        {"", "250"},
        {"-500", "500"},
        {"4294967296", "4294967896"},
        {"0", "9000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        auto* label = WVImageLabelSpriteFormated::create(WVImageLabelSpriteFileType::ImageFile,
                                                         WVImageLabelSpriteTextAlignment::Left, 0, 0);
        mapDigits(label);
        scene->addChild(label);
        if (!c.from.empty()) label->setText(c.from);
        label->setText(c.to, 0.5f);
        frame();
        const long long from = c.from.empty() ? 0 : std::stoll(c.from), to = std::stoll(c.to);
        const long long first = std::stoll(shown(label));
        EXPECT_GE(first, from);
        // Half a second is 30 frames, so the first covers about a thirtieth of the way. A tenth is
        // a loose upper bound: from -500 to 500 the first value must lie below -400.
        EXPECT_LT(first, from + (to - from) / 10);
        frames(30);
        EXPECT_EQ(shown(label), c.to);
    }
}

TEST_F(ImageLabelTest, ReverseCountsBack) {
    auto* label = WVImageLabelSpriteFormated::create(WVImageLabelSpriteFileType::ImageFile,
                                                     WVImageLabelSpriteTextAlignment::Left, 0, 0);
    mapDigits(label);
    scene->addChild(label);
    // The end values belong to the action, so the label needs no text first. Reversed, it runs
    // from 90 to 10, and 31 frames cover its half second.
    Ref<WVImageLabelSpriteFromTo> up(WVImageLabelSpriteFromTo::create(0.5f, 10, 90));
    label->runAction(up->reverse());
    frames(31);
    EXPECT_EQ(shown(label), "10");
}

}  // namespace
}  // namespace kittest
