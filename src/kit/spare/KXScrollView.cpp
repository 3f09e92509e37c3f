/*
 * Opens, decorates and closes a pop-up grid. The static opener puts a dark layer on the running
 * scene and fills a view into it, with layer and cells animating together. Closing runs from the
 * button through removeScrollView() and removePopScrollView() to removeCallFunc(), which takes the
 * whole layer away once the fade has ended.
 */
#include "kit/spare/KXScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/PopLayer.h"
#include "kit/Utilities.h"
#include "kit/spare/KXMenu.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"

using namespace engine;

KXUI::KXPopLayer* KXScrollView::showPopupScrollViewWithDelegate(KXScrollViewDelegate* dataSource) {
    JQAD::showAD(false);
    KXUI::KXPopLayer* layer = KXUI::KXPopLayer::create();
    if (!layer) return nullptr;
    layer->setIsSelfDismiss(false);
    KXUtilities::scaleLayerToLeftbottom(layer, kSizeDevice);
    if (Scene* running = Director::get()->getRunningScene()) running->addChild(layer, 10);
    layer->setColor({0, 0, 0});
    layer->setOpacity(0);

    KXScrollView* view = createWithSize(windowShapedSize(kSizeDevice.width), nullptr);
    // Without a view the caller still gets the layer, empty and fully transparent, and has to
    // remove it.
    if (!view) return layer;
    view->setDataSource(dataSource);
    view->fillAt(layer);

    // Cells start at a tenth of their size and reach full size in the same 0.3 s as the backdrop
    // darkens.
    layer->runAction(fadeTo(0.3f, 150));
    if (Menu* cells = view->getCellMenu())
        for (Node* cell : cells->getChildren()) cell->runAction(scaleTo(0.3f, 1));
    return layer;
}

void KXScrollView::decorateGrid(Node* container, int rows) {
    const float w = kSizeDevice.width;
    // One cell height more than the rows take: 4 rows of 100 give 500, and a bar 60 high is
    // centred at 470. Without the bar picture, title and button sit at 500 itself.
    const float top = float(rows + 1) * getCellSize().height;
    float barY = top;
    if (Sprite* bar = Sprite::create("ui_slt.png")) {
        barY = top - bar->getContentSize().height * 0.5f;
        bar->setPosition(w * 0.5f, barY);
        bar->setScale(w / bar->getContentSize().width);
        container->addChild(bar);
    }
    if (Sprite* title = Sprite::create("ui_choose.png")) {
        title->setPosition(w * 0.5f, barY);
        container->addChild(title);
    }
    close_ = MenuItemImage::create("ui_cancel.png", "ui_cancel.png", [this](Object*) { removeScrollView(); });
    if (close_) {
        KXMenu* menu = KXMenu::createWithArray({close_});
        menu->setPosition(w - close_->getContentSize().width, barY);
        menu->alignItemsHorizontally(w * 0.25f);
        container->addChild(menu);
    }
}

// A sharing menu lets a drag that begins on a cell still scroll the grid.
Menu* KXScrollView::makeCellMenu() { return KXMenu::create(); }

void KXScrollView::removeScrollView() {
    // Ignores further presses while the grid is fading, so the data source hears of the close
    // once.
    if (closing_) return;
    Audio::get()->playEffect("sub_button.wav");
    if (dataSource_) dataSource_->scrollViewDidClose();
    removePopScrollView();
}

void KXScrollView::removePopScrollView() {
    // Set here as well for direct callers: a later press on the close button then does nothing.
    closing_ = true;
    JQAD::showAD(true);
    if (Menu* cells = getCellMenu())
        for (Node* child : cells->getChildren()) {
            // A shrinking cell must not be pressed any more; children that are not menu items just
            // shrink.
            if (auto* cell = dynamic_cast<MenuItem*>(child)) cell->setEnabled(false);
            child->runAction(scaleTo(0.3f, 0.1f));
        }
    runAction(sequence(fadeTo(0.3f, 0), call([this] { removeCallFunc(); })));
}

void KXScrollView::removeCallFunc() {
    // The grid's own pop-up layer, whatever else the scene has gained meanwhile.
    if (Node* layer = getParent()) layer->removeFromParentAndCleanup(true);
}
