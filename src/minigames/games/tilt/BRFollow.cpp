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
    // The level layer is fit-scaled to the design size, so the camera works in
    // the layer's own units, where the window is its size over the scale, and
    // moves the layer by the scale times the result. On a window of the design's
    // shape the scale is 1 and the units are the window's points.
    const float s = target_->getScaleX() > 0 ? target_->getScaleX() : 1.0f;
    const Size win = Director::get()->getWinSize();
    const Size view{win.width / s, win.height / s};
    float left = view.width - worldRect_.maxX(), right = -worldRect_.minX();
    float top = -worldRect_.minY(), bottom = view.height - worldRect_.maxY();
    // A world narrower than the window stands in its middle.
    const float centring = right < left ? (left + right) / 2 : 0.0f;
    if (right < left) right = left = centring;
    if (top < bottom) top = bottom = (top + bottom) / 2;

    const Vec2 at = followed_->getPosition();
    // The horizontal term takes the jumper's x itself; with the window as wide as
    // the world both bounds are 0 and the layer never moves sideways.
    const Vec2 p{std::clamp(at.x, left, right), std::clamp(0.4f * view.height - at.y, bottom, top)};
    target_->setPosition(p * s);
    // The sky pictures fill the window itself, so they leave out the centring.
    for (Node* n : {background_, overlay_})
        if (n) n->setPosition((p.x - centring) * s, 0.25f * p.y * s);
}
