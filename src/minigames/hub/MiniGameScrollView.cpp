// Where the hub puts its grid and how it offsets the cells.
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
    MiniGameUtil::scaleLayerToMiddleBottom(holder, kMiniGameSizeDevice);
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

Vec2 MiniGameScrollView::gridCellOffset() const {
    return {kMiniGameSizeDevice.width * 0.02f, kMiniGameSizeDevice.height * 0.2f};
}
