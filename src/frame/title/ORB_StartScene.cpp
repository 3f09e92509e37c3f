/*
 * Builds the title screen and answers its buttons. init() creates and scales the background and
 * six edge layers, then addElements() fills those layers, and scene() finally hands them all to
 * the scene as siblings of the main layer. The button callbacks call back into the main layer, so
 * it has to stay in the same scene as the layers that hold the buttons. The music switch keeps its
 * state in the shared game service, so the setting outlives this screen.
 */
#include "frame/title/ORB_StartScene.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "kit/BgLayer.h"
#include "kit/MenuButton.h"
#include "kit/Screens.h"
#include "kit/Utilities.h"
#include "kit/YoyexSprite.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"
#include "shell/JQAD.h"
#include "shell/JQSpread.h"

using namespace engine;

namespace {

void playButton() { Audio::get()->playEffect("sub_button.wav", false); }

}  // namespace

Scene* ORB_StartScene::scene() {
    Scene* s = Scene::create();
    ORB_StartScene* layer = create();
    s->addChild(layer->background_, 0);
    // The main layer draws nothing of its own here, as every element goes into an edge layer, but
    // it must be in the scene because the button callbacks use it.
    s->addChild(layer, 1);
    s->addChild(layer->middleBottom_, 1);
    s->addChild(layer->rightTop_, 2);
    s->addChild(layer->leftBottom_, 1);
    s->addChild(layer->leftTop_, 2);
    s->addChild(layer->rightBottom_, 3);
    s->addChild(layer->middleTop_, 3);
    // The scene holds them now.
    layer->middleBottom_ = nullptr;
    layer->rightTop_ = nullptr;
    layer->leftBottom_ = nullptr;
    layer->leftTop_ = nullptr;
    layer->rightBottom_ = nullptr;
    layer->middleTop_ = nullptr;
    return s;
}

bool ORB_StartScene::init() {
    if (!KXIAPScene::init()) return false;
    JQAD::showAD(false);
    background_ = KXBgLayer::layerWithFile("bj.png");

    rightTop_ = Layer::create();
    leftBottom_ = Layer::create();
    rightBottom_ = Layer::create();
    leftTop_ = Layer::create();
    middleBottom_ = Layer::create();
    middleTop_ = Layer::create();
    KXUtilities::scaleLayerToRightTop(rightTop_, kSizeDevice);
    KXUtilities::scaleLayerToMiddleTop(this, kSizeDevice);
    KXUtilities::scaleLayerToMiddleTop(middleTop_, kSizeDevice);
    KXUtilities::scaleLayerToLeftbottom(leftBottom_, kSizeDevice);
    KXUtilities::scaleLayerToLeftTop(leftTop_, kSizeDevice);
    KXUtilities::scaleLayerToRightbottom(rightBottom_, kSizeDevice);
    KXUtilities::scaleLayerToMiddleBottom(middleBottom_, kSizeDevice);
    // This comes last because addElements puts its sprites and buttons straight into the layers
    // without checking that they exist.
    addElements();
    return true;
}

void ORB_StartScene::addElements() {
    const bool largeArt = KXUtilities::shouldShowHighRetinaImages();
    const float W = kSizeDevice.width, H = kSizeDevice.height;

    if (auto* ground = Sprite::create("r1.png")) {
        ground->setAnchorPoint({0.5f, 0});
        ground->setPosition(W * 0.5f, 0);
        middleBottom_->addChild(ground, 0);
    }

    title_ = Sprite::create("ui_yw.png");
    if (title_) {
        title_->setAnchorPoint({0.5f, 1});
        title_->setPosition(W * 0.5f, float(H * 0.9));
        // The title starts transparent and at a hundredth of its size, then fades in and grows
        // together over one second. Large art ends at 0.8 instead of full size.
        title_->setScale(0.01f);
        title_->setOpacity(0);
        middleTop_->addChild(title_, 0);
        title_->runAction(spawn(fadeIn(1.0f), scaleTo(1.0f, largeArt ? 0.8f : 1.0f)));
    }

    // A button whose picture cannot be loaded is left out; the others stay.
    Size m;
    if (auto* mini = kit::addButtonInOwnMenu(
            leftBottom_, "pt_play4.png", "pt_play5.png", {}, [this](Object*) { toMini(); }, 3)) {
        // The size is kept in a variable outside this block because the portal button at the end
        // takes its height from it, to line up with this button across the screen.
        m = mini->getContentSize();
        mini->setPosition(m.width * 0.5f, m.height * 0.5f);
    }

    startItem_ = kit::addButtonInOwnMenu(
        leftBottom_, "stare1.png", "stare2.png", {}, [this](Object*) { toStart(); }, 2, &startMenu_);
    if (startItem_) {
        // The start button waits beyond the right edge and slides in level after 0.3 seconds. For
        // a width of 320 it travels from x = 384 to x = 176.
        startItem_->setPosition(float(W * 1.2), float(H * 0.32));
        startItem_->runAction(sequence(delay(0.3f), moveTo(0.5f, {float(W * 0.55), float(H * 0.32)})));
    }

    bool musicOn = GameSharedService::getGameInstance()->musicOn;
    // The first picture must match the stored switch, as toMusic only changes the pictures when
    // the switch is pressed.
    musicItem_ = kit::addButtonInOwnMenu(
        rightTop_, musicOn ? "sound_1.png" : "sound_3.png", "sound_2.png", {}, [this](Object*) { toMusic(); },
        3);
    if (musicItem_) {
        Size mu = musicItem_->getContentSize();
        // A factor of 0.7 instead of 0.5 leaves a margin of a fifth of the button's size: one 50
        // wide is centred 35 from the right edge and ends 10 short of it.
        musicItem_->setPosition(float(W - mu.width * 0.7), float(H - mu.height * 0.7));
    }

    if (auto* more = kit::addButtonInOwnMenu(leftTop_, "ui_btnn_1.png", "ui_btnn_2.png", {},
                                             [this](Object*) { toMore(); })) {
        Size mo = more->getContentSize();
        more->setPosition(mo.width * 0.5f, H - mo.height * 0.5f);
        // The pulse takes 0.4 seconds and rests for 2, ending at full scale so that each round
        // starts where the last one stopped.
        more->runAction(repeatForever(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.0f), scaleTo(0.1f, 0.8f),
                                               scaleTo(0.1f, 1.0f), delay(2.0f))));
    }

    auto* normal = Scale9Sprite::create("ui_start.png");
    auto* lit = Scale9Sprite::create("ui_start1.png");
    // The portal needs both of its pictures; if either is missing, the whole button is left out.
    if (normal && lit) {
        Size s = normal->getPreferredSize();
        auto* portal = ControlButton::create(normal);
        portal->setBackgroundSpriteForState(lit, ControlState::Highlighted);
        portal->setPreferredSize(s);
        portal->setZoomOnTouchDown(false);
        portal->addTargetWithActionForControlEvents(
            this, [this](Object*, ControlEvent) { openYoyexClick(); }, ControlEvent::TouchUpInside);
        portal->setAnchorPoint({0.5f, 0.5f});
        // When the mini-game button was left out, m.height is 0 and the portal's centre lies on
        // the bottom edge.
        portal->setPosition(W - s.width * 0.5f, m.height * 0.5f);
        // Invisible for the first second, the portal then pops up to full size and settles at 0.8.
        // It shrinks about its centre, so one 100 wide ends up 10 away from the right edge.
        portal->setScale(0);
        rightBottom_->addChild(portal, 1);
        portal->runAction(sequence(delay(1.0f), scaleTo(0.2f, 1.0f), scaleTo(0.2f, 0.8f), delay(0.5f)));
        if (auto* logo = KXYoyexSprite::create(0, s.width * 0.4f, 1.4f)) {
            logo->setPosition(s.width * 0.5f, s.height * 0.5f);
            // As a child of the portal the logo grows and shrinks with it, and its position is
            // measured from the portal's own corner.
            portal->addChild(logo, 0);
        }
    }
}

void ORB_StartScene::toStart() {
    playButton();
    Director::get()->replaceScene(screens::levelMap());
}

// The hub is pushed on top, so this screen stays on the director's stack and can be returned to.
// toStart replaces it instead.
void ORB_StartScene::toMini() {
    playButton();
    Director::get()->pushScene(screens::miniGameHub(4, true));
    JQAD::logFlurryEvent("MiniGamesFromStart");
    JQAD::logFlurryTimedEvent("MiniGames");
}

void ORB_StartScene::toMore() {
    playButton();
    JQSpread::showMoreApp();
}

void ORB_StartScene::openYoyexClick() { JQSpread::openYoyexUrl(); }

// Sound, pictures and musicOn must change together, since musicOn alone decides which way the next
// press goes. The pressed picture is the same in both states. musicItem_ is used unchecked because
// the press comes from that very button; any other caller must be sure it was created.
void ORB_StartScene::toMusic() {
    playButton();
    auto* shared = GameSharedService::getGameInstance();
    auto* audio = Audio::get();
    if (shared->musicOn) {
        audio->stopBackgroundMusic(false);
        musicItem_->setNormalImage("sound_3.png");
        musicItem_->setSelectedImage("sound_2.png");
        shared->musicOn = false;
    } else {
        audio->playBackgroundMusic("game.mp3", true);
        musicItem_->setNormalImage("sound_1.png");
        musicItem_->setSelectedImage("sound_2.png");
        shared->musicOn = true;
    }
}
