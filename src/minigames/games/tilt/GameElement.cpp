// Platforms that bounce the jumper and clouds that drift past.
#include "minigames/games/tilt/GameElement.h"

#include <cmath>

#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "minigames/games/tilt/JumpGameLayer.h"
#include "minigames/games/tilt/Jumper.h"
#include "minigames/games/tilt/MiniGameJumpScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;

namespace {

// A uniform number in [0, 1).
float unit() { return float(double(sys::lrand48()) / 2147483648.0); }

}  // namespace

// Returns null when the picture can't be loaded. The element is deleted by hand there because it
// only joins the autorelease pool after setUp has succeeded.
GameElement* GameElement::create(bool cloud, const std::string& picture) {
    auto* e = new GameElement();
    if (!e->setUp(cloud, picture)) {
        delete e;
        return nullptr;
    }
    e->autorelease();
    return e;
}

bool GameElement::setUp(bool cloud, const std::string& picture) {
    if (!Sprite::init()) return false;
    cloud_ = cloud;
    picture_ = Sprite::create(picture);
    if (!picture_) return false;
    addChild(picture_);
    return true;
}

// Null unless the element hangs directly in a JumpGameLayer, which is why the callers test it.
Jumper* GameElement::jumper() const {
    auto* level = dynamic_cast<JumpGameLayer*>(getParent());
    return level ? level->jumper() : nullptr;
}

void GameElement::update(float) {
    Node* level = getParent();
    auto* game = level ? dynamic_cast<MiniGameJumpScene*>(level->getParent()) : nullptr;
    Jumper* j = jumper();
    if (!game || !j || game->state() != MiniGameJumpScene::GameState::Running ||
        j->phase() != Jumper::Phase::Playing)
        return;
    if (cloud_)
        cloudUpdate();
    else
        propUpdate();
}

void GameElement::propUpdate() {
    Jumper* j = jumper();
    if (!j) return;
    const float h = kMiniGameSizeDevice.height;
    const Vec2 at = getPosition(), jat = j->getPosition();
    // Once the jumper is more than 0.8 design heights above it, the platform is dropped for good.
    // The return matters, as the removal may free this object.
    if (at.y < jat.y - 0.8f * h) {
        removeFromParentAndCleanup(true);
        return;
    }
    const Size p = picture_->getContentSize(), b = j->body()->getContentSize();
    // Two boxes overlap when their centres are closer than half the summed sizes on both axes:
    // widths 60 and 40 touch below a distance of 50. The direction doesn't count, so a jumper
    // coming from below bounces too.
    if (std::fabs(jat.x - at.x) < (p.width + b.width) / 2 &&
        std::fabs(jat.y - at.y) < (p.height + b.height) / 2) {
        // From here on only locals are used, since the element may be gone.
        removeFromParentAndCleanup(true);
        // Lifts the speed to the bounce speed but never slows a faster jumper.
        if (j->verticalSpeed() < j->bounceSpeed()) j->setVerticalSpeed(j->bounceSpeed());
        j->playTouch();
        Audio::get()->playEffect("WhackBoo_normal.mp3");
    }
}

void GameElement::cloudUpdate() {
    Jumper* j = jumper();
    if (!j) return;
    const float w = kMiniGameSizeDevice.width, h = kMiniGameSizeDevice.height;
    const float jy = j->getPositionY();
    if (getPositionY() < jy - 0.6f * h) {
        // Two statements fix the order of the draws, which C++ leaves open between the arguments
        // of one call.
        const float r1 = unit();
        const float r2 = unit();
        setPosition(r1 * w * 0.4f + 0.3f * w, getPositionY() + r2 * w * 0.5f + 1.2f * h);
    } else if (jy >= 0.5f * h) {
        // Drifting at half the jumper's speed makes the cloud seem farther away.
        setPositionY(getPositionY() + j->verticalSpeed() * 0.5f);
    }
}
