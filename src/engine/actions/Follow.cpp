// The follow action.
#include "engine/actions/Follow.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/node/Node.h"

namespace engine {

Follow* Follow::create(Node* followed, Rect boundary) {
    // A null node gives null here and no action is built; the same test in initWithTarget covers a
    // direct init.
    return followed ? engine::create<Follow>(followed, boundary) : nullptr;
}

bool Follow::initWithTarget(Node* followed, Rect boundary) {
    if (!followed) return false;
    followed_ = followed;
    worldRect_ = boundary;
    // Both sides must be zero to mean no boundary; a rectangle with zero width but some height
    // still limits the layer.
    boundarySet_ = !(boundary.size.width == 0 && boundary.size.height == 0);
    boundaryFullyCovered_ = false;
    const Size win = Director::get()->getWinSize();
    fullScreenSize_ = {win.width, win.height};
    halfScreenSize_ = fullScreenSize_ * 0.5f;
    if (boundarySet_) {
        // These are limits for the layer's position, so the signs are reversed. With a 480 wide
        // window and a rectangle from x 0 to 960, left is -480 and right is 0. A followed node at
        // 900 wants 240 - 900 = -660 and is clamped to -480.
        leftBoundary_ = win.width - boundary.maxX();
        rightBoundary_ = -boundary.minX();
        topBoundary_ = -boundary.minY();
        bottomBoundary_ = win.height - boundary.maxY();
        // A rectangle narrower or lower than the window is held at its middle.
        if (rightBoundary_ < leftBoundary_)
            rightBoundary_ = leftBoundary_ = (leftBoundary_ + rightBoundary_) / 2;
        // Besides centring, this keeps the low bound from exceeding the high one, which std::clamp
        // in step requires.
        if (topBoundary_ < bottomBoundary_)
            topBoundary_ = bottomBoundary_ = (topBoundary_ + bottomBoundary_) / 2;
        boundaryFullyCovered_ = leftBoundary_ == rightBoundary_ && topBoundary_ == bottomBoundary_;
    }
    return true;
}

void Follow::step(float) {
    if (!target_ || !followed_) return;
    const Vec2 wanted = halfScreenSize_ - followed_->getPosition();
    if (!boundarySet_) {
        target_->setPosition(wanted);
        return;
    }
    if (boundaryFullyCovered_) return;
    target_->setPosition(std::clamp(wanted.x, leftBoundary_, rightBoundary_),
                         std::clamp(wanted.y, bottomBoundary_, topBoundary_));
}

bool Follow::isDone() const { return !followed_ || !followed_->isRunning(); }

Follow* Follow::clone() const { return create(followed_.get(), boundarySet_ ? worldRect_ : Rect{}); }

}  // namespace engine
