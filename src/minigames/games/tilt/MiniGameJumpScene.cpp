// Building the tilt jumper, its score and its end.
#include "minigames/games/tilt/MiniGameJumpScene.h"

#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Store.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/tilt/BRFollow.h"
#include "minigames/games/tilt/JumpGameLayer.h"
#include "minigames/games/tilt/Jumper.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

Scene* MiniGameJumpScene::scene() {
    Scene* s = Scene::create();
    MiniGameJumpScene* game = create();
    if (!game) return s;
    // The bar arrives after init has run, which is why update tests it before use.
    game->bar_ = MiniGameCommomBgLayer::creatUILayer(false, 0);
    s->addChild(game->bar_, 3);
    s->addChild(game, 0);
    // Has to follow the addChild above, since the tap layer is attached to this node's parent.
    game->initTapLayer();
    return s;
}

bool MiniGameJumpScene::init() {
    // Running from the outset, because the jumper moves in no other state and has to hop in place
    // while the tap layer waits.
    state_ = GameState::Running;
    score_ = 0;
    best_ = Store::get()->getInt(keys::kBestFive, 0);
    lowResolution_ = false;
    if (!MiniGameBaseLayer::init()) return false;
    designSize_ = kMiniGameSizeDevice;
    const float w = designSize_.width, h = designSize_.height;

    // The sky repeats upward over a hundred screens.
    if (Texture2D* sky = TextureCache::get()->addImage(MiniGameUtil::getJumpPath("bj1.png"))) {
        sky->setAntiAlias(true);
        // The texture rectangle below is far taller than the picture; the upward repeat is what
        // fills it with tiles.
        sky->setRepeat(false, true);
        background_ = Sprite::createWithTexture(sky);
        background_->setPictureName(MiniGameUtil::getJumpPath("bj1.png"));
        const Rect r = background_->getTextureRect();
        background_->setTextureRect({r.origin.x, r.origin.y, r.size.width, 100 * h});
        background_->setAnchorPoint({0, 0});
        background_->setPosition(0, 0);
        addChild(background_, -1);
    }
    overlay_ = Sprite::create(MiniGameUtil::getJumpPath("bj3.png"));
    if (overlay_) {
        const Size o = overlay_->getContentSize();
        overlay_->setAnchorPoint({0, 0});
        overlay_->setPosition(0, 0);
        // Stretches the overlay to exactly one screen, each axis on its own: a picture 320 wide on
        // a width of 640 is scaled by 2.
        overlay_->setScaleX(w / o.width);
        overlay_->setScaleY(h / o.height);
        addChild(overlay_, -1);
    }
    // Made after the two sprites, since its camera is handed both for the parallax.
    level_ = JumpGameLayer::createLevel();
    addChild(level_, 1);
    if (level_->camera()) level_->camera()->setParallax(background_, overlay_);

    // Decides whether reachHeight doubles heights: not on an iPad, on an iPhone when the window is
    // at most 320 wide, and on every other platform.
    switch (Director::get()->getTargetPlatform()) {
        case TargetPlatform::IPad:
            lowResolution_ = false;
            break;
        case TargetPlatform::IPhone:
            lowResolution_ = Director::get()->getWinSize().width <= 320;
            break;
        default:
            lowResolution_ = true;
    }
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameJumpScene::initTapLayer() {
    // Order 10 puts the tap layer above the bar at 3 and the game at 0.
    if (Node* s = getParent()) s->addChild(MiniGameTapLayer::scene(this), 10);
}

void MiniGameJumpScene::goStart() {
    state_ = GameState::Running;
    // This is a request; the jumper launches itself at its next landing.
    if (Jumper* j = level_->jumper()) j->setPhase(Jumper::Phase::StartRequested);
}

void MiniGameJumpScene::ToResult() { MiniGameResult::ToResult(score_, best_, keys::kBestFive); }

void MiniGameJumpScene::reachHeight(float y) {
    // The score never drops, and its fraction is cut off: on a low resolution a height of 480.6
    // counts as 961.2 and is kept as 961.
    const float candidate = lowResolution_ ? y * 2 : y;
    if (candidate > float(score_)) score_ = int(candidate);
}

void MiniGameJumpScene::setOver() {
    // Accepted from Running alone, so a call after the end cannot set Over again and bring up a
    // second game over layer.
    if (state_ == GameState::Running) state_ = GameState::Over;
}

void MiniGameJumpScene::update(float) {
    Jumper* j = level_->jumper();
    // Until the launch the bar is left alone, although the hops in place already feed the score.
    if (state_ == GameState::Running && j && j->phase() == Jumper::Phase::Playing) {
        if (bar_) bar_->getScoreAndTimer(0, score_);
    } else if (state_ == GameState::Over) {
        if (Node* s = getParent()) s->addChild(MiniGameGameOver::scene(this), 10);
        // Moves on at once, so that the game over layer is added on one frame and not on each that
        // follows.
        state_ = GameState::OverShown;
    }
}
