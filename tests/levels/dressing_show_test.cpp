// The show screen after the dressing level: the doodle borrows the picture and
// brings it home with the drawing over it; share writes the screenshot without
// the buttons, once until the game comes back from the background, and never
// offers a picture that could not be written; done goes back to the map.
#include <filesystem>
#include <fstream>

#include "doodle/DrawPenCanvas.h"
#include "doodle/DrawScene.h"
#include "doodle/DrawTopBar.h"
#include "dressing_play.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "kit/BgLayer.h"
#include "kit/Utilities.h"
#include "shell/GameSharedService.h"

using namespace dresstest;

namespace {

class ShowTest : public DressingTest {
protected:
    void SetUp() override {
        start();
        openLevel();
        wear(1, 0, motherSpot(0.5f, 0.3f));  // she wears the first dress
        mother = level->getMotherBody();
        ASSERT_TRUE(h().tapPicture("done1.png"));
        h().step(2);
        show = onStage<ORB_DisplayScene>();
        ASSERT_NE(show, nullptr);
        h().takeEvents();
    }
    ZembraDraw::DrawScene* doodle() const { return onStage<ZembraDraw::DrawScene>(); }
    void openDoodle() {
        ASSERT_TRUE(h().tapPicture("ui_draw_button1.png"));
        h().step(2);
        ASSERT_NE(doodle(), nullptr);
    }
    void backFromDoodle() {
        h().tap(h().centerOf(doodle()->getDrawTopBar()->getBackButton()));
        h().step(2);
    }
    // The share of the pixels of a window box that look the same in the
    // screenshot as on the screen (translucent edges blend a shade apart).
    float sameShare(const std::vector<uint8_t>& shot, const std::vector<uint8_t>& screen, Rect box) {
        const int w = h().options().width, hgt = h().options().height;
        const float k = float(w) / h().windowSize().width;
        int same = 0, all = 0;
        for (int y = int(box.origin.y * k); y < int((box.origin.y + box.size.height) * k); ++y)
            for (int x = int(box.origin.x * k); x < int((box.origin.x + box.size.width) * k); ++x) {
                if (x < 0 || y < 0 || x >= w || y >= hgt) continue;
                const std::size_t i = (std::size_t(hgt - 1 - y) * w + x) * 4;
                bool near = true;
                for (int c = 0; c < 3; ++c) near = near && std::abs(shot[i + c] - screen[i + c]) < 16;
                same += near;
                ++all;
            }
        return all ? float(same) / float(all) : 0;
    }
    bool shareEnabled() const { return show->getShareItem()->isEnabled(); }

    ORB_DisplayScene* show = nullptr;
    Sprite* mother = nullptr;
};

}  // namespace

TEST_F(ShowTest, TheDoodleBorrowsThePictureAndBringsItHomeWithTheDrawing) {
    Node* content = show->getContentNode();
    KXBgLayer* background = show->getBackgroundLayer();
    const Rect stood = h().boxOf(mother);
    Node* firstCover = show->getDoodleNode();
    openDoodle();
    EXPECT_EQ(Director::get()->sceneStackDepth(), 2u);
    EXPECT_EQ(content->getParent(), doodle());
    EXPECT_EQ(background->getParent(), content);
    EXPECT_EQ(background->getZOrder(), -500);
    EXPECT_EQ(firstCover->getParent(), nullptr);  // the empty node, taken as the cover

    // A dot on her dress, as the doodle shows her.
    const Vec2 offset{0, 40};
    h().tap(h().centerOf(mother) + offset);
    h().step(1);
    backFromDoodle();
    EXPECT_EQ(Director::get()->sceneStackDepth(), 1u);
    EXPECT_EQ(onStage<ORB_DisplayScene>(), show);
    EXPECT_EQ(content->getParent(), show->getPictureLayer());
    EXPECT_EQ(mother->getParent(), content);
    EXPECT_EQ(background->getParent(), show->getParent());
    EXPECT_EQ(h().boxOf(mother).origin, stood.origin);
    auto* drawing = dynamic_cast<RenderTexture*>(show->getDoodleNode());
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->getParent(), show->getPictureLayer());
    EXPECT_EQ(drawing->getZOrder(), 100);

    // The drawn dot is on the show screen where it was drawn, over the dress.
    const Vec2 dot = h().centerOf(mother) + offset;
    const std::vector<uint8_t> px = h().pixels();
    const float k = float(h().options().width) / h().windowSize().width;
    const std::size_t i =
        (std::size_t(h().options().height - 1 - int(dot.y * k)) * h().options().width + int(dot.x * k)) * 4;
    EXPECT_GT(px[i], 150);  // the default pen is red
    EXPECT_LT(px[i + 1], 60);

    // The second visit goes on with the first doodle.
    openDoodle();
    EXPECT_EQ(drawing->getParent(), nullptr);
    backFromDoodle();
    EXPECT_NE(show->getDoodleNode(), drawing);
    EXPECT_EQ(mother->getParent(), content);
    EXPECT_EQ(h().boxOf(mother).origin, stood.origin);
}

TEST_F(ShowTest, ShareWritesTheScreenWithoutItsButtonsOnceUntilTheGameComesBack) {
    h().step(6 * 60);  // the confetti has fallen
    const std::vector<uint8_t> screen = h().pixels();
    ASSERT_TRUE(h().tapPicture("ui_share_1.png"));
    const std::string path = KXUtilities::screenshotPath();
    ASSERT_EQ(h().javaCalls("showNativeShareUI").size(), 1u);
    Ref<Image> shot = new Image();
    shot->release();
    ASSERT_TRUE(shot->initWithFile(path));
    ASSERT_EQ(shot->width(), h().options().width);
    const std::vector<uint8_t>& px = shot->pixels();
    // The family and the room are in it; the buttons are not.
    for (const char* part : {"mum_face1_1.png", "girl_1_face_1.png", "boy_1_face_1.png", "mum_hair.png"})
        EXPECT_GT(sameShare(px, screen, h().boxOf(h().find(part))), 0.9f) << part;
    for (const char* button : {"ui_share_1.png", "ui_draw_button1.png", "done1.png"})
        EXPECT_LT(sameShare(px, screen, h().boxOf(h().find(button))), 0.5f) << button;
    EXPECT_GT(sameShare(px, screen, {0, h().windowSize().height * 0.45f, 40, 40}), 0.9f);

    // Again at once: nothing; after the background, it works again.
    ASSERT_TRUE(h().tapPicture("ui_share_1.png"));
    EXPECT_EQ(h().javaCalls("showNativeShareUI").size(), 1u);
    h().pause();
    h().resume();
    h().step(2);
    ASSERT_TRUE(h().tapPicture("ui_share_1.png"));
    EXPECT_EQ(h().javaCalls("showNativeShareUI").size(), 2u);
}

TEST_F(ShowTest, AScreenshotThatCannotBeWrittenIsNotOfferedAndShareStaysUsable) {
    const std::string path = KXUtilities::screenshotPath();
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);  // a folder where the picture should go
    ASSERT_TRUE(h().tapPicture("ui_share_1.png"));
    EXPECT_TRUE(h().javaCalls("showNativeShareUI").empty());
    EXPECT_TRUE(shareEnabled());
    bool logged = false;
    for (auto& e : h().takeEvents()) logged = logged || e.kind == offscreen::Event::Kind::Log;
    EXPECT_TRUE(logged);
    std::filesystem::remove(path);
    ASSERT_TRUE(h().tapPicture("ui_share_1.png"));
    EXPECT_EQ(h().javaCalls("showNativeShareUI").size(), 1u);
}

TEST_F(ShowTest, DoneClearsThePlayAndGoesBackToTheMap) {
    GameSharedService::getGameInstance()->partMark = 3;
    ASSERT_TRUE(h().tapPicture("done1.png"));
    h().step(2);
    EXPECT_EQ(onStage<ORB_DisplayScene>(), nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->partMark, -100);
    bool chime = false;
    for (auto& e : h().takeEvents()) chime = chime || e.name == "main_button.wav";
    EXPECT_TRUE(chime);
}
