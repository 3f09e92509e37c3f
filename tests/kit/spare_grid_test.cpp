// The kit's pop-up grid, the shop box and the sharing menu, played by touch.
#include <gtest/gtest.h>

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/PopLayer.h"
#include "kit/spare/KXMenu.h"
#include "kit/spare/KXScrollView.h"
#include "kit/spare/KXShopView.h"
#include "spare_stage.h"

using namespace engine;
using sparetest::SpareStage;

namespace {

// Acts as both source and listener for the grid. The grid asks it for the count, the cells per row
// and the cell size, then for one button per index; a press comes back through that button's
// callback and lands in pressed, and closing raises closed. The callbacks hold a pointer to this
// object, so it has to outlive the grid.
class Cups : public KXScrollViewDelegate {
public:
    Cups(int count, int perRow) : count_(count), perRow_(perRow) {}
    int numberOfCellInScrollView(KXScrollView*) override { return count_; }
    int numberOfCellInARow(KXScrollView*) override { return perRow_; }
    Size sizeOfCellInScrollView(KXScrollView*) override { return {100, 90}; }
    MenuItem* itemInScrollViewAtIndex(KXScrollView*, int index) override {
        const std::string name = "ui_cup" + std::to_string(index % 4 + 1);
        auto* item = MenuItemImage::create(name + ".png", name + "_1.png",
                                           [this, index](Object*) { pressed.push_back(index); });
        // These are plain pointers that own nothing, kept in index order so a test can reach a
        // cell by its number. They are good only while the grid's buttons exist.
        cells.push_back(item);
        return item;
    }
    void scrollViewDidClose() override { ++closed; }
    std::vector<int> pressed;
    std::vector<MenuItem*> cells;
    int closed = 0;

private:
    int count_, perRow_;
};

class SpareGrid : public SpareStage {
protected:
    KXScrollView* open(Cups& cups) {
        KXUI::KXPopLayer* layer = KXScrollView::showPopupScrollViewWithDelegate(&cups);
        EXPECT_NE(layer, nullptr);
        // The cells start at a tenth of their size and grow, so 30 frames pass before a test
        // measures or taps them.
        h().step(30);
        // The grid is the first child of the pop-up layer. Anything else there makes the cast give
        // null, which the tests catch with ASSERT_NE.
        return layer ? dynamic_cast<KXScrollView*>(layer->getChildren().front()) : nullptr;
    }
};

TEST_F(SpareGrid, SevenCellsAtThreeARowMakeThreeRowsUnderATitleBar) {
    Scene* scene = stage();
    Cups cups(7, 3);
    KXScrollView* grid = open(cups);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getCellCount(), 7);
    // Seven cells at three a row need three rows, and the title bar takes the height of one more:
    // 4 * 90 = 360. The rows then stand at 270, 180 and 90.
    EXPECT_FLOAT_EQ(grid->getContainer()->getContentSize().height, 4 * 90);
    // Row by row from the top: cell 6 alone at the left of the last row.
    EXPECT_FLOAT_EQ(cups.cells[0]->getPosition().y, 3 * 90);
    // Column times 100 plus half a cell: cell 6 is in column 0, at 50, and cell 5 in column 2, at
    // 250.
    EXPECT_FLOAT_EQ(cups.cells[6]->getPosition().x, 50);
    EXPECT_FLOAT_EQ(cups.cells[6]->getPosition().y, 90);
    EXPECT_FLOAT_EQ(cups.cells[5]->getPosition().x, 250);
    EXPECT_FLOAT_EQ(cups.cells[0]->getScale(), 1);  // grown from 0.1
    EXPECT_NE(h().find("ui_slt.png"), nullptr);
    EXPECT_NE(h().find("ui_choose.png"), nullptr);
    EXPECT_FALSE(grid->isScrolling());  // 360 points fit the view
    EXPECT_EQ(grid->getParent()->getParent(), scene);
    EXPECT_EQ(grid->getParent()->getOpacity(), 150);
    EXPECT_EQ(h().javaCalls("showAD").back(), "false");

    // A grid that does not scroll lets every press through to its buttons.
    h().tap(h().centerOf(cups.cells[4]));
    EXPECT_EQ(cups.pressed, std::vector<int>{4});
    keepShot("grid");
}

TEST_F(SpareGrid, ADragOverATallGridScrollsAndPressesNothing) {
    stage();
    // Thirty cells make ten rows and, with the title bar, 990 points, too tall for the view, so
    // the grid has to scroll.
    Cups cups(30, 3);
    KXScrollView* grid = open(cups);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isScrolling());
    const float topBefore = grid->getContentOffset().y;
    MenuItem* cell = cups.cells[1];
    const Vec2 at = h().centerOf(cell);
    h().down(1, at);
    // Six moves of 12 points carry the finger up by 72. It started on a cell, so only the
    // scrolling keeps this from counting as a press.
    for (int i = 1; i <= 6; ++i) {
        h().move(1, {at.x, at.y + 12.0f * i});
        h().step();
    }
    EXPECT_FALSE(cell->isEnabled());  // the drag turned the buttons off
    h().up(1, {at.x, at.y + 72});
    h().step();
    EXPECT_TRUE(cell->isEnabled());  // until the finger lifted
    EXPECT_TRUE(cups.pressed.empty());
    EXPECT_GT(grid->getContentOffset().y, topBefore);
    // The content gets a second to settle, so the centre read for the next tap is still right when
    // the finger comes down.
    h().step(60);
    h().tap(h().centerOf(cups.cells[4]));
    EXPECT_EQ(cups.pressed, std::vector<int>{4});
}

TEST_F(SpareGrid, CloseTellsTheDataSourceAndRemovesItsOwnLayerOnly) {
    Scene* scene = stage();
    Cups cups(4, 2);
    KXScrollView* grid = open(cups);
    ASSERT_NE(grid, nullptr);
    Ref<Node> layer = grid->getParent();
    // With this node added last, a close that simply removed the scene's newest child would take
    // the wrong one.
    Node* later = Node::create();
    scene->addChild(later, 20);  // the scene gains a child after the grid's layer
    h().takeEvents();
    ASSERT_TRUE(h().tapPicture("ui_cancel.png"));
    // The source is told at once and the buttons go off at once, while the layer itself leaves
    // only during the 30 frames that follow.
    EXPECT_EQ(cups.closed, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"sub_button.wav"});
    EXPECT_FALSE(cups.cells[0]->isEnabled());
    h().step(30);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(later->getParent(), scene);
    EXPECT_EQ(h().javaCalls("showAD").back(), "true");
}

TEST_F(SpareGrid, NoCellsPerRowGivesAnEmptyGrid) {
    stage();
    Cups cups(5, 0);
    KXScrollView* grid = open(cups);
    ASSERT_NE(grid, nullptr);
    // The source still reports five cells, but with none to a row no button may be asked for.
    EXPECT_EQ(grid->getCellCount(), 0);
    EXPECT_TRUE(cups.cells.empty());
    EXPECT_NE(h().find("ui_cancel.png"), nullptr);  // it can still be closed
}

TEST_F(SpareGrid, ShopBoxShowsOneButtonAndItsBackButtonClosesTheContainer) {
    Scene* scene = stage();
    Ref<Node> container = Node::create();
    scene->addChild(container);
    KXShopView* box = KXShopView::spriteWithFileName("ui_jq_box.png");
    ASSERT_NE(box, nullptr);
    box->setPosition(160, 266);
    container->addChild(box);
    EXPECT_FLOAT_EQ(box->getScale(), 0.1f);
    h().step(30);
    EXPECT_FLOAT_EQ(box->getScale(), 1);
    std::vector<int> tags;  // 1002 to 1004 never show
    for (Node* n : h().nodes())
        if (n->getTag() >= 1001 && n->getTag() <= 1004) tags.push_back(n->getTag());
    EXPECT_EQ(tags, std::vector<int>{1001});
    keepShot("shop");
    ASSERT_TRUE(h().tapPicture("ui_jq_btn.png"));  // does nothing
    EXPECT_EQ(container->getParent(), scene);
    // The back button removes the box's parent, so whoever shows a box has to give it a container
    // that holds nothing else of value.
    ASSERT_TRUE(h().tapPicture("ui_fh_btn.png"));
    h().step(20);
    EXPECT_EQ(container->getParent(), nullptr);
}

TEST_F(SpareGrid, ASharingMenuForgetsItsPressWhenItLeavesInMidTouch) {
    Scene* scene = stage();
    int fired = 0;
    auto* item =
        KXMenuLockItemImage::createLockItem("ui_cup1.png", "ui_cup1_1.png", "", [&](Object*) { ++fired; });
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isLocked());
    KXMenu* menu = KXMenu::createWithArray({item});
    menu->setPosition(100, 100);
    scene->addChild(menu);
    h().step();
    // A scroll view under the menu still sees the touch: the menu does not swallow it.
    h().down(1, {100, 100});
    EXPECT_EQ(menu->getState(), MenuState::TrackingTouch);
    // Without this hold the menu could be destroyed when the scene lets go of it, and its state
    // could not be read afterwards.
    Ref<KXMenu> keep(menu);
    menu->removeFromParentAndCleanup(false);
    // The finger is still down here, so the menu has to drop its tracking as it leaves. Otherwise
    // it would stay stuck in mid-touch, and the later lift could still fire the item.
    EXPECT_EQ(menu->getState(), MenuState::Waiting);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    h().up(1, {100, 100});
    EXPECT_EQ(fired, 0);
}

}  // namespace
