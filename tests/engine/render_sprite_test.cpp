// Sprites and colour layers on real pixels: placement, orientation, flips,
// premultiplied blending, batching, culling, clipping and density.
#include <cstdio>
#include <fstream>

#include "render_Fixture.h"

namespace rendertest {
namespace {

// Quadrants of a 2x2 picture: red top left, green top right, blue bottom left,
// white bottom right.
const std::vector<std::vector<Color4B>> kQuadrants = {{kRed, kGreen}, {kBlue, kWhite}};

// Each case lists the colours expected on screen after the flips. A horizontal flip swaps the
// columns, so red and green change places, and so do blue and white; a vertical flip swaps the
// rows.
TEST_F(RenderTest, SpriteShowsItsPictureTheRightWayUpAtItsPosition) {
    struct Case {
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {false, false, kRed, kGreen, kBlue, kWhite},
        {true, false, kGreen, kRed, kWhite, kBlue},
        {false, true, kBlue, kWhite, kRed, kGreen},
        {true, true, kWhite, kBlue, kGreen, kRed},
    };
    Ref<Texture2D> t = texture(kQuadrants);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        Sprite* s = Sprite::createWithTexture(t);
        s->setScale(5);  // 2x2 points shown 10x10, centred on (20, 12)
        s->setPosition(20, 12);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        drawFrame(s);
        // The sprite covers x 15 to 25 and y 7 to 17. Samples 4 points from the centre fall well
        // inside one quadrant each, away from the seams.
        EXPECT_TRUE(near(at(16, 16), c.topLeft));
        EXPECT_TRUE(near(at(24, 16), c.topRight));
        EXPECT_TRUE(near(at(16, 8), c.bottomLeft));
        EXPECT_TRUE(near(at(24, 8), c.bottomRight));
        // Just outside the quad.
        EXPECT_TRUE(near(at(14.5f, 12), kClear));
        EXPECT_TRUE(near(at(25.5f, 12), kClear));
        EXPECT_TRUE(near(at(20, 17.5f), kClear));
        EXPECT_TRUE(near(at(20, 6.5f), kClear));
    }
}

TEST_F(RenderTest, TextureRectShowsPartOfThePictureAndRepeatWrapTilesIt) {
    Ref<Texture2D> t = texture(kQuadrants);
    // The rectangle counts from the top left of the picture, so y 0 is the top row. Counted from
    // the bottom, the same rectangle would show white.
    Sprite* part = Sprite::createWithTexture(t, {1, 0, 1, 1});  // the green pixel
    part->setAnchorPoint({0, 0});
    part->setScale(4);
    EXPECT_EQ(part->getContentSize(), (Size{1, 1}));
    drawFrame(part);
    EXPECT_TRUE(near(at(2, 2), kGreen));

    // Three copies of a picture whose width is no power of two, along x only.
    Ref<Texture2D> odd = texture({{kRed, kGreen, kBlue}, {kWhite, kWhite, kWhite}});
    odd->setRepeat(true, false);
    // A rectangle 9 wide on a picture 3 wide asks for three copies side by side. Its height equals
    // the picture's, so y never leaves the picture and needs no repeat.
    Sprite* strip = Sprite::createWithTexture(odd, {0, 0, 9, 2});
    strip->setAnchorPoint({0, 0});
    strip->setScale(2);
    drawFrame(strip);
    // At scale 2 a copy is 6 points wide, so copies start at 0, 6 and 12, and each sample sits in
    // the middle of a 2-point pixel. Height 3 is in the top row, height 1 in the white bottom row.
    for (float x : {1.0f, 7.0f, 13.0f}) {
        EXPECT_TRUE(near(at(x, 3), kRed)) << x;
        EXPECT_TRUE(near(at(x + 2, 3), kGreen)) << x;
        EXPECT_TRUE(near(at(x + 4, 3), kBlue)) << x;
        EXPECT_TRUE(near(at(x + 2, 1), kWhite)) << x;
    }
    // The strip ends at 9 * 2 = 18 points.
    EXPECT_TRUE(near(at(19, 1), kClear));
}

TEST_F(RenderTest, OpacityAndColourBlendPremultipliedOverALayer) {
    LayerColor* layer = LayerColor::create({0, 0, 255, 255}, kPoints.width, kPoints.height);
    Ref<Texture2D> white = texture({{kWhite}});
    Sprite* half = Sprite::createWithTexture(white);
    half->setScale(10);
    half->setPosition(10, 15);
    // Tint and opacity together give a premultiplied (128, 0, 0, 128), the same colour that the
    // file below has to yield once its straight alpha is multiplied in.
    half->setOpacity(128);
    half->setColor({255, 0, 0});
    layer->addChild(half);

    // A picture file with straight alpha: half-transparent red.
    writePicture("half.png", {{{255, 0, 0, 128}}});
    Sprite* fromFile = Sprite::create("half.png");
    ASSERT_NE(fromFile, nullptr);
    fromFile->setScale(10);
    fromFile->setPosition(30, 15);
    layer->addChild(fromFile);

    drawFrame(layer);
    // Over opaque blue, red adds 128 and blue keeps 255 * (1 - 128/255) = 127. If the file's
    // colour were blended without being multiplied by its alpha, red would come out as 255.
    Color4B mixed{128, 0, 127, 255};
    EXPECT_TRUE(near(at(10, 15), mixed));
    EXPECT_TRUE(near(at(30, 15), mixed));
    EXPECT_TRUE(near(at(20, 15), kBlue));
    // The layer's opacity is its own: the sprite on it still shows.
    layer->setOpacity(0);
    drawFrame(layer);
    // With nothing behind it, the sprite leaves its premultiplied colour unmixed in the surface,
    // red already halved and alpha 128.
    EXPECT_TRUE(near(at(10, 15), {128, 0, 0, 128}));
    EXPECT_TRUE(near(at(20, 15), kClear));
}

TEST_F(RenderTest, QuadsOfOneTextureAndBlendGoOutInOneDrawCall) {
    Ref<Texture2D> a = texture({{kRed}}), b = texture({{kGreen}});
    struct Case {
        const char* what;
        bool alternate, differentBlend, offScreen, transparent;
        unsigned calls;
    } cases[] = {
        {"one texture", false, false, false, false, 1},
        {"alternating textures", true, false, false, false, 100},
        {"alternating blends", false, true, false, false, 100},
        {"all off screen", false, false, true, false, 0},
        {"all transparent", false, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* root = Node::create();
        for (int i = 0; i < 100; ++i) {
            // The condition groups as (alternate and odd) ? b : a, so neighbours in drawing order
            // differ in texture only in the alternating case.
            Sprite* s = Sprite::createWithTexture(c.alternate && i % 2 ? b : a);
            // On screen the sprites stand at x 0 to 39 and y 0 to 24, so even those centred on the
            // edge are partly visible and may not be culled. Off screen they run from x -5 to
            // -104, wholly outside.
            s->setPosition(c.offScreen ? -5.0f - i : float(i % 40), c.offScreen ? 10.0f : float(i / 4));
            if (c.differentBlend && i % 2) s->setBlendFunc(BlendFunc::additive());
            if (c.transparent) s->setOpacity(0);
            root->addChild(s);
        }
        drawFrame(root);
        // Quads keep their drawing order, so each change of texture or blend ends a batch: 100
        // alternating sprites make 100 calls, not two. Quads that can't be seen must not cause a
        // call. The count is that of the last frame alone.
        EXPECT_EQ(renderer.drawCalls(), c.calls);
    }
}

TEST_F(RenderTest, ScissorsClipAndNestByIntersection) {
    LayerColor* red = LayerColor::create(kRed, kPoints.width, kPoints.height);
    // The frame is driven by hand because the scissors have to be pushed between its begin and its
    // end, which drawFrame leaves no room for.
    renderer.beginFrame(kPixelsW, kPixelsH, kPoints, {0, 0, 0, 0});
    renderer.pushScissor({5, 5, 20, 20});
    // The two overlap in x 15 to 25 and y 5 to 10, and only there may the layer show, though it
    // covers the whole surface.
    renderer.pushScissor({15, 0, 20, 10});
    red->visit(renderer, AffineTransform::identity());
    // The scissors are popped before the frame ends, so the layer must be clipped by those in
    // force when it was visited, even if its quad is sent later.
    renderer.popScissor();
    renderer.popScissor();
    renderer.endFrame();
    screen = gl.readPixels();
    EXPECT_TRUE(near(at(20, 7), kRed));
    EXPECT_TRUE(near(at(10, 7), kClear));   // outside the inner one
    EXPECT_TRUE(near(at(20, 12), kClear));  // inside the inner one, outside the outer
    EXPECT_TRUE(near(at(30, 7), kClear));
}

TEST_F(RenderTest, PictureSizeInPointsFollowsDensity) {
    // The asset folder says how many pixels a point its pictures have.
    std::ofstream(file("assets.json")) << R"({"density": 2})";
    writePicture("wide.png", {{kRed, kRed, kRed, kRed}, {kRed, kRed, kRed, kRed}});
    Sprite* fromFolder = Sprite::create("wide.png");
    ASSERT_NE(fromFolder, nullptr);
    // 4x2 pixels at two pixels a point make 2x1 points, while the texture still reports its width
    // in pixels.
    EXPECT_EQ(fromFolder->getContentSize(), (Size{2, 1}));
    EXPECT_EQ(fromFolder->getTexture()->pixelsWide(), 4);

    // The same density is passed directly here, without the asset folder's setting.
    Ref<Texture2D> t = texture({{kRed, kRed, kRed, kRed}, {kRed, kRed, kRed, kRed}}, 2);
    EXPECT_EQ(t->contentSize(), (Size{2, 1}));
    Sprite* s = Sprite::createWithTexture(t);
    EXPECT_EQ(s->getContentSize(), (Size{2, 1}));
    s->setAnchorPoint({0, 0});
    s->setPosition(10, 10);
    drawFrame(s);
    // The sprite covers x 10 to 12 and y 10 to 11. Were density ignored in drawing, it would be
    // 4x2 points and the two clear samples would turn red.
    EXPECT_TRUE(near(at(11.5f, 10.5f), kRed));
    EXPECT_TRUE(near(at(12.5f, 10.5f), kClear));
    EXPECT_TRUE(near(at(11.5f, 11.5f), kClear));
}

TEST_F(RenderTest, MissingPictureGivesNoSpriteAndOneLogLine) {
    expectMissing = true;
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    // A fatal check, because the next line reads the first entry.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("nowhere.png"), std::string::npos) << logLines[0];
    // Logged once, but every ask is reported to the hook.
    EXPECT_EQ(missing, (std::vector<std::string>{"nowhere.png", "nowhere.png"}));

    Sprite* empty = Sprite::create();
    // A sprite without a picture is valid: it has no size and can be visited, but adds no draw
    // call.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
    drawFrame(empty);
    EXPECT_EQ(renderer.drawCalls(), 0u);
}

TEST_F(RenderTest, BytesThatAreNotAPictureFailCleanly) {
    // A PNG signature and a header that claims 100000 x 100000 pixels.
    std::vector<unsigned char> huge = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0, 0,
                                       13,   'I',  'H', 'D', 'R',  0,    1,    0x86, 0xa0, 0, 1,
                                       0x86, 0xa0, 8,   6,   0,    0,    0,    0,    0,    0, 0};
    writePicture("good.png", {{kRed, kGreen}});
    Image good;
    // Shows that the whole file decodes, so the failure of its first half can only come from the
    // cut.
    ASSERT_TRUE(good.initWithFile(file("good.png")));
    std::vector<unsigned char> bytes;
    {
        FILE* f = std::fopen(file("good.png").c_str(), "rb");
        // An int, because the end marker lies outside the range of a byte; in a char, a 0xFF byte
        // could be taken for the end.
        int ch;
        while ((ch = std::fgetc(f)) != EOF) bytes.push_back(uint8_t(ch));
        std::fclose(f);
    }
    std::vector<unsigned char> truncated(bytes.begin(), bytes.begin() + bytes.size() / 2);
    std::vector<unsigned char> text = {'h', 'e', 'l', 'l', 'o'};
    for (auto* b : {&huge, &truncated, &text}) {
        Image image;
        // At four bytes a pixel the claimed size comes to 40 billion bytes, more than 32 bits can
        // count. It has to be refused, like the other two inputs, and the image left with no
        // width.
        EXPECT_FALSE(image.initWithData(b->data(), b->size()));
        EXPECT_EQ(image.width(), 0);
    }
    EXPECT_FALSE(Image().initWithData(nullptr, 0));
}

TEST_F(RenderTest, LiveBytesCountEveryTextureUntilItGoes) {
    // Textures made elsewhere may be alive already, so the test compares with this count rather
    // than with zero.
    std::size_t before = Texture2D::liveBytes();
    {
        Ref<Texture2D> t = texture({{kRed, kRed}, {kRed, kRed}});
        // 2 x 2 pixels of four bytes each make 16.
        EXPECT_EQ(Texture2D::liveBytes(), before + 16);
    }
    // The Ref held the last reference, so leaving the block frees the texture; an extra reference
    // kept by texture() would show up here.
    EXPECT_EQ(Texture2D::liveBytes(), before);
}

}  // namespace
}  // namespace rendertest
