// Sprite sheets: frames from property lists in both layouts, turned and trimmed
// frames, and sheets or frames that are not there.
#include <fstream>

#include "render_Fixture.h"

namespace rendertest {
namespace {

// One character a colour lets the rows of kSheet be read as a picture.
const Color4B R = kRed, G = kGreen, B = kBlue, W = kWhite, _ = kClear;
// flat (4x2 at 0,0), turned (4x2 stored turned at 4,0), trimmed (2x2 at 6,0),
// old (2x2 at 0,2).
const std::vector<std::vector<Color4B>> kSheet = {
    {R, R, G, G, R, R, B, B},
    {R, R, G, G, R, R, B, B},
    {W, W, _, _, G, G, _, _},
    {W, W, _, _, G, G, _, _},
};

// A frame's size is given as shown, even when it is stored turned: turned.png says 4x2 but fills
// columns 4 and 5 of all four rows, red above green. It was stored a quarter turn clockwise, so
// turning it back puts red on the left.
const char* kFramesList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>flat.png</key>
        <dict>
            <key>frame</key><string>{{0,0},{4,2}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{4,2}</string>
        </dict>
        <key>turned.png</key>
        <dict>
            <key>frame</key><string>{{4,0},{4,2}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{4,2}</string>
        </dict>
        <key>trimmed.png</key>
        <dict>
            <key>frame</key><string>{{6,0},{2,2}}</string>
            <key>offset</key><string>{1,-1}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{6,4}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>sheet.png</string>
    </dict>
</dict>
</plist>
)";

// The older layout has plain numbers for each frame and no metadata, so nothing in it names a
// picture. The picture is found through the list's own name, old.plist giving old.png.
const char* kOldList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>old.png</key>
        <dict>
            <key>x</key><integer>0</integer>
            <key>y</key><integer>2</integer>
            <key>width</key><integer>2</integer>
            <key>height</key><integer>2</integer>
            <key>offsetX</key><real>0</real>
            <key>offsetY</key><real>0</real>
            <key>originalWidth</key><integer>2</integer>
            <key>originalHeight</key><integer>2</integer>
        </dict>
    </dict>
</dict>
</plist>
)";

class SheetTest : public RenderTest {
protected:
    // The base set-up must run first, because it makes the folder and points the asset root at it.
    // The pictures and lists are then written before the cache is asked to load them.
    void SetUp() override {
        RenderTest::SetUp();
        writePicture("sheet.png", kSheet);
        writePicture("old.png", kSheet);
        // The unnamed stream closes at the end of the statement, so the list is complete on disk
        // before it is read.
        std::ofstream(file("frames.plist")) << kFramesList;
        std::ofstream(file("old.plist")) << kOldList;
        ASSERT_TRUE(SpriteFrameCache::get()->addSpriteFramesWithFile("frames.plist"));
        ASSERT_TRUE(SpriteFrameCache::get()->addSpriteFramesWithFile("old.plist"));
        for (const char* name : {"sheet.png", "old.png"})
            TextureCache::get()->textureForKey(name)->setAntiAlias(false);
    }
    // Puts the frame's bottom left corner at (x, 0), four times enlarged, so a 4x2 frame covers
    // 16x8 points. An unknown name fails the test but still yields an empty sprite, so callers
    // need no null check.
    Sprite* frameSprite(const char* name, float x) {
        Sprite* s = Sprite::createWithSpriteFrameName(name);
        EXPECT_NE(s, nullptr) << name;
        if (!s) return Sprite::create();
        s->setAnchorPoint({0, 0});
        s->setScale(4);
        s->setPosition(x, 0);
        return s;
    }
};

TEST_F(SheetTest, FramesOfBothLayoutsShowTheirPixels) {
    Sprite* flat = frameSprite("flat.png", 0);
    Sprite* turned = frameSprite("turned.png", 20);
    Sprite* old = frameSprite("old.png", 0);
    // Lifts the 8x8 points of this sprite to y 12 to 20, clear of the flat one, which ends at y 8.
    old->setPositionY(12);
    EXPECT_EQ(flat->getContentSize(), (Size{4, 2}));
    // The size is that of the upright picture, although the stored area is 2 wide and 4 high.
    EXPECT_EQ(turned->getContentSize(), (Size{4, 2}));
    EXPECT_EQ(old->getContentSize(), (Size{2, 2}));
    EXPECT_EQ(flat->pictureName(), "flat.png");

    Node* root = Node::create();
    for (Node* n : {flat, turned, old}) root->addChild(n);
    drawFrame(root);
    // Left half red, right half green, upright for both.
    for (float x : {0.0f, 20.0f}) {
        // Red should fill x to x + 8 and green x + 8 to x + 16. Sampling each half near two
        // opposite corners catches a frame left lying on its side, where the colours would split
        // top from bottom.
        EXPECT_TRUE(near(at(x + 1, 1), kRed)) << x;
        EXPECT_TRUE(near(at(x + 7, 7), kRed)) << x;
        EXPECT_TRUE(near(at(x + 9, 1), kGreen)) << x;
        EXPECT_TRUE(near(at(x + 15, 7), kGreen)) << x;
        EXPECT_TRUE(near(at(x + 17, 4), kClear)) << x;
    }
    EXPECT_TRUE(near(at(4, 16), kWhite));

    // Flipping a turned frame mirrors what is shown, not what is stored.
    turned->setFlipX(true);
    flat->setFlipY(true);
    drawFrame(root);
    // The turned sprite spans x 20 to 36, so these two samples lie one point inside its left and
    // right edges. Had the flip acted along the stored picture's own x axis, the colours would not
    // have changed places.
    EXPECT_TRUE(near(at(21, 1), kGreen));
    EXPECT_TRUE(near(at(35, 7), kRed));
    // Both rows of the flat frame are alike, so flipping it vertically must leave red on the left.
    EXPECT_TRUE(near(at(1, 1), kRed));
}

TEST_F(SheetTest, TrimmedFrameSitsInItsUntrimmedBoxByItsOffset) {
    Sprite* s = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(s, nullptr);
    // Layout sees the untrimmed size, not the 2x2 that is stored.
    EXPECT_EQ(s->getContentSize(), (Size{6, 4}));
    Quad q = s->localQuad();
    // Centred in 6x4 is (2, 1); the offset moves it by (1, -1).
    EXPECT_EQ(q.bl.pos, (Vec2{3, 0}));
    // The stored 2x2 area added to the bottom left corner: (3 + 2, 0 + 2).
    EXPECT_EQ(q.tr.pos, (Vec2{5, 2}));
    s->setFlipX(true);
    // The flip mirrors the place in the box as well as the pixels. The right edge was at 5 in a
    // box 6 wide, so the left edge is now at 6 - 5 = 1.
    EXPECT_EQ(s->localQuad().bl.pos, (Vec2{1, 0}));

    // A new frame takes the frame's size; a new texture keeps the rectangle.
    s->setDisplayFrame(SpriteFrameCache::get()->spriteFrameByName("old.png"));
    EXPECT_EQ(s->getContentSize(), (Size{2, 2}));
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::get()->spriteFrameByName("old.png")));
    s->setTexture(texture({{kRed}}));
    // The new texture is a single pixel, yet the rectangle of old.png stays. A caller who swaps
    // textures must set a fitting rectangle as well.
    EXPECT_EQ(s->getTextureRect(), (Rect{0, 2, 2, 2}));
}

TEST_F(SheetTest, MissingSheetOrFrameIsReported) {
    // Set before the first request, since otherwise TearDown would fail the test for the names
    // reported here.
    expectMissing = true;
    EXPECT_FALSE(SpriteFrameCache::get()->addSpriteFramesWithFile("absent.plist"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    // A list whose picture is not there.
    std::ofstream(file("orphan.plist"))
        << std::string(kFramesList).replace(std::string(kFramesList).find("sheet.png"), 9, "gone.png");
    // The list itself is read, but without its picture the whole load counts as failed. The 9
    // replaced characters are the length of sheet.png, which occurs in the list only as the
    // texture's name.
    EXPECT_FALSE(SpriteFrameCache::get()->addSpriteFramesWithFile("orphan.plist"));
    // Each report carries the name that could not be found, in the order of asking; for the
    // orphaned list that is the picture, not the list.
    EXPECT_EQ(missing, (std::vector<std::string>{"absent.plist", "absent.png", "gone.png"}));
    EXPECT_EQ(logLines.size(), 3u);
}

}  // namespace
}  // namespace rendertest
