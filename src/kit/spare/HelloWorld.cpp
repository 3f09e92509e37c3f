/*
 * Builds a layer inside a scene of its own: scene() creates the layer, init() fills it, and a
 * press on its button pushes the hub scene.
 */
#include "kit/spare/HelloWorld.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/Screens.h"
#include "kit/TouchableSprite.h"
#include "shell/JQAD.h"

using namespace engine;

// The scene is returned even when the layer could not be created; it is then empty.
Scene* HelloWorld::scene() {
    TextureCache::get()->removeUnusedTextures();
    Scene* scene = Scene::create();
    if (HelloWorld* layer = engine::create<HelloWorld>()) scene->addChild(layer, 0);
    return scene;
}

bool HelloWorld::init() {
    if (!KXIAPScene::init()) return false;
    JQAD::showAD(false);
    window_ = Director::get()->getWinSize();

    const std::string normal = screens::miniGameUIPicture("pt_play4.png");
    const std::string pressed = screens::miniGameUIPicture("pt_play5.png");
    if (auto* play = MenuItemImage::create(normal, pressed, [this](Object*) { playMiniGamesCallback(); })) {
        Menu* menu = Menu::create({play});
        // Half the unscaled size in from the corner: a 200 by 100 button in a 960 wide window is
        // centred at (860, 50) and touches both edges at scale 1.
        const Size b = play->getContentSize();
        menu->setPosition(window_.width - b.width * 0.5f, b.height * 0.5f);
        addChild(menu);
        play->setScale(0.7f);
        play->runAction(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.25f, 1)));
    }
    if (WVTouchableSprite* picture = WVTouchableSprite::spriteWithFileName("pt_g1.png")) {
        picture->setPosition(window_.width * 0.5f, window_.height * 0.5f);
        picture->setScale(0.5f);
        addChild(picture);
    }
    return true;
}

// Pushing keeps this scene on the stack below the hub; without a hub nothing happens.
void HelloWorld::playMiniGamesCallback() {
    if (Scene* hub = screens::miniGameHub(4, true)) Director::get()->pushScene(hub);
}
