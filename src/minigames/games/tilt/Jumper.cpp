// The jumper's bounces, launch, flight and fall.
#include "minigames/games/tilt/Jumper.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/node/Animation.h"
#include "engine/platform/Audio.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/tilt/MiniGameJumpScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;

namespace {

void playFrames(Sprite* body, std::initializer_list<const char*> frames, float delay) {
    Animation* a = Animation::create();
    for (const char* f : frames) a->addSpriteFrameWithFileName(MiniGameUtil::getJumpPath(f));
    a->setDelayPerUnit(delay);
    body->runAction(animate(a));
}

}  // namespace

Jumper* Jumper::create() {
    auto* j = new Jumper();
    if (!j->setUp()) {
        // Not yet handed to the autorelease pool, so it is deleted directly.
        delete j;
        return nullptr;
    }
    j->autorelease();
    return j;
}

bool Jumper::setUp() {
    if (!Sprite::init()) return false;
    body_ = Sprite::create(MiniGameUtil::getJumpPath("dh1.png"));
    if (!body_) return false;
    addChild(body_);
    return true;
}

MiniGameJumpScene* Jumper::game() const {
    // The jumper sits in the level and the level in the game, hence two steps up. The result is
    // null until both are attached, and callers then do nothing.
    Node* level = getParent();
    return level ? dynamic_cast<MiniGameJumpScene*>(level->getParent()) : nullptr;
}

void Jumper::playBounce() {
    playFrames(body_, {"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, 0.1f);
}

void Jumper::playTouch() { playFrames(body_, {"dh5.png", "dh4.png", "dh5.png"}, 0.05f); }

void Jumper::update(float) {
    MiniGameJumpScene* g = game();
    if (!g || g->state() != MiniGameJumpScene::GameState::Running) return;
    // The move comes first, so the check for the end sees this frame's height.
    YSpeedUpdate();
    comfirmGameOver();
}

void Jumper::YSpeedUpdate() {
    const float g = dynamicValue(0.25f);
    // Taking dynamicValue as a plain scale, a hop with a bounce of 8 runs through speeds 7.75, 7.5
    // ... -7.75, which add up to 0. The frame that reaches -8 is the landing.
    vy_ -= g;
    if (phase_ != Phase::Playing) {
        // Back at the start height: bounce again, or launch once the game has begun.
        if (vy_ <= -bounce_) {
            // A requested start waits for this landing, so the launch leaves from the start
            // height. Its speed is twice the new bounce speed, 18 before scaling.
            if (phase_ == Phase::StartRequested) {
                bounce_ = dynamicValue(9);
                vy_ = 2 * bounce_;
                phase_ = Phase::Playing;
            } else {
                vy_ = bounce_;
                playBounce();
            }
            Audio::get()->playEffect("WhackBoo_normal.mp3");
            // Leaving without move() keeps the hop level; a step at the new speed would raise the
            // start height with every bounce.
            return;
        }
    } else if (vy_ < 0) {
        // Noted once per fall, before the first downward step. The 0 marks "not falling", so later
        // frames keep the first height.
        if (apex_ == 0) apex_ = getPositionY();
    } else {
        // A new upward speed set during a fall clears the mark, and the next fall is measured
        // afresh.
        apex_ = 0;
    }
    move();
}

void Jumper::move() {
    const float w = kMiniGameSizeDevice.width;
    // Past an edge the jumper lands exactly on the opposite one; the overshoot is dropped.
    float x = getPositionX() + vx_;
    const float y = getPositionY() + vy_;
    if (x > w)
        x = 0;
    else if (x < 0)
        x = w;
    setPosition(x, y);
    // Reported on every move, the hops before the launch included; reachHeight keeps the greatest.
    if (MiniGameJumpScene* g = game()) g->reachHeight(y);
}

void Jumper::comfirmGameOver() {
    if (phase_ != Phase::Playing || apex_ == 0) return;
    if (std::fabs(apex_ - getPositionY()) > kMiniGameSizeDevice.height)
        if (MiniGameJumpScene* g = game()) g->setOver();
}
