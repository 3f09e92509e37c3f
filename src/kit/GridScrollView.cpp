// Laying out the grid and sharing touches between scrolling and the cells.
#include "kit/GridScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/ui/Menu.h"
#include "kit/Utilities.h"

using namespace engine;

// Keeps the window's proportions at another width: a design width of 320 in a window of 640 by
// 1136 gives 320 by 568.
Size KXGridScrollView::windowShapedSize(float designWidth) {
    const Size win = Director::get()->getWinSize();
    return {designWidth, designWidth * win.height / win.width};
}

void KXGridScrollView::fillAt(Node* holder) {
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    rebuildGrid();
    holder->addChild(this);
}

void KXGridScrollView::initGrid() {
    setDelegate(this);
    cellCount_ = 0;
    cellSize_ = {};
    lastOffsetY_ = 0;
    scrolling_ = true;
}

void KXGridScrollView::rebuildGrid() {
    setDelegate(this);
    cellCount_ = 0;
    cellSize_ = {};
    // The old menu goes away with the container removed on the next line, so the pointer is
    // cleared first. If there is no source, setCellsEnabled then finds null and does nothing.
    cellMenu_ = nullptr;
    removeAllChildrenWithCleanup(true);
    if (!hasGridSource()) return;

    cellSize_ = gridCellSize();
    if (KXUtilities::shouldShowHighRetinaImages()) {
        // Cell sizes are given for a window 320 wide. At 768 the factor is 2.4, and a cell of 100
        // by 80 becomes 240 by 192.
        const float f = Director::get()->getWinSize().width / 320;
        cellSize_ = {cellSize_.width * f, cellSize_.height * f};
    }
    const int n = std::max(0, gridCellCount());
    const int k = gridCellsInRow();
    // Rounds up: 7 cells at 3 per row need 3 rows, the last holding 7 % 3 = 1. With k = 0 there
    // are no rows, so the loop below never reaches n % k.
    const int rows = k > 0 ? (n + k - 1) / k : 0;
    // The extra cell height stays free above the first row. With 3 rows of height 80 the content
    // is 320 high, the first row's top is at 240 and the last row's at 80, as cells hang from
    // their top edge.
    const float contentHeight = float(rows + 1) * cellSize_.height;

    Layer* container = Layer::create();
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    container->setContentSize({getViewSize().width, contentHeight});
    setContainer(container);
    if (contentHeight <= getViewSize().height) scrolling_ = false;
    decorateGrid(container, rows);
    setDirection(ScrollViewDirection::Vertical);

    cellMenu_ = makeCellMenu();
    cellMenu_->setAnchorPoint({0, 0});
    cellMenu_->setPosition(0, 0);
    const Vec2 offset = gridCellOffset();
    for (int r = 0; r < rows; ++r) {
        const int inRow = (r == rows - 1 && n % k != 0) ? n % k : k;
        for (int c = 0; c < inRow; ++c) {
            MenuItem* cell = gridCellAt(r * k + c);
            // A null cell leaves its place empty and is not counted.
            if (!cell) continue;
            cell->setAnchorPoint({0.5f, 1});
            cell->setPosition(float(c) * cellSize_.width + cellSize_.width * 0.5f + offset.x,
                              float(rows - r) * cellSize_.height + offset.y);
            if (const float s = gridCellStartScale(); s != 1) cell->setScale(s);
            cellMenu_->addChild(cell);
            ++cellCount_;
        }
    }
    container->addChild(cellMenu_);
    // Brings the top of the content to the top of the view: a view 200 high over content 320 high
    // gets an offset of -120.
    setContentOffset({0, getViewSize().height - contentHeight}, false);
    lastOffsetY_ = getContentOffset().y;
    updateInset();
}

Menu* KXGridScrollView::makeCellMenu() { return Menu::create(); }

void KXGridScrollView::setCellsEnabled(bool on) {
    if (!cellMenu_) return;
    cellMenu_->setEnabled(on);
    for (Node* child : cellMenu_->getChildren())
        if (auto* cell = dynamic_cast<MenuItem*>(child)) cell->setEnabled(on);
}

void KXGridScrollView::registerWithTouchDispatcher() {
    Director::get()->getTouchDispatcher()->addTargetedDelegate(this, kHandlerPriority, false);
}

// Refusing the touch when nothing scrolls leaves it to the cells.
bool KXGridScrollView::ccTouchBegan(Touch* t) { return scrolling_ && ScrollView::ccTouchBegan(t); }

void KXGridScrollView::ccTouchMoved(Touch* t) {
    if (scrolling_) ScrollView::ccTouchMoved(t);
}

void KXGridScrollView::ccTouchEnded(Touch* t) {
    if (!scrolling_) return;
    ScrollView::ccTouchEnded(t);
    // Enabling comes after the base handler, so a scroll report sent while it ends the drag can't
    // leave the cells disabled.
    setCellsEnabled(true);
}

void KXGridScrollView::ccTouchCancelled(Touch* t) {
    if (!scrolling_) return;
    ScrollView::ccTouchCancelled(t);
    // A touch taken away (the game paused) must not leave the cells dead.
    setCellsEnabled(true);
}

// The distance is measured from the previous report, not from the start of the drag: steps of 4
// points never disable the cells, while a single step of 6 does. Later small steps don't enable
// them again; only the end or cancelling of the touch does.
void KXGridScrollView::scrollViewDidScroll(ScrollView*) {
    const float y = getContentOffset().y;
    if (isDragging() && std::fabs(y - lastOffsetY_) > kDragSlop) setCellsEnabled(false);
    lastOffsetY_ = y;
}
