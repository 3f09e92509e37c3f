// Render textures: drawing into them in their own points, the blends that the
// doodle canvas paints with, reading back, saving, and surviving a lost surface.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "common/RoomFor.h"
#include "engine/render/RenderTexture.h"
#include "render_Fixture.h"

namespace rendertest {
namespace {

// The pixel under a point of a picture read back (rows from the top, 1 px a point).
Color4B pixelOf(const Image* image, int x, int y) {
    const uint8_t* p = &image->pixels()[(std::size_t(image->height() - 1 - y) * image->width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A red dab of 4x4 points with its lower-left corner at (x, y).
Sprite* dab(Texture2D* t, float x, float y) {
    Sprite* s = Sprite::createWithTexture(t);
    s->setScale(4);
    s->setAnchorPoint({0, 0});
    s->setPosition(x, y);
    return s;
}

TEST_F(RenderTest, DrawingIntoARenderTextureUsesItsOwnPointsAndReadsBack) {
    RenderTexture* rt = RenderTexture::create(20, 10);
    ASSERT_NE(rt, nullptr);
    Ref<Texture2D> red = texture({{kRed}});
    rt->beginWithClear(0, 0, 1, 1);
    dab(red, 0, 0)->visit(rt->renderer(), AffineTransform::identity());
    rt->end();

    Image* image = rt->newImage();
    ASSERT_EQ(image->width(), 20);
    ASSERT_EQ(image->height(), 10);
    EXPECT_TRUE(near(pixelOf(image, 1, 1), kRed));
    EXPECT_TRUE(near(pixelOf(image, 5, 1), kBlue));
    EXPECT_TRUE(near(pixelOf(image, 1, 5), kBlue));

    // On screen it is centred on its position and the right way up.
    rt->setPosition(20, 15);
    drawFrame(rt);
    EXPECT_TRUE(near(at(11, 11), kRed));
    EXPECT_TRUE(near(at(11, 18), kBlue));
    EXPECT_TRUE(near(at(29, 11), kBlue));
    EXPECT_TRUE(near(at(20, 21), kClear));

    // Saved without alpha it is an opaque picture of the same colours.
    ASSERT_TRUE(rt->saveToFile(file("canvas.png"), false));
    Image saved;
    ASSERT_TRUE(saved.initWithFile(file("canvas.png")));
    EXPECT_TRUE(near(pixelOf(&saved, 1, 1), kRed));
    EXPECT_TRUE(near(pixelOf(&saved, 5, 5), kBlue));
}

TEST_F(RenderTest, RenderTextureBlendsForPaintingAndErasing) {
    Ref<Texture2D> red = texture({{kRed}});
    struct Case {
        const char* what;
        BlendFunc blend;
        uint8_t opacity;
        Color4B under;  // what the dab leaves at its place over opaque blue
    } cases[] = {
        {"paint", {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, 255, kRed},
        {"paint half", {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, 128, {128, 0, 127, 255}},
        {"straight half", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, 128, {64, 0, 127, 191}},
        {"erase", {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, 255, kClear},
        // Replacing with a transparent dab still writes: it is not skipped.
        {"replace with nothing", {GL_ONE, GL_ZERO}, 0, kClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderTexture* rt = RenderTexture::create(8, 8);
        rt->beginWithClear(0, 0, 1, 1);
        Sprite* s = dab(red, 2, 2);
        s->setBlendFunc(c.blend);
        s->setOpacity(c.opacity);
        s->visit(rt->renderer(), AffineTransform::identity());
        rt->end();
        Image* image = rt->newImage();
        EXPECT_TRUE(near(pixelOf(image, 3, 3), c.under));
        EXPECT_TRUE(near(pixelOf(image, 7, 7), kBlue));
    }
}

TEST_F(RenderTest, RenderTexturesNestAndBatchInside) {
    RenderTexture* outer = RenderTexture::create(8, 8);
    RenderTexture* inner = RenderTexture::create(4, 4);
    Ref<Texture2D> red = texture({{kRed}});
    renderer.beginFrame(kPixelsW, kPixelsH, kPoints, {0, 1, 0, 1});
    outer->beginWithClear(0, 0, 1, 1);
    inner->beginWithClear(1, 0, 0, 1);
    inner->end();
    unsigned before = renderer.drawCalls();
    for (int i = 0; i < 10; ++i) {
        Sprite* s = Sprite::createWithTexture(red);
        s->setAnchorPoint({0, 0});
        s->setPosition(float(i % 4), 7);
        s->visit(outer->renderer(), AffineTransform::identity());
    }
    outer->end();
    EXPECT_EQ(renderer.drawCalls(), before + 1);
    // Back on the screen after both.
    inner->setPosition(20, 15);
    inner->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
    screen = gl.readPixels();
    EXPECT_TRUE(near(at(20, 15), kRed));
    EXPECT_TRUE(near(at(5, 5), kGreen));
    EXPECT_TRUE(near(pixelOf(outer->newImage(), 1, 7), kRed));
    EXPECT_TRUE(near(pixelOf(outer->newImage(), 1, 1), kBlue));
}

TEST_F(RenderTest, EveryTextureComesBackWhenTheSurfaceIsMadeAnew) {
    writePicture("quadrants.png", {{kRed, kGreen}, {kBlue, kWhite}});
    Sprite* picture = Sprite::create("quadrants.png");
    ASSERT_NE(picture, nullptr);
    picture->getTexture()->setAntiAlias(false);
    picture->setAnchorPoint({0, 0});
    picture->setScale(4);
    Ref<Texture2D> made = texture({{kGreen}});
    Sprite* plain = Sprite::createWithTexture(made);  // not cached, made from memory
    plain->setScale(4);
    plain->setPosition(30, 25);
    RenderTexture* rt = RenderTexture::create(8, 8);
    rt->beginWithClear(0, 0, 1, 1);
    dab(texture({{kRed}}), 0, 0)->visit(rt->renderer(), AffineTransform::identity());
    rt->end();
    rt->setPosition(20, 15);
    Node* root = Node::create();
    for (Node* n : {static_cast<Node*>(picture), static_cast<Node*>(plain), static_cast<Node*>(rt)})
        root->addChild(n);
    Ref<Node> keep(root);

    auto check = [&] {
        drawFrame(root);
        EXPECT_TRUE(near(at(1, 7), kRed));
        EXPECT_TRUE(near(at(7, 1), kWhite));
        EXPECT_TRUE(near(at(17, 12), kRed));
        EXPECT_TRUE(near(at(23, 18), kBlue));
    };
    check();

    // What the host does when the surface goes and comes back.
    TextureCache::get()->willLoseGL();
    renderer.forgetGL();
    gl.destroy();
    ASSERT_TRUE(gl.recreate());
    renderer.initGL();
    TextureCache::get()->reloadAllTextures();

    check();
    // The memory texture has its own reloader to set; without one it is blank.
    EXPECT_TRUE(near(at(30, 25), kClear));
    made->setReloader([](Texture2D& t) {
        uint8_t green[4] = {0, 255, 0, 255};
        t.upload(green);
        return true;
    });
    made->reload();
    drawFrame(root);
    EXPECT_TRUE(near(at(30, 25), kGreen));

    // The render texture still takes drawing in the new context.
    rt->begin();
    dab(texture({{kGreen}}), 4, 4)->visit(rt->renderer(), AffineTransform::identity());
    rt->end();
    Image* image = rt->newImage();
    EXPECT_TRUE(near(pixelOf(image, 1, 1), kRed));
    EXPECT_TRUE(near(pixelOf(image, 5, 5), kGreen));
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes the picture on a disk that fills up after the room given.
bool savedWithRoomFor(const Image& image, const std::string& path, rlim_t bytes) {
    return testroom::writesWithRoomFor(bytes, [&] { return image.saveToFile(path, false); });
}

TEST_F(RenderTest, ASaveThatCannotWriteEverythingFailsAndLeavesTheOldFile) {
    // Noise compresses badly: well over 8 KB as a PNG.
    std::vector<uint8_t> noise(std::size_t(160) * 160 * 4);
    uint32_t seed = 7;
    for (uint8_t& b : noise) b = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    Image picture;
    ASSERT_TRUE(picture.initWithRGBA(160, 160, noise, true));
    writePicture("screen.png", {{kRed, kBlue}});
    const std::string old = bytesOf(file("screen.png"));

    EXPECT_FALSE(savedWithRoomFor(picture, file("screen.png"), 8192));
    EXPECT_EQ(bytesOf(file("screen.png")), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // nothing left beside it

    EXPECT_TRUE(savedWithRoomFor(picture, file("screen.png"), 1 << 20));
    Image back;
    ASSERT_TRUE(back.initWithFile(file("screen.png")));
    EXPECT_EQ(back.width(), 160);

    // A device that is always full is written into, not replaced, and fails.
    EXPECT_FALSE(picture.saveToFile("/dev/full"));
    struct stat st;
    ASSERT_EQ(stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// What already has the name of the file written beside the picture (a link to
// another file, a pipe) is left as it is, and the picture is saved whole.
TEST_F(RenderTest, ASaveLeavesWhatHasTheNameOfItsPartFileAlone) {
    struct Case {
        const char* what;
        std::filesystem::file_type type;
    } cases[] = {{"a link", std::filesystem::file_type::symlink},
                 {"a pipe", std::filesystem::file_type::fifo}};
    Image picture;
    ASSERT_TRUE(picture.initWithRGBA(2, 2, std::vector<uint8_t>(16, 200), true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(file("other.txt")) << "kept";
        const std::string part = file("screen.png.part");
        if (c.type == std::filesystem::file_type::symlink)
            std::filesystem::create_symlink("other.txt", part);
        else
            ASSERT_EQ(mkfifo(part.c_str(), 0644), 0);
        // A reader on the pipe, so that a save that opened it would not wait
        // for ever.
        const int reader =
            c.type == std::filesystem::file_type::fifo ? open(part.c_str(), O_RDWR | O_NONBLOCK) : -1;
        EXPECT_TRUE(picture.saveToFile(file("screen.png"), false));
        if (reader >= 0) close(reader);
        EXPECT_EQ(std::filesystem::symlink_status(part).type(), c.type);
        EXPECT_EQ(bytesOf(file("other.txt")), "kept");
        Image back;
        ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file("screen.png"))));
        EXPECT_TRUE(back.initWithFile(file("screen.png")));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3);  // nothing else left
    }
}

}  // namespace
}  // namespace rendertest
