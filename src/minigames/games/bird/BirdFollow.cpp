#include "minigames/games/bird/BirdFollow.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/node/Node.h"
#include "minigames/games/bird/MiniGameBirdFlyScene.h"

using namespace engine;

BirdFollow* BirdFollow::create(Node* followed, Rect boundary) {
    return followed ? engine::create<BirdFollow>(followed, boundary) : nullptr;
}

bool BirdFollow::initWithTarget(Node* followed, Rect boundary) {
    if (!Follow::initWithTarget(followed, boundary)) return false;
    const Size win = Director::get()->getWinSize();
    halfScreenSize_ = {0.25f * win.width, 0.5f * win.height};
    return true;
}

void BirdFollow::place() {
    if (!target_ || !followed_) return;
    // In window points, also where the world stands fitted inside its parent: on
    // a squarer window the bird is held a little further in, and still in sight.
    const float wanted = halfScreenSize_.x - followed_->getPositionX();
    if (!boundarySet_) {
        target_->setPosition(wanted, halfScreenSize_.y - followed_->getPositionY());
        return;
    }
    if (boundaryFullyCovered_) return;
    const float farthest = -(worldRect_.maxX() - fullScreenSize_.x);
    target_->setPosition(std::clamp(wanted, std::min(farthest, 0.0f), -worldRect_.minX()), 0);
}

void BirdFollow::step(float) {
    if (!target_ || !followed_) return;
    place();
    if (auto* game = dynamic_cast<MiniGameBirdFlyScene*>(target_->getParent()))
        game->middleLayer()->setPosition(0.25f * target_->getPositionX(), target_->getPositionY());
}
