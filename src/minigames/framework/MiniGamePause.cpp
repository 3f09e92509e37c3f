// The pause scene: its bar, its panel and its three ways out.
#include "minigames/framework/MiniGamePause.h"

#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/MenuButton.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/hub/MiniGameCatalog.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"

using namespace engine;

namespace {

// Builds the pause scene and carries out its three exits. scene() stacks a backdrop, the pause
// layer and a separately pinned top bar, and the buttons made in init() call back into the layer.
// Each exit works on the director's scene stack, where the paused game lies directly under this
// scene. The exits share leaving_, so the first tap decides and later ones only make a sound.
MenuItemSprite* button(const char* normal, const char* pressed, std::function<void(Object*)> action) {
    return MiniGameUtil::commonButton(normal, pressed, std::move(action));
}

}  // namespace

Scene* MiniGamePause::scene() {
    Scene* s = Scene::create();
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")))
        s->addChild(bg, 0);
    MiniGamePause* layer = create();
    s->addChild(layer, 1);
    // init() pins the bar to the window's top with its own scaling, so it goes into the scene
    // beside the layer, not inside it. Its resume button captures the layer, which the same scene
    // holds.
    s->addChild(layer->barLayer_, 4);
    // The scene holds the bar from here on, so the layer lets go of its reference.
    layer->barLayer_ = nullptr;
    return s;
}

bool MiniGamePause::init() {
    JQAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    // Copied so that Restart() later asks for the game that was in play when the pause opened.
    gameId_ = globle_GameId;
    layoutSize_ = kMiniGameSizeDevice;
    barLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(barLayer_, layoutSize_);

    Sprite* topBar = MiniGameUtil::addTopStrip(barLayer_, "gamebar1.png", layoutSize_, 0, 5);
    const Size bar = topBar->getContentSize();
    Sprite* plate = MiniGameUtil::commonSprite("dbar.png");
    const Size d = plate->getContentSize();
    plate->setPosition(bar.width / 2, d.height * 0.9f);
    topBar->addChild(plate);
    Sprite* caption = MiniGameUtil::commonSprite("pause.png");
    caption->setPosition(d.width / 2, d.height / 2);
    plate->addChild(caption);
    MenuItemSprite* resume = button("x1.png", "x2.png", [this](Object* sender) { closePause(sender); });
    const Size r = resume->getContentSize();
    resume->setPosition(bar.width - r.width / 2, r.height * 0.85f);
    kit::addInOwnMenu(topBar, resume);

    Sprite* panel = MiniGameUtil::commonSprite("pbar.png");
    panel->setPosition(layoutSize_.width / 2, layoutSize_.height / 2);
    addChild(panel, 5);
    const Size p = panel->getContentSize();
    MenuItemSprite* restart = button("re1.png", "re2.png", [this](Object* sender) { Restart(sender); });
    restart->setPosition(p.width / 2, p.height * 0.65f);
    MenuItemSprite* quit = button("quit1.png", "quit2.png", [this](Object* sender) { Quit(sender); });
    quit->setPosition(p.width / 2, p.height * 0.35f);
    Menu* menu = Menu::create({restart, quit});
    menu->setPosition(0, 0);
    panel->addChild(menu);

    scheduleUpdate();
    return true;
}

void MiniGamePause::closePause(Object*) {
    Audio::get()->playEffect("button.wav");
    if (leaving_) return;
    leaving_ = true;
    // leaving_ is already set, so during this half second Restart and Quit do nothing either.
    scheduleOnce([this](float) { closePage(); }, "closePage", 0.5f);
}

void MiniGamePause::closePage() {
    JQAD::showAD(true);
    Director::get()->popScene();
}

void MiniGamePause::Quit(Object*) {
    Audio::get()->playEffect("button.wav");
    if (leaving_) return;
    leaving_ = true;
    // The first pop removes the pause, the second the game under it.
    Director::get()->popScene();
    Director::get()->popScene();
}

void MiniGamePause::Restart(Object*) {
    Audio::get()->playEffect("button.wav");
    if (leaving_) return;
    leaving_ = true;
    // Made before anything is popped, so that a null result can still fall back to closePage()
    // with the paused game in place.
    Scene* again = MiniGameCatalog::sceneFor(gameId_);
    if (!again) {
        // Nothing to start under this id: back to the game as it was.
        closePage();
        return;
    }
    // After this pop the paused game is on top and the new one takes its place, so restarting does
    // not deepen the stack.
    Director::get()->popScene();
    Director::get()->replaceScene(again);
}
