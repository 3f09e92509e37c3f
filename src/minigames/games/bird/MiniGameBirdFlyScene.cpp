/*
 * Puts the run together and keeps its state, clock and score. scene() builds the background, the
 * bar and this layer, then lays the tap overlay on top; goStart() begins play. From then on each
 * frame counts towards frameLimit_, which met pieces lengthen or shorten. The bird sets Landed at
 * the ground, and the next update shows the game over overlay and moves on to Over.
 */
#include "minigames/games/bird/MiniGameBirdFlyScene.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Store.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/bird/Bird.h"
#include "minigames/games/bird/BirdFlyElement.h"
#include "minigames/games/bird/BirdFlyGameLayer.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

Scene* MiniGameBirdFlyScene::scene() {
    Scene* s = Scene::create();
    if (auto* bg = MiniGameBgLayer::layerWithFile(MiniGameUtil::getBirdFlyPath("beijing.png")))
        s->addChild(bg, -2);
    MiniGameBirdFlyScene* layer = create();
    if (!layer) return s;
    layer->bar_ = MiniGameCommomBgLayer::creatUILayer(true, kSeconds);
    s->addChild(layer->bar_, 3);
    s->addChild(layer, 0);
    // Needs the layer to be in the scene already, since the overlay is added to the parent. It
    // also sets Waiting, as runState_ starts out as Playing.
    layer->initTapLayer();
    return s;
}

bool MiniGameBirdFlyScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    best_ = Store::get()->getInt(keys::kBestSix, 0);
    size_ = kMiniGameSizeDevice;
    middle_ = Layer::create();
    // The world and the scenery stand unscaled inside this layer, which alone is
    // fitted to the window.
    MiniGameUtil::scaleLayerToMiddleBottom(this, size_);
    addChild(middle_, 0);
    // On devices that are neither an iPad nor shown high resolution pictures, the distance counts
    // double in the score.
    doubling_ = !MiniGameUtil::isIpad() && !MiniGameUtil::shouldShowHighRetinaImages();
    world_ = BirdFlyGameLayer::createLevel();
    addChild(world_, 2);
    LoadMiddleLayer();
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    const Size d = kMiniGameSizeDevice;
    const int step0 = int(0.3f * d.width), step1 = int(0.8f * d.width);
    const int clouds = createRandomInt(3, 5);
    float cursor = 0.2f * d.width;
    for (int i = 0; i < clouds; ++i) {
        auto* cloud = BirdFlyElement::create(BirdFlyElement::Kind::Cloud, createRandomInt(1, 3));
        if (!cloud) continue;
        cursor += float(createRandomInt(step0, step1));
        cloud->setPosition(cursor, float(createRandomInt(int(0.4f * d.height), int(0.6f * d.height))));
        // Left at the last cloud placed, so that clouds moved ahead later continue the row from
        // there. The scenery keeps its own cursor in the same way.
        nextCloudX_ = cursor;
        cloud->scheduleUpdate();
        middle_->addChild(cloud);
    }
    const int pieces = createRandomInt(3, 5);
    cursor = 0.2f * d.width;
    for (int i = 0; i < pieces; ++i) {
        auto* piece = BirdFlyElement::create(BirdFlyElement::Kind::Scenery, createRandomInt(3, 5));
        if (!piece) continue;
        piece->picture()->setAnchorPoint({0.5f, 0});
        cursor += float(createRandomInt(step0, step1));
        piece->setPosition(cursor, 0);
        nextSceneryX_ = cursor;
        piece->scheduleUpdate();
        middle_->addChild(piece);
    }
}

void MiniGameBirdFlyScene::initTapLayer() {
    getParent()->addChild(MiniGameTapLayer::scene(this), 10);
    runState_ = RunState::Waiting;
}

void MiniGameBirdFlyScene::goStart() {
    runState_ = RunState::Playing;
    Bird* bird = world_->bird();
    bird->state = Bird::State::Flying;
    bird->vx = dynamicValue(3.5f);
    bird->vy = dynamicValue(3);
    // The layer's x goes negative as the world scrolls, so its size is the distance drifted while
    // waiting. At -120 the first band moves from 2000 to 2120 units, and the score counts from
    // 120.
    const float a = std::fabs(world_->getPositionX());
    world_->shiftBands(a);
    startOffset_ = a;
}

void MiniGameBirdFlyScene::update(float) {
    GameTimeUpdate();
    ChangeStateToResult();
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    Bird* bird = world_->bird();
    if (runState_ != RunState::Playing || bird->state != Bird::State::Flying) return;
    ++frameCounter_;
    // Time is counted in frames, 60 to a second. At frame 90 of 1200 the bar shows 18; a heart
    // then raises the limit to 1380 and the bar to 21.
    const int seconds = (frameLimit_ - frameCounter_) / 60;
    score_ = int((bird->getPositionX() - startOffset_) / 10);
    if (doubling_) score_ *= 2;
    if (bar_) bar_->getScoreAndTimer(seconds, score_);
    // Running out of time does not end the run itself: the bird can no longer climb and falls
    // until it lands. Time won during that fall does not bring climbing back.
    if (frameCounter_ >= frameLimit_) world_->stopClimbing();
}

void MiniGameBirdFlyScene::ChangeStateToResult() {
    if (runState_ != RunState::Landed) return;
    getParent()->addChild(MiniGameGameOver::scene(this), 10);
    // Leaving Landed at once keeps the overlay from being added again on the next frame.
    runState_ = RunState::Over;
}

void MiniGameBirdFlyScene::ToResult() { MiniGameResult::ToResult(score_, best_, keys::kBestSix); }

void MiniGameBirdFlyScene::popUp(const char* picture, Vec2 worldPoint) {
    Sprite* s = Sprite::create(MiniGameUtil::getBirdFlyPath(picture));
    if (!s) return;
    // The point is carried over from the scrolling world to this layer, so the picture stays put
    // on the screen while the world moves on.
    s->setPosition(convertToNodeSpace(world_->convertToWorldSpace(worldPoint)));
    addChild(s, 2);
    s->runAction(sequence(moveBy(0.3f, {0, dynamicValue(60)}), fadeOut(0.3f)));
}
