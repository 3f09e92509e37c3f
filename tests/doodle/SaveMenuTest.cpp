// The save menu and the background-kind control, which no screen opens yet:
// built on a screen of their own, drawn, and pressed by a finger.
#include "DoodleFixture.h"
#include "doodle/DrawBgTypeSegmentedControl.h"
#include "doodle/DrawSaveMenu.h"

using namespace doodletest;
using namespace ZembraDraw;

namespace {

// Deriving from Object lets its methods be passed through selector(). Each one appends its own
// name, so comparing the whole vector checks which callbacks ran, how often and in what order.
struct Listener : Object {
    std::vector<std::string> calls;
    void close(Object*) { calls.push_back("close"); }
    void album(Object*) { calls.push_back("album"); }
    void twitter(Object*) { calls.push_back("twitter"); }
    void facebook(Object*) { calls.push_back("facebook"); }
    void mail(Object*) { calls.push_back("mail"); }
    void changed(Object*) { calls.push_back("changed"); }
    void sysAlbum(Object*) { calls.push_back("sysAlbum"); }
};

class SaveMenuTest : public StageTest {
protected:
    Listener listener;
};

TEST_F(SaveMenuTest, EachButtonTellsItsListenerAndTheBackKeyCloses) {
    auto* menu = engine::create<DrawSaveMenu>();
    ASSERT_NE(menu, nullptr);
    stage->addChild(menu);
    h().step(1);
    h().keyBack();  // no listener yet: nothing happens
    menu->setListener(&listener);
    menu->setCloseSelector(selector(&Listener::close));
    menu->setSaveToAlbumSelector(selector(&Listener::album));
    menu->setShareToTwitterSelector(selector(&Listener::twitter));
    menu->setShareToFacebookSelector(selector(&Listener::facebook));
    menu->setShareWithMailSelector(selector(&Listener::mail));

    std::vector<Node*> shares;
    // The cast drops any node that shows this picture without being a ControlButton, so only
    // things that can be pressed are counted.
    for (Node* n : h().findAll("draw_fxbg.png"))
        if (dynamic_cast<ControlButton*>(n)) shares.push_back(n);
    ASSERT_EQ(shares.size(), 4u);
    // Two rows of two around the panel's centre.
    Vec2 a = h().centerOf(shares[0]), d = h().centerOf(shares[3]);
    // Two centres that mirror each other about x = 160 add up to 320, as 90 and 230 would.
    EXPECT_NEAR(a.x + d.x, 320, 0.5f);
    EXPECT_GT(a.y, d.y);
    // The taps follow the order findAll returned, and the expected list below relies on it: album,
    // twitter, facebook, mail.
    for (Node* share : shares) h().tap(h().centerOf(share));
    ASSERT_TRUE(h().tapPicture("draw_gbbtn.png"));
    // The back key gives the second "close"; the first comes from tapping the draw_gbbtn.png
    // button.
    h().keyBack();
    h().step(1);
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"album", "twitter", "facebook", "mail", "close", "close"}));
    EXPECT_EQ(menu->getParent(), stage) << "the menu never removes itself";

    // It is drawn: the panel's cream shows at its middle, under the buttons' gap.
    auto px = h().pixels();
    Vec2 mid = h().centerOf(h().find("DrawResources/ui/draw_uibg1.png"));
    // A 480-pixel row covers 320 points, hence 1.5. Points count up from the bottom and pixel rows
    // down from the top, so with mid.y at 240 the row is 800 - int(135 * 1.5) = 598.
    int x = int(mid.x * 1.5f), y = 800 - int((mid.y - 105) * 1.5f);
    const uint8_t* p = &px[(std::size_t(y) * 480 + x) * 4];
    EXPECT_GT(p[0], 230);
    EXPECT_GT(p[1], 215);
}

TEST_F(SaveMenuTest, TheBackgroundKindControlSelectsOneKindAndAsksForTheAlbum) {
    auto* control = engine::create<DrawBgTypeSegmentedControl>();
    control->setListener(&listener);
    control->setValueChangedSelector(selector(&Listener::changed));
    control->setSysAlbumCallSelector(selector(&Listener::sysAlbum));
    control->setPosition(27, 200);
    stage->addChild(control);
    h().step(1);
    EXPECT_EQ(control->getSelectedIndex(), 0);
    EXPECT_FALSE(control->getPureColorButton()->isEnabled());
    EXPECT_TRUE(control->getImageButton()->isEnabled());
    // The listener was set before the control entered the stage, so this also shows that the
    // starting selection is not reported as a change.
    EXPECT_TRUE(listener.calls.empty());

    h().tap(h().centerOf(control->getImageButton()));
    EXPECT_EQ(control->getSelectedIndex(), 1);
    EXPECT_TRUE(control->getPureColorButton()->isEnabled());
    EXPECT_FALSE(control->getImageButton()->isEnabled());
    h().tap(h().centerOf(control->getImageButton()));  // chosen already: nothing
    // Asking for the album reports through its own selector and leaves the selected index alone.
    h().tap(h().centerOf(control->getSysAlbumButton()));
    EXPECT_EQ(control->getSelectedIndex(), 1);
    // A single "changed" proves that the second tap on the image button reported nothing.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"changed", "sysAlbum"}));
    EXPECT_NE(h().find("draw_xzic3.png"), nullptr);
}

}  // namespace
