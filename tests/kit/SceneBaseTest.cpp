// The screens' base: the back key asks Java for the exit dialog, and the gift
// button pulses in the upper right and opens the hub.
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/app/Director.h"
#include "engine/ui/MenuItem.h"
#include "kit/SceneBase.h"

namespace kittest {
namespace {

// Counts the openings and then runs the base method, so the real requests still reach the
// recording Java part.
class Screen : public KXIAPScene {
public:
    // The engine:: is needed: inside the class a plain create would find this method instead of
    // the template.
    static Screen* create() { return engine::create<Screen>(); }
    void showMiniGames() override {
        ++opened;
        KXIAPScene::showMiniGames();
    }
    int opened = 0;
};

using SceneBaseTest = KitTest;

TEST_F(SceneBaseTest, BackKeyAsksForTheExitDialogEveryTime) {
    Screen* screen = Screen::create();
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen);
    // Clears what building the screen asked of Java, so that only the requests of the keys are
    // compared.
    java.takeCalls();
    Director::get()->getKeypadDispatcher()->dispatchBack();
    Director::get()->getKeypadDispatcher()->dispatchBack();
    // The menu key adds no request. The back key itself closes nothing; the screen and the scene
    // stay as they were.
    Director::get()->getKeypadDispatcher()->dispatchMenu();
    EXPECT_EQ(javaMethods(), (std::vector<std::string>{"showExitConfirmDlg", "showExitConfirmDlg"}));
    EXPECT_EQ(screen->getParent(), scene);
    EXPECT_EQ(Director::get()->getRunningScene(), scene);
}

TEST_F(SceneBaseTest, BuildingAScreenDropsUnusedPictures) {
    picture("old.png", 8, 8);
    TextureCache::get()->addImage("old.png");
    ASSERT_NE(TextureCache::get()->textureForKey("old.png"), nullptr);
    // Creating the screen is enough; it is never put on stage. A picture loaded ahead but not yet
    // used by anything is dropped here, so load a screen's pictures after this point.
    Screen::create();
    EXPECT_EQ(TextureCache::get()->textureForKey("old.png"), nullptr);
}

TEST_F(SceneBaseTest, GiftButtonPulsesForeverAndOpensTheHub) {
    picture("ui_gift.png", 60, 64);
    picture("ui_gift_1.png", 60, 64);
    Screen* screen = Screen::create();
    scene->addChild(screen);
    MenuItem* gift = screen->addMiniGameButton(screen);
    ASSERT_NE(gift, nullptr);
    Node* menu = gift->getParent();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), screen);
    EXPECT_EQ(menu->getZOrder(), 10);
    // Half the 60x64 picture in from the right edge and down from the 480 design height, then 65
    // lower: (290, 383).
    EXPECT_EQ(menu->getPosition(), (Vec2{320 - 30, 480 - 32 - 65}));
    // The button starts tiny, so the very first step grows from 0.1, while later rounds begin at
    // 1.
    EXPECT_FLOAT_EQ(gift->getScale(), 0.1f);

    // 0.1 s steps to 1.2, 1, 0.8 and 1, then 2 s still; and again.
    const float targets[] = {1.2f, 1.0f, 0.8f, 1.0f};
    for (int pass = 0; pass < 2; ++pass) {
        for (float target : targets) {
            // Six frames of 1/60 s make one step of 0.1 s.
            frames(6);
            EXPECT_NEAR(gift->getScale(), target, 1e-4) << pass;
        }
        // The pause is 120 frames. The last one is run after the check, so that the second pass
        // starts exactly where the pulse does, after 24 + 120 = 144 frames.
        frames(119);
        EXPECT_FLOAT_EQ(gift->getScale(), 1.0f);
        frame();
    }

    java.takeCalls();
    gift->activate();
    EXPECT_EQ(screen->opened, 1);
    const auto calls = java.takeCalls();
    // An ASSERT, because the lines below index the first two calls.
    ASSERT_GE(calls.size(), 2u);  // then the hub's own requests
    EXPECT_EQ(calls[0].method, "logFlurryEvent");
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), "MiniGamesFromGame");
    EXPECT_EQ(calls[1].method, "logFlurryTimedEvent");
    EXPECT_EQ(std::get<std::string>(calls[1].args[0]), "MiniGames");
}

}  // namespace
}  // namespace kittest
