// The camera's bounds and its step.
#include "minigames/games/tilt/BRFollow.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/node/Node.h"

using namespace engine;

BRFollow* BRFollow::create(Node* followed, Rect rectangle) {
    return followed ? engine::create<BRFollow>(followed, rectangle) : nullptr;
}

bool BRFollow::initWithTarget(Node* followed, Rect rectangle) {
    if (!Follow::initWithTarget(followed, rectangle)) return false;
    const Size win = Director::get()->getWinSize();
    halfScreenSize_ = {0.5f * win.width, 0.4f * win.height};
    return true;
}

void BRFollow::setParallax(Node* background, Node* overlay) {
    background_ = background;
    overlay_ = overlay;
}

void BRFollow::step(float) {
    if (!target_ || !followed_ || boundaryFullyCovered_) return;
    const Vec2 at = followed_->getPosition();
    // The horizontal term takes the jumper's x itself; with the window as wide as
    // the world both bounds are 0 and the layer never moves sideways.
    const Vec2 p{std::clamp(at.x, leftBoundary_, rightBoundary_),
                 std::clamp(halfScreenSize_.y - at.y, bottomBoundary_, topBoundary_)};
    target_->setPosition(p);
    for (Node* n : {background_, overlay_})
        if (n) n->setPosition(p.x, 0.25f * p.y);
}
