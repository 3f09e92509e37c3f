// The timer dial turned by a finger, the paged pop-up board and the template
// start scene, played by touch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/TouchableSprite.h"
#include "kit/spare/HelloWorld.h"
#include "kit/spare/PopupSprite.h"
#include "kit/spare/RotateSprite.h"
#include "spare_stage.h"

using namespace engine;
using sparetest::SpareStage;

namespace {

// Records what the dial reports, in order, so a test can check both that an event came and that it
// came once. Touches go in through the fixture, the widget changes its own state, and the
// listener's vectors show what it told the outside; Cupboard plays the same part for the board and
// also feeds it its cups. The listeners are locals of the test, handed over as plain pointers, and
// must stay alive while the widget may still call them.
class Oven : public MicroWaveSwitchSptriteDelegate {
public:
    void microWaveDidStart(MicroWaveSwitchSptrite*) override { events.push_back("start"); }
    void microWaveDidStop(MicroWaveSwitchSptrite*) override { events.push_back("stop"); }
    std::vector<std::string> events;
};

// turn() measures each finger position from centre, so centre has to be set first, either by
// dial() or by the test itself.
class SpareDial : public SpareStage {
protected:
    MicroWaveSwitchSptrite* dial(Scene* scene, Oven* oven) {
        auto* d = MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage("wbl_dial.png", "wbl_knob.png",
                                                                               "wbl_mark.png", 90);
        EXPECT_NE(d, nullptr);
        d->setPosition(160, 260);
        d->setDelegate(oven);
        scene->addChild(d);
        h().step();
        centre = h().centerOf(d->getKnob());
        return d;
    }
    // A finger moving around the knob's centre from one angle to another (degrees, clockwise from the top).
    void turn(float from, float to, int steps = 12, float radius = 60) {
        // Angle 0 is straight up, which is why sine goes to x and cosine to y: at 90 degrees and
        // radius 60 the finger is 60 points to the right of the centre.
        auto at = [&](float a) {
            const float r = a * float(M_PI) / 180;
            return Vec2{centre.x + radius * std::sin(r), centre.y + radius * std::cos(r)};
        };
        h().down(1, at(from));
        // The path is cut into equal moves with a frame after each; 30 to 80 in 12 steps is about
        // 4.2 degrees a move. The last move already lands on the end angle, so lifting there adds
        // no turn.
        for (int i = 1; i <= steps; ++i) {
            h().move(1, at(from + (to - from) * float(i) / float(steps)));
            h().step();
        }
        h().up(1, at(to));
        h().step();
    }
    Vec2 centre;
};

TEST_F(SpareDial, TurningPastTheMarkSwitchesOnAndLiftingRunsTwoSeconds) {
    Scene* scene = stage();
    Oven oven;
    MicroWaveSwitchSptrite* d = dial(scene, &oven);
    EXPECT_FLOAT_EQ(d->getHint()->getRotation(), 90);
    EXPECT_EQ(enabledInTree(d->getKnob()), true);
    keepShot("dial");
    turn(30, 80);  // clockwise, on the right of the centre
    EXPECT_NEAR(d->getKnob()->getRotation(), 50, 0.5);
    EXPECT_FALSE(d->isSwitchedOn());
    EXPECT_TRUE(oven.events.empty());
    // The knob stands at 50, so 75 back would be -25; the lower limit holds it at 0.
    turn(80, 5);  // backwards by 75: it stops at 0
    EXPECT_FLOAT_EQ(d->getKnob()->getRotation(), 0);
    // From 0 this asks for 130 degrees. The knob stops at the mark's 90, and reaching it is what
    // switches the dial on.
    turn(20, 150);
    EXPECT_FLOAT_EQ(d->getKnob()->getRotation(), 90);
    EXPECT_TRUE(d->isSwitchedOn());
    EXPECT_FALSE(d->getHint()->isVisible());
    EXPECT_EQ(oven.events, std::vector<std::string>{"start"});
    EXPECT_FALSE(d->getKnob()->isTouchEnabled());
    EXPECT_EQ(enabledInTree(d->getKnob()), false);
    // Two seconds are 120 frames. With the one inside turn() this makes 119, just short of the
    // stop; the two steps further down go past it.
    h().step(118);  // a frame has passed since the finger lifted
    EXPECT_EQ(oven.events.size(), 1u);
    h().step(2);
    EXPECT_EQ(oven.events, (std::vector<std::string>{"start", "stop"}));
    turn(90, 20);  // the knob no longer listens
    EXPECT_FLOAT_EQ(d->getKnob()->getRotation(), 90);
}

TEST_F(SpareDial, AKnobWithoutDelegateTurnsAndTellsNoOne) {
    Scene* scene = stage();
    WVRotateSprite* knob = WVRotateSprite::spriteWithFileName("wbl_knob.png");
    ASSERT_NE(knob, nullptr);
    knob->setPosition(160, 260);
    scene->addChild(knob);
    h().step();
    centre = h().centerOf(knob);
    turn(100, 140);
    EXPECT_NEAR(knob->getRotation(), 40, 0.5);
    // The finger jumps from 10.4 points left of the centre to 10.4 right of it in one move. Such a
    // move must be ignored, so the knob keeps the 40 degrees from before.
    turn(-10, 10, 1);  // a single step over the vertical line turns nothing
    EXPECT_NEAR(knob->getRotation(), 40, 0.5);
}

class Cupboard : public PopupSpriteDataSource {
public:
    Cupboard(int cups, int perPage) : cups_(cups), perPage_(perPage) {}
    int numberOfCups(PopupSprite*) override { return cups_; }
    int numberOfCupsInPage(PopupSprite*) override { return perPage_; }
    // The pictures repeat every four cups, so index 5 gives ui_cup2.png, or ui_cup2_1.png when
    // selected. The parameter named selected hides the vector of that name inside this method.
    std::string cupImageName(PopupSprite*, int selected, int index) override {
        return "ui_cup" + std::to_string(index % 4 + 1) + (selected ? "_1.png" : ".png");
    }
    void configureCupItem(PopupSprite*, MenuItem*, int index) override { configured.push_back(index); }
    void didSelectCup(PopupSprite* board, int index) override {
        selected.push_back(index);
        boardParentOnSelect = board->getParent();
    }
    // The codes seen in the tests are 0 for the close button, 1 for the left arrow and 2 for the
    // right arrow.
    void didClickCupButton(PopupSprite*, int code) override { codes.push_back(code); }
    std::vector<int> configured, selected, codes;
    Node* boardParentOnSelect = nullptr;

private:
    int cups_, perPage_;
};

class SpareBoard : public SpareStage {
protected:
    // The board gets a container of its own because closing it takes the board's parent off the
    // scene, not the board alone. Each call replaces the container member, so it refers to the
    // newest board.
    PopupSprite* board(Scene* scene, Cupboard* source, int style) {
        container = Node::create();
        scene->addChild(container);
        PopupSprite* b = PopupSprite::spriteWithFile("ui_cup_board.png", style);
        EXPECT_NE(b, nullptr);
        b->setDataSource(source);
        b->setPosition(160, 266);
        container->addChild(b);
        h().step();
        return b;
    }
    std::vector<float> rowHeights(PopupSprite* b) {
        std::vector<float> ys;
        for (Menu* row : b->getRowMenus()) ys.push_back(row->getPosition().y);
        return ys;
    }
    Node* container = nullptr;
};

// Ten cups make pages of 4, 4 and 2. Only cups 0 to 3 are configured at first, which shows that a
// page's cups are set up when it is shown and not all in advance.
TEST_F(SpareBoard, TenCupsAtFourAPageMakeThreePagesAndThePressKnowsItsIndex) {
    Scene* scene = stage();
    Cupboard cups(10, 4);
    PopupSprite* b = board(scene, &cups, 1);
    const float h2 = b->getContentSize().height * 0.5f;
    EXPECT_EQ(b->getPageCount(), 3);
    EXPECT_EQ(cups.configured, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(b->getLeftArrow()->isVisible());
    EXPECT_TRUE(b->getRightArrow()->isVisible());
    EXPECT_EQ(rowHeights(b), std::vector<float>{h2 + 10});  // one row: 130 apart, lifted by 10
    keepShot("board");
    h().tap(h().centerOf(b->getRightArrow()));
    EXPECT_EQ(b->getCurrentPage(), 1);
    EXPECT_EQ(cups.codes, std::vector<int>{2});
    h().tap(h().centerOf(b->getRightArrow()));
    EXPECT_EQ(b->getButtons().size(), 2u);  // the last page holds what is left, in one row
    EXPECT_EQ(b->getRowMenus().size(), 1u);
    EXPECT_FALSE(b->getRightArrow()->isVisible());
    h().tap(h().centerOf(b->getLeftArrow()));
    EXPECT_EQ(cups.codes, (std::vector<int>{2, 2, 1}));
    // The third cup of the second page; style 1 closes before it tells.
    Ref<Node> keep(container);
    // The index counts over all pages: page 1 times 4 a page plus position 2 gives 6. The Ref
    // above keeps the container alive after it leaves the scene, so its parent can still be
    // checked.
    h().tap(h().centerOf(b->getButtons()[2]));
    EXPECT_EQ(cups.selected, std::vector<int>{6});
    EXPECT_EQ(cups.boardParentOnSelect, container);
    EXPECT_EQ(container->getParent(), nullptr);
}

TEST_F(SpareBoard, StylesLayOutTheirRows) {
    Scene* scene = stage();
    // rowSizes lists the buttons in each row from the top. Style 2 shares its cups among three
    // rows 65 apart, so 9 give 3 a row and 6 give 2. Style 3 makes two rows of four at offsets 99
    // and 13, which is 86 apart. Style 0 makes no rows.
    struct Case {
        int style, cups, perPage;
        std::vector<std::size_t> rowSizes;
        std::vector<float> offsets;  // from half the board's height
    };
    const Case cases[] = {
        {2, 9, 9, {3, 3, 3}, {65, 0, -65}},
        {2, 6, 6, {2, 2, 2}, {65, 0, -65}},
        {3, 8, 8, {4, 4}, {130 - 86 + 55, 130 - 172 + 55}},
        {0, 8, 8, {}, {}},
    };
    for (const Case& c : cases) {
        Cupboard cups(c.cups, c.perPage);
        PopupSprite* b = board(scene, &cups, c.style);
        std::vector<std::size_t> sizes;
        for (Menu* row : b->getRowMenus()) sizes.push_back(row->getChildrenCount());
        EXPECT_EQ(sizes, c.rowSizes) << "style " << c.style;
        std::vector<float> offsets;
        for (float y : rowHeights(b)) offsets.push_back(y - b->getContentSize().height * 0.5f);
        EXPECT_EQ(offsets, c.offsets) << "style " << c.style;
        // The next round builds a new board, and this round's Cupboard ends with the loop body, so
        // the board that points to it has to go first.
        container->removeFromParentAndCleanup(true);
    }
}

// Zero cups a page must give zero pages and no buttons, not a division by zero. Unlike a cup press
// in style 1, the close button leaves the container on the scene while it slides, and it is gone
// 15 frames later.
TEST_F(SpareBoard, CloseSlidesUpThenRemovesTheContainerAndAnEmptyPageIsEmpty) {
    Scene* scene = stage();
    Cupboard none(5, 0);
    PopupSprite* b = board(scene, &none, 2);
    EXPECT_EQ(b->getPageCount(), 0);
    EXPECT_TRUE(b->getButtons().empty());
    Ref<Node> keep(container);
    ASSERT_TRUE(h().tapPicture("ui_button_x.png"));
    EXPECT_EQ(container->getParent(), scene);
    h().step(15);
    EXPECT_EQ(container->getParent(), nullptr);
    EXPECT_EQ(none.codes, std::vector<int>{0});
}

TEST_F(SpareBoard, TheTemplateSceneHasAPlayButtonAndAPictureToDrag) {
    // The two window shapes differ, 3:5 and 3:4, so the corner is checked against the window size
    // read back after each start and not against fixed numbers.
    for (auto size : {std::pair{480, 800}, std::pair{768, 1024}}) {
        offscreen::Options o;
        o.width = size.first;
        o.height = size.second;
        start(o);
        Director::get()->replaceScene(HelloWorld::scene());
        h().step(60);
        Node* play = h().find("MiniGames/UICommon/pt_play4.png");
        ASSERT_NE(play, nullptr);
        const Size win = h().windowSize();
        const Rect box = h().boxOf(play);
        EXPECT_NEAR(box.maxX(), win.width, 0.5);  // the lower right corner
        EXPECT_NEAR(box.minY(), 0, 0.5);
        Node* picture = h().find("pt_g1.png");
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
        keepShot("template");
        const Vec2 from = h().centerOf(picture);
        h().drag(from, {from.x - 60, from.y + 40});
        EXPECT_NEAR(h().centerOf(picture).x, from.x - 60, 1);
        EXPECT_EQ(h().javaCalls("showAD").back(), "false");
        // Read before the tap, because the hub must be pushed on top and the template scene must
        // stay beneath it.
        const std::size_t depth = Director::get()->sceneStackDepth();
        ASSERT_TRUE(h().tapPicture("MiniGames/UICommon/pt_play4.png"));
        EXPECT_EQ(Director::get()->sceneStackDepth(), depth + 1);  // the hub, over this scene
        h().step();
    }
}

}  // namespace
