// Menus: which press fires, touch order, layout, and what passes to the items.
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "ui_stage.h"

namespace uitest {
namespace {

class MenuTest : public Stage {
protected:
    // A 40 x 40 item at window point (100, 100), counting its presses.
    MenuItemSprite* addItem(int* fired, Node* parent = nullptr) {
        // The item keeps the pointer to the counter, so the counter must outlive its presses. The
        // centred item takes presses from 80 to 120 on both axes.
        auto* item = MenuItemSprite::create(box(40, 40), box(40, 40), [fired](Object*) { ++*fired; });
        Menu* menu = Menu::create({item});
        // A menu stands at the window centre by default. At the origin the item's position is also
        // its window point, as long as the parent is at the origin too.
        menu->setPosition(0, 0);
        item->setPosition(100, 100);
        (parent ? parent : scene())->addChild(menu);
        frame();
        return item;
    }
};

TEST_F(MenuTest, FiresOnReleaseOverTheItemOnly) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // down, moves..., up
        int fires;
    } cases[] = {
        {"tap", {{100, 100}, {100, 100}}, 1},
        {"slide within the item", {{90, 90}, {110, 105}, {115, 115}}, 1},
        {"drag off and let go outside", {{100, 100}, {150, 100}, {200, 100}}, 0},
        {"drag off and come back", {{100, 100}, {200, 100}, {105, 100}, {105, 100}}, 1},
        {"press beside the item", {{130, 100}, {130, 100}}, 0},
    };
    // The first point of a path is the press, the last the release and those between are moves.
    // What counts is where the finger lifts after a press that began on the item: leaving it and
    // coming back still fires.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        MenuItemSprite* item = addItem(&fired);
        down(c.path.front());
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
        EXPECT_EQ(fired, 0) << "nothing fires before the finger lifts";
        up(c.path.back());
        EXPECT_EQ(fired, c.fires);
        EXPECT_FALSE(item->isSelected());
        // Removes the whole menu, not just the item. Left behind, it would compete for the next
        // case's press at the same place and hold the address of a counter that is gone.
        item->getParent()->removeFromParent();
        frame();
    }
}

TEST_F(MenuTest, SelectionFollowsTheFinger) {
    int fired = 0;
    MenuItemSprite* item = addItem(&fired);
    down({100, 100});
    EXPECT_TRUE(item->isSelected());
    // Both pictures stay on the item and selecting it switches which one is visible.
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    move({200, 200});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    // Ends the touch, so that none is left in progress when the test finishes.
    up({200, 200});
}

TEST_F(MenuTest, OfTwoMenusAtOnePlaceTheLaterRegisteredTakesThePress) {
    int first = 0, second = 0;
    // Both items cover the same place with the same priority, so just the order of adding them
    // tells the menus apart. The one that takes the press keeps it from the other.
    addItem(&first);
    addItem(&second);
    tap({100, 100});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MenuTest, ItemsThatCannotBePressed) {
    struct Case {
        const char* name;
        // The holder is the menu's parent and the menu is the item's, so a case can block at three
        // levels. The lambdas capture nothing, which lets them be plain function pointers.
        void (*block)(Node* holder, MenuItem* item);
    } cases[] = {
        {"hidden ancestor", [](Node* holder, MenuItem*) { holder->setVisible(false); }},
        {"hidden menu", [](Node*, MenuItem* item) { item->getParent()->setVisible(false); }},
        {"hidden item", [](Node*, MenuItem* item) { item->setVisible(false); }},
        {"item at scale 0", [](Node*, MenuItem* item) { item->setScale(0); }},
        {"ancestor at scale 0 on one axis", [](Node* holder, MenuItem*) { holder->setScaleY(0); }},
        {"disabled item", [](Node*, MenuItem* item) { item->setEnabled(false); }},
        {"disabled menu",
         [](Node*, MenuItem* item) { static_cast<Menu*>(item->getParent())->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        Node* holder = Node::create();
        scene()->addChild(holder);
        // The item is ready for presses before the block is put on, so the tree has to be looked
        // at when the press comes and not when the menu is added. A scale of 0 on one axis is
        // enough to block, as no point of the window can then be mapped back into the item.
        MenuItemSprite* item = addItem(&fired, holder);
        c.block(holder, item);
        tap({100, 100});
        EXPECT_EQ(fired, 0);
        EXPECT_FALSE(item->isSelected());
        holder->removeFromParent();
        frame();
    }
}

TEST_F(MenuTest, DisablingDuringThePressStopsTheFire) {
    int fired = 0;
    MenuItemSprite* item = addItem(&fired);
    down({100, 100});
    // The press has already been taken here, so being enabled has to be looked at again on
    // release.
    item->setEnabled(false);
    up({100, 100});
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    // The callback needs the menu and the menu needs the item, so the item is made without one and
    // gets it afterwards.
    auto* item = MenuItemSprite::create(box(40, 40), nullptr);
    Menu* menu = Menu::create({item});
    // This runs while the menu is still dealing with the release, so the menu must cope with
    // leaving the tree in the middle of its own touch. The frame at the end shows that the scene
    // carries on without it.
    item->setCallback([menu](Object*) { menu->removeFromParent(); });
    scene()->addChild(menu);
    frame();
    // The menu is left at its default place here, so the middle of the 40 x 40 item has to be
    // turned into a window point.
    Vec2 centre = item->convertToWorldSpace({20, 20});
    tap(centre);
    EXPECT_EQ(menu->getParent(), nullptr);
    frame();
}

TEST_F(MenuTest, StandsAtTheWindowCentreAndAlignsAroundItsOrigin) {
    Size win = Director::get()->getWinSize();
    auto* a = MenuItemSprite::create(box(40, 20), nullptr);
    auto* b = MenuItemSprite::create(box(60, 30), nullptr);
    // The layout has to use the scaled size, 120 x 60, not 60 x 30.
    b->setScale(2);
    Menu* menu = Menu::create({a, b});
    EXPECT_EQ(menu->getPosition(), Vec2(win.width / 2, win.height / 2));
    EXPECT_EQ(menu->getContentSize(), win);

    // The column is centred on the menu's origin, so its top is at 45. The first item's centre is
    // 45 - 10 = 35. The second starts 20 + 10 lower, at 15, and its centre is 15 - 30 = -15.
    menu->alignItemsVertically(10);  // heights 20 and 60: 90 in all
    EXPECT_EQ(a->getPosition(), Vec2(0, 35));
    EXPECT_EQ(b->getPosition(), Vec2(0, -15));
    // The row starts at -85, so the first centre is -85 + 20 = -65. The second item starts at -85
    // + 40 + 10 = -35, with its centre at -35 + 60 = 25.
    menu->alignItemsHorizontally(10);  // widths 40 and 120: 170 in all
    EXPECT_EQ(a->getPosition(), Vec2(-65, 0));
    EXPECT_EQ(b->getPosition(), Vec2(25, 0));
}

TEST_F(MenuTest, OpacityAndColourPassToItemsAndTheirPictures) {
    auto* item = MenuItemSprite::create(box(10, 10), box(10, 10), box(10, 10));
    Menu* menu = Menu::create({item});
    // Set on the menu alone. The values must pass through the item to its three pictures,
    // including those not showing at the moment.
    menu->setOpacity(90);
    menu->setColor({10, 20, 30});
    for (Node* picture : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        EXPECT_EQ(picture->getOpacity(), 90);
        EXPECT_EQ(picture->getColor(), (Color3B{10, 20, 30}));
    }
    // A picture set later takes the item's present look.
    Sprite* later = box(10, 10);
    item->setNormalImage(later);
    EXPECT_EQ(later->getOpacity(), 90);
}

TEST_F(MenuTest, ImageItemsFromFiles) {
    std::string normal = writePicture("on.png", 30, 20), pressed = writePicture("press.png", 30, 20),
                other = writePicture("off.png", 30, 20);
    // Without its normal picture there is no item at all, even though the pressed one exists.
    EXPECT_EQ(MenuItemImage::create("missing.png", pressed), nullptr);

    MenuItemImage* item = MenuItemImage::create(normal, pressed);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(30, 20));
    EXPECT_EQ(item->getNormalPictureName(), normal);
    // A picture that was not given stays null. It is not filled in with the normal one.
    EXPECT_EQ(item->getDisabledImage(), nullptr);

    EXPECT_TRUE(item->setNormalImage(other));
    EXPECT_EQ(item->getNormalPictureName(), other);
    // A failed change must leave picture and name together as they were, which inspect below
    // confirms.
    EXPECT_FALSE(item->setNormalImage("missing.png"));
    EXPECT_EQ(item->getNormalPictureName(), other) << "a missing picture keeps the old one";
    NodeInfo info;
    item->inspect(info);
    EXPECT_EQ(info.picture, other);
}

TEST_F(MenuTest, ToggleStepsThroughItsItemsBeforeTheCallback) {
    // Both items are the same size, so the toggle's middle stays at one window point and the
    // second tap lands as well.
    auto* on = MenuItemSprite::create(box(20, 20), nullptr);
    auto* off = MenuItemSprite::create(box(20, 20), nullptr);
    std::vector<std::size_t> seen;
    MenuItemToggle* toggle = MenuItemToggle::create({on, off}, [&](Object* sender) {
        // Reads the index from inside the callback, which is what shows the order: the first tap
        // steps from 0 to 1 and must report 1. The second wraps round to 0.
        seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex());
    });
    Menu* menu = Menu::create({toggle});
    scene()->addChild(menu);
    frame();
    EXPECT_EQ(toggle->selectedItem(), on);
    Vec2 centre = toggle->convertToWorldSpace({10, 10});
    tap(centre);
    tap(centre);
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 0}));
    // The toggle has just the selected item as its child. After two taps that is the first one
    // again, and the other has no parent.
    EXPECT_EQ(on->getParent(), toggle);
    EXPECT_EQ(off->getParent(), nullptr);
}

}  // namespace
}  // namespace uitest
