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

// Returns the holder in every case: with no running scene it is attached to nothing, and if the
// grid can't be made it comes back without one.
Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* dataSource) {
    JQAD::showAD(false);
    Layer* holder = Layer::create();
    MiniGameUtil::scaleLayerToLeftbottom(holder, kMiniGameSizeDevice);
    if (Scene* running = Director::get()->getRunningScene()) running->addChild(holder, 1);
    MiniGameScrollView* view = createWithSize(windowShapedSize(kMiniGameSizeDevice.width), nullptr);
    if (!view) return holder;
    view->setDataSource(dataSource);
    view->fillAt(holder);
    return holder;
}

// Fractions of the design size, so the margin follows it: at 320 x 480 the offset is 6.4 across
// and 96 up.
Vec2 MiniGameScrollView::gridCellOffset() const {
    return {kMiniGameSizeDevice.width * 0.02f, kMiniGameSizeDevice.height * 0.2f};
}
