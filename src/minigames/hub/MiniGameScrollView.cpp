// Laying out the grid and sharing touches between scrolling and the cells.
#include "minigames/hub/MiniGameScrollView.h"

#include <cmath>

#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/ui/Menu.h"
#include "minigames/framework/MiniGameUtil.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"

using namespace engine;

Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* dataSource) {
    JQAD::showAD(false);
    Layer* holder = Layer::create();
    MiniGameUtil::scaleLayerToLeftbottom(holder, kMiniGameSizeDevice);
    if (Scene* running = Director::get()->getRunningScene()) running->addChild(holder, 1);
    const Size win = Director::get()->getWinSize();
    const float w = kMiniGameSizeDevice.width;
    MiniGameScrollView* view = createWithSize({w, w * win.height / win.width}, nullptr);
    if (!view) return holder;
    view->setDataSource(dataSource);
    view->setAnchorPoint({0, 0});
    view->setPosition(0, 0);
    view->reloadData();
    holder->addChild(view);
    return holder;
}

MiniGameScrollView* MiniGameScrollView::createWithSize(Size viewSize, Node* container) {
    auto* view = new MiniGameScrollView();
    if (!view->ScrollView::init(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    view->initScrollView();
    return view;
}

void MiniGameScrollView::initScrollView() {
    dataSource_ = nullptr;
    cellCount_ = 0;
    cellSize_ = {};
    passTouches_ = true;
}

void MiniGameScrollView::reloadData() {
    setDelegate(this);
    cellCount_ = 0;
    cellMenu_ = nullptr;
    removeAllChildrenWithCleanup(true);
    if (!dataSource_) return;

    cellSize_ = dataSource_->sizeOfCellInScrollView(this);
    if (MiniGameUtil::shouldShowHighRetinaImages()) {
        const float f = Director::get()->getWinSize().width / 320;
        cellSize_ = {cellSize_.width * f, cellSize_.height * f};
    }
    const int n = std::max(0, dataSource_->numberOfCellInScrollView(this));
    const int k = dataSource_->numberOfCellInARow(this);
    const int rows = k > 0 ? (n + k - 1) / k : 0;
    const float w = kMiniGameSizeDevice.width, h = kMiniGameSizeDevice.height;
    const float contentHeight = float(rows + 1) * cellSize_.height;

    Layer* container = Layer::create();
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    container->setContentSize({getViewSize().width, contentHeight});
    setContainer(container);
    if (contentHeight <= getViewSize().height) passTouches_ = false;
    setDirection(ScrollViewDirection::Vertical);

    cellMenu_ = Menu::create();
    cellMenu_->setAnchorPoint({0, 0});
    cellMenu_->setPosition(0, 0);
    for (int r = 0; r < rows; ++r) {
        const int inRow = (r == rows - 1 && n % k != 0) ? n % k : k;
        for (int i = 0; i < inRow; ++i) {
            MenuItem* cell = dataSource_->itemInScrollViewAtIndex(this, r * k + i);
            if (!cell) continue;
            cell->setAnchorPoint({0.5f, 1});
            cell->setPosition(float(i) * cellSize_.width + cellSize_.width * 0.5f + w * 0.02f,
                              float(rows - r) * cellSize_.height + h * 0.2f);
            cellMenu_->addChild(cell);
            ++cellCount_;
        }
    }
    container->addChild(cellMenu_);
    setContentOffset({0, getViewSize().height - contentHeight}, false);
    lastOffsetY_ = getContentOffset().y;
    updateInset();
}

void MiniGameScrollView::setCellsEnabled(bool on) {
    if (!cellMenu_) return;
    cellMenu_->setEnabled(on);
    for (Node* child : cellMenu_->getChildren())
        if (auto* cell = dynamic_cast<MenuItem*>(child)) cell->setEnabled(on);
}

void MiniGameScrollView::registerWithTouchDispatcher() {
    Director::get()->getTouchDispatcher()->addTargetedDelegate(this, kHandlerPriority, false);
}

bool MiniGameScrollView::ccTouchBegan(Touch* t) { return passTouches_ && ScrollView::ccTouchBegan(t); }

void MiniGameScrollView::ccTouchMoved(Touch* t) {
    if (passTouches_) ScrollView::ccTouchMoved(t);
}

void MiniGameScrollView::ccTouchEnded(Touch* t) {
    if (!passTouches_) return;
    ScrollView::ccTouchEnded(t);
    setCellsEnabled(true);
}

void MiniGameScrollView::ccTouchCancelled(Touch* t) {
    if (!passTouches_) return;
    ScrollView::ccTouchCancelled(t);
    // A touch taken away (the game paused) must not leave the cells dead.
    setCellsEnabled(true);
}

void MiniGameScrollView::scrollViewDidScroll(ScrollView*) {
    const float y = getContentOffset().y;
    if (isDragging() && std::fabs(y - lastOffsetY_) > kDragSlop) setCellsEnabled(false);
    lastOffsetY_ = y;
}
