// Text labels in a font, and bitmap-font labels.
#include <fstream>

#include "engine/text/Label.h"
#include "engine/text/LabelBMFont.h"
#include "ui_stage.h"

namespace uitest {
namespace {

// The system's copies of the faces that the game bundles.
std::string systemFace(const std::string& name) {
    // Just these two names have a path here. For other names the empty string reports that the
    // face is not there, and the rasteriser then has to find its own replacement.
    if (name == fonts::kBundledFace) return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    if (name == fonts::kBundledJapaneseFace) return "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
    return {};
}

// A box of zero on both axes lets the text set the size. A width with a height of 0 wraps at that
// width and leaves the height free.
TextStyle style(const char* font, float size, Size box = {}, TextAlignment h = TextAlignment::Center) {
    TextStyle s;
    s.fontName = font;
    s.fontSize = size;
    s.dimensions = box;
    s.hAlign = h;
    return s;
}

class LabelTest : public Stage {
protected:
    // The resolver goes in after the stage is up and comes out before the stage goes down, so each
    // test begins with systemFace in place, even after one that put in its own.
    void SetUp() override {
        Stage::SetUp();
        fonts::setResolver(systemFace);
    }
    void TearDown() override {
        fonts::setResolver(nullptr);
        Stage::TearDown();
    }
    // Columns of a bitmap that carry ink.
    static std::pair<int, int> inkColumns(const TextBitmap& bm) {
        // A bitmap without ink gives {width, -1}, so hi - lo is negative and a test for a wide
        // spread fails on it.
        int lo = bm.width, hi = -1;
        // Ink is an alpha above 0, the fourth byte of a pixel. In a bitmap 400 wide the pixel (5,
        // 1) has its alpha at (400 + 5) * 4 + 3 = 1623.
        for (int y = 0; y < bm.height; ++y)
            for (int x = 0; x < bm.width; ++x)
                if (bm.rgba[(std::size_t(y) * bm.width + x) * 4 + 3] > 0)
                    lo = std::min(lo, x), hi = std::max(hi, x);
        return {lo, hi};
    }
};

TEST_F(LabelTest, SizeFollowsTheText) {
    Label* one = Label::create("Hello", "Quicksand-Bold", 20);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getString(), "Hello");
    Size s = one->getContentSize();
    // The bounds are loose because the exact size comes from the font's metrics. Later checks
    // compare labels with each other instead.
    EXPECT_GT(s.width, 20);
    EXPECT_GT(s.height, 18);
    EXPECT_LT(s.height, 40);
    ASSERT_NE(one->getTexture(), nullptr);
    // The texture holds two pixels a point, so its width in pixels is twice the content width in
    // points.
    EXPECT_FLOAT_EQ(one->getTexture()->density(), 2);
    EXPECT_EQ(one->getTexture()->pixelsWide(), int(s.width * 2));

    EXPECT_GT(Label::create("WWWW", "Quicksand-Bold", 20)->getContentSize().width,
              Label::create("iiii", "Quicksand-Bold", 20)->getContentSize().width);
    EXPECT_NEAR(Label::create("Hello\nHello", "Quicksand-Bold", 20)->getContentSize().height, 2 * s.height,
                1);
    // Twice the font size need not give exactly twice the width, since glyphs and bitmap sizes are
    // rounded. A twentieth of the smaller width is allowed.
    EXPECT_NEAR(Label::create("Hello", "Quicksand-Bold", 40)->getContentSize().width, 2 * s.width,
                0.05 * s.width);

    // A box given on both axes is the content size, whatever room the text takes inside it.
    Label* boxed = Label::create("Get Free Coins", "Quicksand-Bold", 18, {100, 20}, TextAlignment::Left);
    EXPECT_EQ(boxed->getContentSize(), Size(100, 20));
    // Empty text still makes a label, with no size, rather than a null pointer.
    Label* empty = Label::create("", "Quicksand-Bold", 18);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, TheSameTextDoesNotRebuild) {
    Label* l = Label::create("12", "Quicksand-Bold", 20);
    // Counted after creation, so that what creation itself rendered does not matter, just the
    // change from here on.
    unsigned made = l->renderCount();
    l->setString("12");
    EXPECT_EQ(l->renderCount(), made);
    l->setString("345");
    EXPECT_EQ(l->renderCount(), made + 1);
    EXPECT_EQ(l->getString(), "345");
    NodeInfo info;
    l->inspect(info);
    EXPECT_EQ(info.text, "345");
}

TEST_F(LabelTest, ComesBackAfterTheContextIsLost) {
    Label* l = Label::create("Gems", "Quicksand-Bold", 20);
    // The reference keeps this very texture object, so the pixels compared below come from a
    // reload in place and not from a new texture.
    Ref<Texture2D> tex = l->getTexture();
    std::vector<uint8_t> before = tex->readPixels();
    // Two blank textures would also compare equal, so there must be something in it first.
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](uint8_t v) { return v != 0; }));
    ASSERT_TRUE(gl().recreate());
    // Reloading uploads pixels again and so needs the new context to exist already.
    TextureCache::get()->reloadAllTextures();
    EXPECT_EQ(tex->readPixels(), before);
}

TEST_F(LabelTest, UnknownFontsAndJapaneseFallBackToTheBundledFaces) {
    TextStyle bundled = style("Quicksand-Bold", 16);
    TextStyle unknown = style("NoSuchFace-Thin", 16);
    TextBitmap a = rasterizeText("Coins", bundled), b = rasterizeText("Coins", unknown);
    // Two empty bitmaps would pass the comparisons below, hence this check.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.rgba, b.rgba);

    TextBitmap ja = rasterizeText("ありがとう", bundled);
    ASSERT_FALSE(ja.empty());
    // There are five kana side by side. If just one were drawn, the ink would span about a fifth
    // of the width and not more than half.
    auto [lo, hi] = inkColumns(ja);
    EXPECT_GT(hi - lo, ja.width / 2) << "every kana is drawn";

    // Without the Japanese face the kana are blanks of the main face.
    fonts::setResolver(
        [](const std::string& n) { return n == fonts::kBundledFace ? systemFace(n) : std::string(); });
    // This fails if the Japanese face found for the first bitmap is still used after the resolver
    // has changed.
    TextBitmap missing = rasterizeText("ありがとう", bundled);
    EXPECT_NE(missing.rgba, ja.rgba);
}

TEST_F(LabelTest, AlignsInsideItsBox) {
    auto columns = [](TextAlignment h) {
        // The box is 200 points wide, so the bitmap is 400 pixels wide and the limits below are in
        // pixels: 10 from either edge, and the middle at 200.
        return inkColumns(rasterizeText("ab", style("Quicksand-Bold", 16, {200, 40}, h)));
    };
    auto left = columns(TextAlignment::Left), centre = columns(TextAlignment::Center),
         right = columns(TextAlignment::Right);
    EXPECT_LT(left.first, 10);
    EXPECT_GT(right.second, 390);
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 200, 10);
}

TEST_F(LabelTest, LongTextWrapsAtSpacesInsideAWidth) {
    TextStyle one = style("Quicksand-Bold", 16);
    TextStyle narrow = one;
    narrow.dimensions = {60, 0};
    TextBitmap line = rasterizeText("tap the gem", one), wrapped = rasterizeText("tap the gem", narrow);
    // The bitmap is as wide as the box, 60 points at two pixels each, not as wide as its longest
    // line.
    EXPECT_EQ(wrapped.width, 120);
    EXPECT_GE(wrapped.height, 2 * line.height);
}

class BMFontTest : public Stage {
protected:
    // A 64 x 32 page with 'A' and 'B' side by side, 'A'-'B' kerned by -2.
    std::string writeFont() {
        // The .fnt file names this picture, and its scaleW and scaleH must match the size written
        // here for the texture coordinates to come out right.
        writePicture("digits.png", 64, 32);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a label reads it.
        std::ofstream(assetDir() + "/digits.fnt")
            << "info face=\"Digits\" size=32\n"
               "common lineHeight=32 base=26 scaleW=64 scaleH=32 pages=1\n"
               "page id=0 file=\"digits.png\"\n"
               "chars count=3\n"
               "char id=65 x=0 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=22 page=0\n"
               "char id=66 x=32 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=20 page=0\n"
               "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0\n"
               "kernings count=1\n"
               "kerning first=65 second=66 amount=-2\n";
        return "digits.fnt";
    }
};

TEST_F(BMFontTest, OneQuadPerVisibleCharacter) {
    LabelBMFont* l = LabelBMFont::create("AB A", writeFont());
    ASSERT_NE(l, nullptr);
    const float d = l->getTexture()->density();  // the asset folder's
    // The space has no width or height, so it moves the pen on by 10 but makes no quad.
    EXPECT_EQ(l->quads().size(), 3u);
    // 22 - 2 + 20 + 10 + 22 pixels.
    EXPECT_EQ(l->getContentSize(), Size(72 / d, 32 / d));
    // B starts where A's advance and the kerning leave the pen: 22 - 2 = 20. Its top is the line
    // height less yoffset, 32 - 2 = 30, and its height of 30 brings the bottom to 0. Its left edge
    // in the page is 32 / 64 = 0.5.
    const Quad& b = l->quads()[1];
    EXPECT_FLOAT_EQ(b.bl.pos.x, 20 / d);
    EXPECT_FLOAT_EQ(b.tl.pos.y, 30 / d);
    EXPECT_FLOAT_EQ(b.bl.pos.y, 0);
    EXPECT_FLOAT_EQ(b.bl.u, 0.5f);

    // The lines are 20 and 22 - 2 + 20 = 40 wide, and the label takes the wider. Two lines of 32
    // make 64, and the line break makes no quad.
    l->setString("B\nAB");
    EXPECT_EQ(l->getString(), "B\nAB");
    EXPECT_EQ(l->quads().size(), 3u);
    EXPECT_EQ(l->getContentSize(), Size(40 / d, 64 / d));
    EXPECT_EQ(LabelBMFont::create("A", "none.fnt"), nullptr);
}

TEST_F(BMFontTest, DrawsItsCharactersTintedByItsColour) {
    LabelBMFont* l = LabelBMFont::create("A A", writeFont());
    ASSERT_NE(l, nullptr);
    l->setAnchorPoint({0, 0});
    l->setPosition(100, 100);
    l->setColor({0, 255, 0});
    scene()->addChild(l);
    draw();
    // At one font pixel a point the first A covers x 101 to 121 and the second, after 22 + 10 and
    // its offset of 1, 133 to 153. So 126 lies in the gap.
    EXPECT_EQ(pixel(110, 115), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(pixel(126, 115), (Color4B{0, 0, 0, 0})) << "the space between";
    EXPECT_EQ(pixel(142, 115), (Color4B{0, 255, 0, 255}));
}

TEST_F(BMFontTest, AlignsLinesToTheWidest) {
    LabelBMFont* l = LabelBMFont::create("B\nBB", writeFont(), 0, TextAlignment::Right);
    ASSERT_NE(l, nullptr);
    const float d = l->getTexture()->density();
    // The lines are 20 and 40 wide. The 20 to spare goes wholly to the left of the short line
    // here, and half of it when centred.
    EXPECT_FLOAT_EQ(l->quads()[0].bl.pos.x, 20 / d) << "the short line moves right";
    // A new alignment moves the quads at once, without the text being set again.
    l->setAlignment(TextAlignment::Center);
    EXPECT_FLOAT_EQ(l->quads()[0].bl.pos.x, 10 / d);
}

}  // namespace
}  // namespace uitest
