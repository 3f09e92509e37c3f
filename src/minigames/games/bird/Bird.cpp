/*
 * Moves the bird once a frame, then checks its height against the ceiling and the ground. Its
 * speeds and state are also set from outside: the scene starts the flight, the layer holds vy up
 * while a finger is down, and met pieces push or stop the bird. At the ground it marks the run as
 * Landed, which the scene answers with the game over overlay.
 */
#include "minigames/games/bird/Bird.h"

#include "engine/actions/Actions.h"
#include "engine/node/Animation.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/bird/BirdFlyGameLayer.h"
#include "minigames/games/bird/MiniGameBirdFlyScene.h"

using namespace engine;

bool Bird::init() {
    if (!Sprite::init()) return false;
    // Without its picture the bird still flies, unseen, and the game plays on.
    picture_ = Sprite::create(MiniGameUtil::getBirdFlyPath("n1.png"));
    if (!picture_) picture_ = Sprite::create();
    Animation* flap = Animation::create();
    for (const char* frame : {"n1.png", "n2.png", "n3.png"})
        flap->addSpriteFrameWithFileName(MiniGameUtil::getBirdFlyPath(frame));
    flap->setDelayPerUnit(0.1f);
    picture_->runAction(repeatForever(animate(flap)));
    addChild(picture_);
    return true;
}

void Bird::update(float) {
    YSpeedUpdate();
    comfirmGameOver();
}

void Bird::YSpeedUpdate() {
    switch (state) {
        case State::Waiting:
            setPosition(getPosition() + Vec2{vx, 0});
            break;
        case State::Flying:
            vy -= dynamicValue(0.5f);
            setPosition(getPosition() + Vec2{vx, vy});
            break;
        case State::Down:
            break;
    }
}

// The ceiling ends the hold, so gravity wins until the next touch. The ground test looks one step
// ahead: with a half height of 20, y 24 and vy -5 the bird stops at 24 instead of sinking past 20.
void Bird::comfirmGameOver() {
    auto* world = dynamic_cast<BirdFlyGameLayer*>(getParent());
    if (!world) return;
    const float h = world->birdSize().height;
    const float y = getPositionY();
    if (y > world->windowHeight() - dynamicValue(100) - h / 2) {
        world->setHolding(false);
    } else if (y + vy < h / 2 && world->game() &&
               world->game()->runState() == MiniGameBirdFlyScene::RunState::Playing) {
        world->game()->setRunState(MiniGameBirdFlyScene::RunState::Landed);
        state = State::Down;
        picture_->stopAllActions();
    }
}

void Bird::strike() {
    picture_->stopAllActions();
    if (Texture2D* t = TextureCache::get()->addImage(MiniGameUtil::getBirdFlyPath("n4.png"))) {
        picture_->setTexture(t);
        picture_->setPictureName(MiniGameUtil::getBirdFlyPath("n4.png"));
    }
}
