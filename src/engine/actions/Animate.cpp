// The frame animation action.
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/node/Sprite.h"

namespace engine {

bool Animate::init(Animation* animation) {
    animation_ = animation;
    return initWithDuration(animation->getDuration() * float(std::max(animation->getLoops(), 1u)));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shown_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = (sprite && animation_->getRestoreOriginalFrame()) ? sprite->displayFrame() : nullptr;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const unsigned loops = std::max(animation_->getLoops(), 1u);
    const std::size_t n = frames.size();
    // Frame i shows from i/n of a loop on; the small allowance keeps a step that
    // lands on a boundary from showing the frame before it.
    long index;
    if (t >= 1) {
        index = long(loops * n - 1);
    } else {
        index = long(std::floor(double(t) * double(loops * n) + 1e-4));
        index = std::clamp(index, 0L, long(loops * n - 1));
    }
    if (index == shown_) return;
    shown_ = index;
    sprite->setDisplayFrame(frames[std::size_t(index) % n]);
}

void Animate::stop() {
    if (original_)
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(original_);
    original_ = nullptr;
    ActionInterval::stop();
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    const auto& frames = animation_->getFrames();
    std::vector<SpriteFrame*> reversed(frames.begin(), frames.end());
    std::reverse(reversed.begin(), reversed.end());
    Animation* a = Animation::create(reversed, animation_->getDelayPerUnit(), animation_->getLoops());
    a->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(a);
}

}  // namespace engine
