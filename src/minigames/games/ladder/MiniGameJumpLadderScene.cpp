// Building the ladder jump, the jumps, the sliding world and the clock.
#include "minigames/games/ladder/MiniGameJumpLadderScene.h"

#include <cstdint>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/node/Animation.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/ladder/LadderProp.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

const char* path(const std::string& name) { return MiniGameUtil::getGetJumpLadderPath(name.c_str()); }

std::string decorationName() { return "beidaoju" + std::to_string(sys::lrand48() % 6 + 1) + ".png"; }

// The remainder of a product taken in wrapping 32-bit signed arithmetic, with
// the sign of the dividend.
int wrappedRemainder(long r, std::uint32_t factor, int divisor) {
    // Multiplying as unsigned makes the wrap well defined, where signed overflow would not be.
    // With r 500000000 and factor 5 the product wraps to -1794967296, so divisor 10 gives -6.
    const auto product = std::int32_t(std::uint32_t(r) * factor);
    return int(product % divisor);
}

// The chance of a bomb, in percent, after c clouds without one.
int bombChance(int c) {
    // At least two clouds without a bomb follow each bomb, so a jump of two can always clear it.
    if (c <= 1) return 0;
    if (c == 2) return 20;
    if (c <= 5) return 30;
    return 50;
}

}  // namespace

Scene* MiniGameJumpLadderScene::scene() {
    Scene* s = Scene::create();
    s->addChild(MiniGameBgLayer::layerWithFile(path("beijing.png")), -2);
    MiniGameJumpLadderScene* game = create();
    if (!game) return s;
    game->bar_ = MiniGameCommomBgLayer::creatUILayer(true, 45);
    s->addChild(game->bar_, 3);
    s->addChild(game->buttonLayer_.get(), 3);
    s->addChild(game, 0);
    s->addChild(game->sceneryLayer_.get(), -1);
    // The countdown also moves the state from Playing to NotStarted, which holds back both the
    // clock and the jumps until goStart.
    game->initCountDownLayer(s);
    return s;
}

bool MiniGameJumpLadderScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    layoutSize_ = kMiniGameSizeDevice;
    firstJump_ = true;
    sinceBomb_ = 0;
    frameLimit_ = kFrameLimit;
    frames_ = 0;
    score_ = 0;
    state_ = RunState::Playing;
    best_ = Store::get()->getInt(keys::kBestJumpLadder, 0);
    s_ = MiniGameUtil::shouldShowHighRetinaImages() ? 2 : 1;

    // The play layer must exist before the decorations and clouds are built, since both are added
    // to it. It is a child of the game, while scene() adds the other two beside the game.
    playLayer_ = Layer::create();
    buttonLayer_ = Layer::create();
    sceneryLayer_ = Layer::create();
    addChild(playLayer_, 1);
    MiniGameUtil::scaleLayerToMiddleTop(playLayer_, layoutSize_);

    initDaojuBeijing();
    InitPropArray();

    scenery_ = Sprite::create(path("zhongjing.png"));
    if (scenery_) {
        scenery_->setAnchorPoint({0, 0});
        scenery_->setPosition(0, 0);
        sceneryLayer_->addChild(scenery_);
    }

    oneStep_ = MenuItemImage::create(path("anniu3.png"), path("anniu4.png"),
                                     [this](Object*) { oneGridItemClick(); });
    twoStep_ = MenuItemImage::create(path("anniu1.png"), path("anniu2.png"),
                                     [this](Object*) { twoGridItemClick(); });
    Menu* menu = Menu::create({oneStep_, twoStep_});
    menu->alignItemsHorizontally(10 * s_);
    menu->setPosition(layoutSize_.width * 0.5f, layoutSize_.height * 0.15f);
    buttonLayer_->addChild(menu);

    scheduleUpdate();
    return true;
}

void MiniGameJumpLadderScene::initCountDownLayer(Scene* scene) {
    scene->addChild(MiniGameCountDownLayer::scene(this), 10);
    state_ = RunState::NotStarted;
}

void MiniGameJumpLadderScene::goStart() { state_ = RunState::Playing; }

void MiniGameJumpLadderScene::ToResult() { MiniGameResult::ToResult(score_, best_, keys::kBestJumpLadder); }

void MiniGameJumpLadderScene::initDaojuBeijing() {
    const Vec2 places[] = {{123 * s_, 342 * s_}, {262 * s_, 396 * s_}};
    for (Vec2 p : places) {
        Sprite* d = Sprite::create(path(decorationName()));
        if (!d) continue;
        d->setPosition(p);
        playLayer_->addChild(d, 0);
        decorations_.push_back(d);
    }
}

void MiniGameJumpLadderScene::InitPropArray() {
    // The opening stair is fixed in kind: a plain cloud under the child, four with toys, then a
    // bomb.
    for (int i = 0; i < 6; ++i) SortInitOneActor(i);
    debugLog("prop NUM = %d", int(clouds_.size()));
}

void MiniGameJumpLadderScene::SortInitOneActor(int i) {
    LadderProp* prop = nullptr;
    if (i == 0) {
        prop = LadderProp::create(false, 0);
    } else if (i == 5) {
        prop = LadderProp::create(true, 0);
        sinceBomb_ = 0;
    } else {
        prop = LadderProp::create(false, -1);
    }
    if (!prop) return;
    prop->setAnchorPoint({0.5f, 0.5f});
    const float fi = float(i);
    // Each cloud lies one step right and one step up from the one before, the same spacing that
    // addPropActor continues.
    prop->setPosition(prop->cloud()->getContentSize().width * 0.6f + kStepX * s_ * fi,
                      layoutSize_.height * 0.3f + kStepY * s_ * fi);
    playLayer_->addChild(prop, 1);
    if (i == 0) {
        // An index into clouds_, so it has to be lowered whenever a cloud in front of the child's
        // is erased.
        childIndex_ = 0;
        child_ = Sprite::create(path("ren1.png"));
        if (child_) {
            child_->setAnchorPoint({0.6f, 0});
            child_->setPosition(prop->getPosition());
            playLayer_->addChild(child_, 2);
        }
    }
    clouds_.push_back(prop);
}

void MiniGameJumpLadderScene::oneGridItemClick() { jump(1); }
void MiniGameJumpLadderScene::twoGridItemClick() { jump(2); }

void MiniGameJumpLadderScene::setButtonsEnabled(bool on) {
    for (MenuItem* button : {oneStep_, twoStep_})
        if (button) button->setEnabled(on);
}

// Starts a hop of one or two clouds; land finishes it. The index moves on at once, while the child
// and the world take 0.2 seconds to catch up.
void MiniGameJumpLadderScene::jump(int n) {
    // A button held over the end of the clock jumps no more.
    if (state_ != RunState::Playing || bombHit_ || !child_) return;
    // Disabled until land, so that two hops cannot overlap and new clouds are placed only when the
    // last one is at rest.
    setButtonsEnabled(false);
    childIndex_ += n;
    Audio::get()->playEffect("touchWrong.mp3");

    const float rise = kStepY * s_;
    ActionInterval* hop = nullptr;
    // The first jump carries the child itself up the stair. After that the child hops on the spot
    // and the world slides the other way by the same step.
    if (firstJump_) {
        firstJump_ = false;
        hop = jumpBy(0.2f, step(n), rise * (n == 1 ? 1.5f : 2.5f), 1);
    } else {
        hop = jumpBy(0.2f, {0, 0}, rise * (n == 1 ? 2.0f : 3.0f), 1);
        moveBg(n);
    }
    Animation* frames = Animation::create();
    for (const char* f : {"ren1.png", "ren2.png", "ren3.png", "ren4.png"})
        frames->addSpriteFrameWithFileName(path(f));
    // Four pictures of 0.05 seconds last exactly as long as the hop, so both end together and the
    // landing follows.
    frames->setDelayPerUnit(0.05f);
    frames->setRestoreOriginalFrame(true);
    child_->runAction(sequence(spawn(hop, animate(frames)), call([this, n] {
                                   if (n == 1)
                                       jumpOneGridEndCallBack();
                                   else
                                       jumpTwoGridEndCallBack();
                               })));
}

void MiniGameJumpLadderScene::moveBg(int n) {
    const Vec2 d = step(n) * -1.0f;
    if (scenery_) {
        // Read before the move starts, so the scenery goes on the first jump that finds it wholly
        // past the left edge.
        const float before = scenery_->getPositionX();
        scenery_->runAction(moveBy(0.2f, d));
        if (before < -scenery_->getContentSize().width) {
            scenery_->removeFromParentAndCleanup(true);
            scenery_ = nullptr;
        }
    }
    updateBeiJingDaoju(n);
    ChangePropArray(n);
}

void MiniGameJumpLadderScene::updateBeiJingDaoju(int n) {
    Sprite* first = decorations_.at(0);
    // The oldest decoration is first in the list, and at most one is replaced per jump.
    if (first && first->getPositionX() < -first->getContentSize().width) {
        first->removeFromParentAndCleanup(true);
        decorations_.erase(0);
        if (Sprite* fresh = Sprite::create(path(decorationName()))) {
            const Size size = fresh->getContentSize();
            // The remainders can be negative, so these shift the new decoration slightly either
            // way: by up to 9 across and up to 2 in height.
            const int j1 = wrappedRemainder(sys::lrand48(), 5, 10);
            const int j2 = wrappedRemainder(sys::lrand48(), 10, 4);
            fresh->setPosition(layoutSize_.width + size.width * 0.5f + float(j1),
                               layoutSize_.height + size.height + float(j2));
            playLayer_->addChild(fresh, 0);
            decorations_.push_back(fresh);
        }
    }
    const Vec2 d = step(n) * -1.0f;
    // Runs after the replacement, so the fresh decoration slides along with the others.
    for (Sprite* s : decorations_) s->runAction(moveBy(0.2f, d));
    debugLog("updateBeiJingDaoju daojuBeijing NUM = %d", int(decorations_.size()));
}

void MiniGameJumpLadderScene::ChangePropArray(int n) {
    // The new clouds, one for each step jumped, are added before the slide so that they move with
    // the rest and the spacing holds.
    addPropActor();
    if (n > 1) addPropActor();
    const Vec2 d = step(n) * -1.0f;
    for (LadderProp* p : clouds_) p->runAction(moveBy(0.2f, d));
}

void MiniGameJumpLadderScene::addPropActor() {
    const int chance = bombChance(sinceBomb_);
    // The roll runs from 0 to 99, so a chance of 20 is met by 0 to 19.
    const bool bomb = chance > 0 && sys::lrand48() % 100 < chance;
    LadderProp* prop = LadderProp::create(bomb, bomb ? 0 : -1);
    if (!prop) return;
    sinceBomb_ = bomb ? 0 : sinceBomb_ + 1;
    prop->setAnchorPoint({0.5f, 0.5f});
    if (LadderProp* last = clouds_.back()) prop->setPosition(last->getPosition() + step(1));
    playLayer_->addChild(prop, 1);
    clouds_.push_back(prop);
    debugLog("addPropActor prop NUM = %d", int(clouds_.size()));
}

void MiniGameJumpLadderScene::jumpOneGridEndCallBack() { land(1); }
void MiniGameJumpLadderScene::jumpTwoGridEndCallBack() { land(2); }

// Settles the cloud the child has come down on: a bomb starts the ending without points, while
// another cloud scores one point per step.
void MiniGameJumpLadderScene::land(int n) {
    LadderProp* under = clouds_.at(std::size_t(childIndex_));
    if (!under) return;
    if (under->isBomb()) {
        under->stopAllActions();
        under->setVisible(false);
        propBombRunAction();
        if (n == 2) debugLog("jumpTwoGridEndCallBack prop NUM = %d", int(clouds_.size()));
    } else {
        score_ += n;
        under->propFadeOut();
        // Drops up to n clouds that have passed the left edge. Erasing the first shifts the rest
        // down, so an index of 3 becomes 2 and still names the same cloud.
        for (int i = 0; i < n; ++i) {
            LadderProp* first = clouds_.at(0);
            if (!first || first->getPositionX() >= 0) continue;
            first->removeFromParentAndCleanup(true);
            clouds_.erase(0);
            --childIndex_;
        }
        debugLog(n == 1 ? "jumpOneGridEndCallBack prop NUM = %d" : "jumpTwoGridEndCallBack prop NUM = %d",
                 int(clouds_.size()));
    }
    // The buttons come back even after a bomb, but jump refuses while bombHit_ is set.
    setButtonsEnabled(true);
}

void MiniGameJumpLadderScene::propBombRunAction() {
    Sprite* boom = Sprite::create(path("baozha_1.png"));
    if (boom) {
        // child_ cannot be null here, since jump starts no hop without it.
        boom->setPosition(child_->getPosition());
        playLayer_->addChild(boom, 3);
        Animation* frames = Animation::create();
        for (const char* f : {"baozha_1.png", "baozha_2.png", "baozha_3.png"})
            frames->addSpriteFrameWithFileName(path(f));
        frames->setDelayPerUnit(0.1f);
        boom->runAction(animate(frames));
    }
    Audio::get()->playEffect("WhackBoo_boom.mp3");
    bombHit_ = true;
    bombFrames_ = 0;
}

void MiniGameJumpLadderScene::update(float) {
    if (state_ != RunState::Playing) return;
    GameTimeUpdate();
    // The clock may just have ended the game. Without this second test a bomb running out in the
    // same update would add a second game over layer.
    if (state_ == RunState::Playing) hitBombProcess();
}

void MiniGameJumpLadderScene::GameTimeUpdate() {
    ++frames_;
    // Part seconds are dropped, so 90 frames left show as 1. The clock also runs on while a bomb
    // goes off.
    const int seconds = int(double(frameLimit_ - frames_) / 60.0);
    if (bar_) bar_->getScoreAndTimer(seconds, score_);
    if (frames_ >= frameLimit_) endGame();
}

void MiniGameJumpLadderScene::hitBombProcess() {
    if (!bombHit_) return;
    // Waits kBombFrames updates before ending, which leaves time to see the explosion.
    if (++bombFrames_ >= kBombFrames) endGame();
}

void MiniGameJumpLadderScene::endGame() {
    if (Node* s = getParent()) s->addChild(MiniGameGameOver::scene(this), 10);
    // Any state but Playing stops both update and jump, so the ending is not entered again.
    state_ = RunState::Ended;
}
