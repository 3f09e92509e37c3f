// The keys, the texture purge and the gift button of every game screen.
#include "kit/SceneBase.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/platform/Audio.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/Screens.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/JavaBridge.h"

bool KXKeyPadScence::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void KXKeyPadScence::keyBackClicked() { showExitConfirmDlgJNI(); }

// The base init comes first, so a failure there leaves the texture cache untouched.
bool KXIAPScene::init() {
    if (!KXKeyPadScence::init()) return false;
    // The previous screen has let go of its pictures by now.
    engine::TextureCache::get()->removeUnusedTextures();
    return true;
}

engine::MenuItem* KXIAPScene::addMiniGameButton(engine::Node* layer) {
    using namespace engine;
    MenuItemImage* gift =
        MenuItemImage::create("ui_gift.png", "ui_gift_1.png", [this](Object*) { showMiniGames(); });
    if (!gift) return nullptr;
    Menu* menu = Menu::create({gift});
    const Size item = gift->getContentSize();
    // The button's right edge meets the design area's right edge, and its top is 130 * sizeScale
    // below the top: an item 100 wide has its centre 50 from the side.
    menu->setPosition(kSizeDevice.width - item.width * 0.5f,
                      kSizeDevice.height - item.height * 0.5f - 130 * sizeScale);
    layer->addChild(menu, 10);

    // The first round grows from 0.1, which makes the button pop in; later rounds start from 1.0.
    // One round is four steps of 0.1 s and a pause of 2 s, 2.4 s in all.
    gift->setScale(0.1f);
    gift->runAction(repeatForever(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.0f), scaleTo(0.1f, 0.8f),
                                           scaleTo(0.1f, 1.0f), delay(2.0f))));
    // Adding the button also cuts off sound effects that are still playing.
    Audio::get()->stopAllEffects();
    return gift;
}

void KXIAPScene::showMiniGames() {
    // Both events are logged before the hub is made, so they count even when no scene comes back.
    JQAD::logFlurryEvent("MiniGamesFromGame");
    JQAD::logFlurryTimedEvent("MiniGames");
    if (engine::Scene* hub = screens::miniGameHub(4, false)) engine::Director::get()->pushScene(hub);
}
