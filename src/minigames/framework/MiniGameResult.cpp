// The result rule, the result panel and banking the gems.
#include "minigames/framework/MiniGameResult.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/hub/MiniGameCatalog.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "shell/Amounts.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;

// Turns a finished game's score into gems and shows the result panel that pays them out.
// ToResult() settles the best score first, then hands score, gems and best to scene(), which fills
// the layer's fields before initResultLayer() draws them. update() counts frames to hold back Quit
// and Restart, and both bank through upLoadData(), whose banked_ flag keeps the pay to one time.
// With 30 gems as the most and a full-pay score of 100, a score of 55 gives 16.5, cut to 16, and
// 101 gives 30.
int MiniGameResult::gemsForScore(int score) {
    const float full = miniGameFullCoinScore(globle_GameId);
    if (full <= 0 || score <= 0) return 0;
    const int most = MiniGameSharedService::getGameInstance()->getMaxCoins();
    if (float(score) > full) return most;
    return int(float(score) * (float(most) / full));
}

void MiniGameResult::ToResult(int score, int& best, const char* bestKey) {
    if (score > best) {
        best = score;
        Store::get()->setInt(bestKey, best);
        Store::get()->flush();
    }
    // Without a running scene the best score is still kept, but no panel appears and so no gems
    // are banked.
    if (Scene* running = Director::get()->getRunningScene())
        running->addChild(scene(score, gemsForScore(score), best), 10);
}

Scene* MiniGameResult::scene(int score, int gems, int best) {
    MiniGameResult* layer = create();
    layer->gameId_ = globle_GameId;
    layer->score_ = score;
    layer->gems_ = gems;
    layer->best_ = best;
    // Must follow the assignments above: the labels take their numbers from these fields once, as
    // they are built.
    layer->initResultLayer();
    Scene* s = Scene::create();
    s->addChild(layer, 0);
    return s;
}

bool MiniGameResult::init() {
    JQAD::showAD(false);
    if (!Layer::init()) return false;
    gameId_ = globle_GameId;
    backdrop_ = MINIGAMEUI::MiniGamePopLayer::create();
    backdrop_->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(backdrop_, kMiniGameSizeDevice);
    // Drives counter_; without it ready() would stay false and the quit button would never answer.
    scheduleUpdate();
    addChild(backdrop_);
    return true;
}

void MiniGameResult::initResultLayer() {
    const float W = kMiniGameSizeDevice.width, H = kMiniGameSizeDevice.height;
    Sprite* panel = MiniGameUtil::commonSprite("gfbar.png");
    panel->setPosition(W / 2, H / 2);
    panel->setScale(0.3f);
    backdrop_->addChild(panel);
    panel->runAction(scaleTo(0.3f, 1));
    // The children are placed by fractions of the panel's full size and grow with it from 0.3 to
    // 1.
    const Size p = panel->getContentSize();

    auto picture = [&](const char* name, float fx, float fy) {
        Sprite* s = MiniGameUtil::commonSprite(name);
        s->setPosition(p.width * fx, p.height * fy);
        panel->addChild(s);
    };
    auto digits = [&](const char* prefix, int value, float fx, float fy,
                      MiniGameImageLabelSpriteTextAlignment alignment) {
        MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
        label->mapDigits(MiniGameUtil::getUICommonPath(prefix));
        label->setTextWithSpace(MiniGameUtil::convertIntToString(value), 0,
                                MiniGameImageLabelSpriteFileType::ImageFile, alignment);
        label->setPosition(p.width * fx, p.height * fy);
        panel->addChild(label);
        return label;
    };
    constexpr auto kCentre = MiniGameImageLabelSpriteTextAlignment::Center;
    picture("sc.png", 0.5f, 0.82f);
    scoreLabel_ = digits("time_", score_, 0.5f, 0.72f, kCentre);
    picture("hs.png", 0.5f, 0.65f);
    bestLabel_ = digits("time_", best_, 0.5f, 0.55f, kCentre);
    picture("gem2.png", 0.4f, 0.44f);
    // Left-aligned, so that a longer number runs away from the gem picture instead of over it.
    gemsLabel_ = digits("hs_", gems_, 0.48f, 0.39f, MiniGameImageLabelSpriteTextAlignment::Left);

    auto* quit =
        MiniGameUtil::commonButton("quit1.png", "quit2.png", [this](Object* sender) { Quit(sender); });
    quit->setPosition(p.width * 0.5f, -p.height * 0.1f);
    Menu* menu = Menu::create({quit});
    menu->setPosition(0, 0);
    menu->setScale(0.7f);
    panel->addChild(menu);
}

void MiniGameResult::update(float) {
    ++counter_;
    // Frame 30 sets quitEnabled_ and puts the counter back to 29. From there it climbs freely,
    // reaching 31 on frame 32, the first on which ready() holds.
    if (!quitEnabled_ && counter_ >= kQuitFrames) {
        quitEnabled_ = true;
        counter_ = kQuitFrames - 1;
    }
}

void MiniGameResult::upLoadData() {
    if (banked_) return;
    banked_ = true;
    // A negative score pays nothing and takes nothing away.
    const int won = gems_ > 0 ? gems_ : 0;
    Store* store = Store::get();
    const int before = amounts::owned(keys::kMyGems);
    getCoin = won;
    store->setInt(keys::kMyGems, amounts::add(before, won));
    store->flush();
}

void MiniGameResult::Quit(Object*) {
    if (!quitEnabled_ || !ready() || leaving_) return;
    leaving_ = true;
    Audio::get()->playEffect("button.wav");
    upLoadData();
    Director* director = Director::get();
    // ToResult() made the panel a child of the game's scene, so one pop removes both, and the
    // scene beneath is then replaced by a new hub.
    director->popScene();
    director->replaceScene(MiniGameMainPage::scene(6, false));
}

void MiniGameResult::Restart(Object*) {
    if (!ready() || leaving_) return;
    Scene* again = MiniGameCatalog::sceneFor(gameId_);
    // A null scene leaves the panel up with nothing banked and leaving_ unset, so Quit still
    // works.
    if (!again) return;
    leaving_ = true;
    Audio::get()->playEffect("button.wav");
    upLoadData();
    Director* director = Director::get();
    director->popScene();
    director->replaceScene(again);
}

void MiniGameResult::initGameOver() {
    gameOver_ = MiniGameUtil::commonSprite("gameOver.png");
    gameOver_->setPosition(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2);
    gameOver_->setScale(0.3f);
    backdrop_->addChild(gameOver_);
    // One second of growth from 0.3 to 1.2, then half a second of fading; meanwhile the backdrop
    // goes from clear to 150 of 255 in the first half second.
    gameOver_->runAction(sequence(scaleTo(1, 1.2f), fadeOut(0.5f)));
    backdrop_->setOpacity(0);
    backdrop_->runAction(fadeTo(0.5f, 150));
}
