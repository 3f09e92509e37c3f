/*
 * Builds the screen shown before a level and leads on to the level or back to the map. scene()
 * creates the layer, whose init() fills it and two corner layers, and then places all three side
 * by side in the scene over the background. The tip dialog follows a moment later through a timer.
 * The start button also works through a timer, which ends in goStart() replacing the scene, while
 * the back button replaces it at once.
 */
#include "frame/tip/ORB_SelectLevelTipLayer.h"

#include <cstdio>

#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/dialogs/YL_NoticeDialogs.h"
#include "kit/BgLayer.h"
#include "kit/MenuButton.h"
#include "kit/Screens.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"

using namespace engine;

namespace {

std::string tipPicture(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "ui_tsjm_%d.png", n);
    return name;
}

}  // namespace

Scene* ORB_SelectLevelTipLayer::scene(int level) {
    Scene* s = Scene::create();
    ORB_SelectLevelTipLayer* layer = create(level);
    // If the layer can't be created, the caller still gets a scene, but an empty one.
    if (!layer) return s;
    s->addChild(KXBgLayer::layerWithFile("ui_tsjm_bg.jpg"), 0);
    s->addChild(layer, 1);
    s->addChild(layer->leftTop_, 2);
    s->addChild(layer->rightTop_, 2);
    // The scene owns the corner layers from here on. Only init and this method use the two
    // members, so nothing reads them after they are cleared.
    layer->leftTop_ = nullptr;
    layer->rightTop_ = nullptr;
    return s;
}

bool ORB_SelectLevelTipLayer::init(int level) {
    if (!KXIAPScene::init()) return false;
    JQAD::showAD(false);
    JQAD::showStickee(false, 2);
    level_ = level;
    // The dialog is added to the running scene, and during init that is still the previous one,
    // since scene() has not yet returned this one. The short delay lets the change of scene happen
    // first.
    scheduleOnce([this](float) { loadTipDilog(); }, "loadTipDilog", 0.01f);

    leftTop_ = Layer::create();
    rightTop_ = Layer::create();
    KXUtilities::scaleLayerToMiddleTop(this, kSizeDevice);
    KXUtilities::scaleLayerToLeftTop(leftTop_, kSizeDevice);
    KXUtilities::scaleLayerToRightTop(rightTop_, kSizeDevice);

    const float W = kSizeDevice.width, H = kSizeDevice.height;
    if (auto* picture = Sprite::create(tipPicture(level))) {
        picture->setPosition(0.5f * W, 0.42f * H);
        addChild(picture, 0);
    }
    if (auto* banner = Sprite::create("ui_tsjm_bb.png")) {
        banner->setAnchorPoint({0.5f, 1});
        banner->setPosition(0.5f * W, H);
        banner->setScaleX(Director::get()->getWinSize().width / banner->getContentSize().width);
        addChild(banner, 1);
    }
    // One numbered series holds both kinds of picture: level 2 shows number 2 as its picture and
    // number 8 as its title, so levels 1 to 6 use 1 to 6 and 7 to 12.
    Sprite* title = Sprite::create(tipPicture(level + 6));
    if (title) addChild(title, 2);

    MenuItemImage* start = kit::addButtonInOwnMenu(rightTop_, "ui_tsjm_qq_3.png", "ui_tsjm_qq_3.png", {},
                                                   [this](Object* sender) { clickStart(sender); });
    if (start) {
        const Size size = start->getContentSize();
        start->setPosition(W - 0.5f * size.width, H - 0.5f * size.height);
    }
    if (auto* back = kit::addButtonInOwnMenu(leftTop_, "ui_tsjm_qq_1.png", "ui_tsjm_qq_2.png", {},
                                             [this](Object*) { goBack(); })) {
        const Size size = back->getContentSize();
        back->setPosition(0.5f * size.width, H - 0.5f * size.height);
    }
    // The title is centred on the height of the start button, so it can be placed only once that
    // button exists. With a button 80 high it sits 40 below the top; without one, its centre is on
    // the top edge.
    if (title) title->setPosition(0.5f * W, H - 0.5f * (start ? start->getContentSize().height : 0));
    return true;
}

void ORB_SelectLevelTipLayer::loadTipDilog() {
    if (auto* dialog = YL_tipDialog::create())
        Director::get()->getRunningScene()->addChild(dialog, economy::kTipDialogZ);
}

void ORB_SelectLevelTipLayer::clickStart(Object* sender) {
    // Disabling the button keeps a second tap from starting the timer again during the 0.6 seconds
    // before the level opens.
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    scheduleOnce([this](float) { goStart(); }, "goStart", 0.6f);
}

// A level outside 1 to 6, or a level scene that comes back null, leaves the current screen up.
void ORB_SelectLevelTipLayer::goStart() {
    if (level_ < 1 || level_ > 6) return;
    if (Scene* next = screens::level(level_)) Director::get()->replaceScene(next);
}

void ORB_SelectLevelTipLayer::goBack() {
    Audio::get()->playEffect("sub_button.wav", false);
    Director::get()->replaceScene(screens::levelMap());
}
