// The dialog backdrop: it takes every touch ahead of the screen, closes on one
// by default, and takes its background picture with it when it goes.
#include <string>

#include "KitFixture.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "kit/PopLayer.h"

namespace kittest {
namespace {

using KXUI::KXPopLayer;

// The count of presses tells whether a tap got past the dialog to the screen.
class PopLayerTest : public KitTest {
protected:
    // A window-wide button under the dialog, as a screen's menu would be.
    void addScreenButton() {
        MenuItem* item = MenuItem::create([this](Object*) { ++pressed; });
        // The item has no picture to take a size from, so its touch area is set by hand.
        item->setContentSize({320, 533});
        Menu* menu = Menu::create({item});
        scene->addChild(menu);
    }
    int pressed = 0;
};

TEST_F(PopLayerTest, SelfDismissClosesOnTheFirstTouchAndSwallowsIt) {
    addScreenButton();
    frame();
    tap({160, 260});
    // The button has to be proved live first; otherwise an unchanged count after the next tap
    // would say nothing about the dialog.
    ASSERT_EQ(pressed, 1);

    KXPopLayer* pop = KXPopLayer::create();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->getIsSelfDismiss());
    scene->addChild(pop);
    frame();
    tap({160, 260});
    EXPECT_EQ(pressed, 1);
    // The one tap does both things: it closes the layer and is kept from the button. Only the next
    // tap gets through and makes the count 2.
    EXPECT_EQ(pop->getParent(), nullptr);
    frame();
    tap({160, 260});
    EXPECT_EQ(pressed, 2);
}

TEST_F(PopLayerTest, WithoutSelfDismissTheScreenBelowIsDead) {
    addScreenButton();
    KXPopLayer* pop = KXPopLayer::create();
    pop->setIsSelfDismiss(false);
    scene->addChild(pop);
    frame();
    tap({160, 260});
    // A second tap near the corner shows that the whole window is covered, not just the middle.
    tap({5, 5});
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(pop->getParent(), scene);
}

// One layer is visible itself but sits in a hidden parent, the other is hidden itself. Both would
// close on a touch by default, so still having their parents shows that neither took the tap.
TEST_F(PopLayerTest, AHiddenLayerOrOneInAHiddenParentLetsTouchesThrough) {
    addScreenButton();
    Node* holder = Node::create();
    scene->addChild(holder, 5);
    KXPopLayer* inner = KXPopLayer::create();
    holder->addChild(inner);
    KXPopLayer* hidden = KXPopLayer::create();
    hidden->setVisible(false);
    scene->addChild(hidden, 6);
    holder->setVisible(false);
    frame();
    tap({160, 260});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(inner->getParent(), holder);
    EXPECT_EQ(hidden->getParent(), scene);
}

TEST_F(PopLayerTest, ClosingRemovesABackgroundKeptOnTheScene) {
    picture("panel.png", 100, 80);
    picture("title.png", 320, 40);
    picture("icon.png", 20, 20);
    picture("back.png", 30, 30);
    // The panel is put on the scene passed in, not on the layer. Removing the layer would
    // therefore leave it behind, and closing has to take it off separately.
    KXPopLayer* pop = KXPopLayer::create("panel.png", scene, "title.png", "back.png", nullptr, nullptr,
                                         nullptr, "icon.png");
    ASSERT_NE(pop, nullptr);
    scene->addChild(pop);
    frame();
    Sprite* panel = pop->getBackgroundSprite();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), scene);
    EXPECT_EQ(panel->getPosition(), (Vec2{160, 533.333333f / 2}));
    // The panel is centred in the window and scaled by the window's height over the 480 design
    // height, about 1.11.
    EXPECT_FLOAT_EQ(panel->getScale(), 533.333333f / 480);
    EXPECT_FALSE(pop->getIsSelfDismiss());  // a back button switches it off

    Node* title = pop->getTitleBackground();
    ASSERT_NE(title, nullptr);
    // Hung by its top left corner at y 480, the 40-point strip covers y 440 to 480. Its middle,
    // where the back button sits, is y 460.
    EXPECT_EQ(title->getPosition(), (Vec2{0, 480}));
    EXPECT_EQ(title->getAnchorPoint(), (Vec2{0, 1}));
    ASSERT_NE(pop->getIcon(), nullptr);
    EXPECT_EQ(pop->getIcon()->getParent(), title);
    EXPECT_EQ(pop->getIcon()->getPosition(), (Vec2{160, 20}));

    // Closing takes the panel off the scene, so it is held here to be asked for its parent
    // afterwards.
    Ref<Sprite> keep(panel);
    // The back button sits at the strip's left end: (15, 20) on the strip,
    // whose top edge is at y 480.
    tap({15, 460});
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(panel->getParent(), nullptr);
}

// The icon is placed on the strip. Without one setIcon adds nothing, neither to the layer nor as
// the icon.
TEST_F(PopLayerTest, IconNeedsATitleStrip) {
    picture("icon.png", 20, 20);
    KXPopLayer* pop = KXPopLayer::create();
    pop->setIcon("icon.png");
    EXPECT_EQ(pop->getIcon(), nullptr);
    EXPECT_EQ(pop->getChildrenCount(), 0u);
}

// Logs the callbacks in order, and adds a question mark when the node handed over is not the
// dialog itself.
struct Watcher : Object {
    void entered(Node* n) { log += n == expected ? "enter " : "enter? "; }
    void left(Node* n) { log += n == expected ? "exit " : "exit? "; }
    Node* expected = nullptr;
    std::string log;
};

TEST_F(PopLayerTest, CallsItsTargetOnEntryAndExitAndClosesOnRequest) {
    Watcher watcher;
    Node* child = Node::create();
    KXPopLayer* pop = KXPopLayer::create(child);
    EXPECT_EQ(child->getParent(), pop);
    // Set before the layer goes on stage, because the entry callback comes during addChild.
    watcher.expected = pop;
    pop->setTarget(&watcher);
    // The cast is allowed because Watcher derives from Object. The target must then really be a
    // Watcher, as the method is called on it.
    pop->setOnEnterSelector(static_cast<KXPopLayer::Selector>(&Watcher::entered));
    pop->setOnExitSelector(static_cast<KXPopLayer::Selector>(&Watcher::left));
    scene->addChild(pop);
    EXPECT_EQ(watcher.log, "enter ");
    // Called through the delegate interface, as a dialog's content would. The argument is the
    // child, yet it is the whole layer that closes.
    static_cast<PopLayerCloseDelegate*>(pop)->closeView(child);
    EXPECT_EQ(watcher.log, "enter exit ");
    EXPECT_EQ(pop->getParent(), nullptr);
}

}  // namespace
}  // namespace kittest
