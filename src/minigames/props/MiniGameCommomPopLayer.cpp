// The prop pop-up's panel and its two buttons.
#include "minigames/props/MiniGameCommomPopLayer.h"

#include "engine/app/Director.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "minigames/props/MiniGamePropPanel.h"

using namespace engine;

// The prop becomes the held one before the layer is made, and it stays held whichever button
// closes the pop-up.
Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* prop) {
    MiniGameSharedService::getGameInstance()->currentProp = prop;
    Scene* s = Scene::create();
    // Pushed on its own, it dims the games' backdrop rather than an empty window.
    s->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")), -1);
    if (MiniGameCommomPopLayer* layer = create()) s->addChild(layer, 0);
    return s;
}

bool MiniGameCommomPopLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    backdrop_ = props::backdrop(0, 0.3f);
    Sprite* panel = props::panel(backdrop_, "mb1.png");
    const Size p = panel->getContentSize();
    MenuItemSprite* use =
        MiniGameUtil::commonButton("win1.png", "win2.png", [this](Object* s) { UseThisProp(s); });
    use->setPosition(p.width * 0.5f, p.height * 0.35f);
    MenuItemSprite* close =
        MiniGameUtil::commonButton("x1.png", "x2.png", [this](Object* s) { ClosePopLayer(s); });
    const Size b = close->getContentSize();
    // Half the button's size in from both edges sets it flush in the panel's top right corner.
    close->setPosition(p.width - b.width / 2, p.height - b.height / 2);
    Menu* menu = Menu::create({use, close});
    menu->setPosition(0, 0);
    panel->addChild(menu);
    scheduleUpdate();
    addChild(backdrop_);
    return true;
}

// The pop-up goes first, so it is not waiting there when the hub is popped. The removal may
// destroy this layer, so nothing after it may touch a member. Passing true keeps the prop held
// through the hub, where false would drop it.
void MiniGameCommomPopLayer::UseThisProp(Object*) {
    removeFromParentAndCleanup(true);
    Director::get()->pushScene(MiniGameMainPage::scene(4, true));
}

// Only takes the pop-up away; currentProp is left as it was.
void MiniGameCommomPopLayer::ClosePopLayer(Object*) {
    Audio::get()->playEffect("button.wav");
    removeFromParentAndCleanup(true);
}
