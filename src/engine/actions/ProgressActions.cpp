// Progress timer actions; on any other node they do nothing.
#include "engine/actions/ProgressActions.h"

#include "engine/node/ProgressTimer.h"

namespace engine {
namespace {

// Both update methods write through here, so neither needs its own test for a missing or
// unsuitable node.
void setPercentage(Node* target, float p) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) timer->setPercentage(p);
}

}  // namespace

bool ProgressTo::init(float d, float percent) {
    to_ = percent;
    return initWithDuration(d);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // The 0 for other nodes has no effect, since setPercentage ignores them.
    from_ = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) { setPercentage(target_, t == 1 ? to_ : from_ + (to_ - from_) * t); }

bool ProgressFromTo::init(float d, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(d);
}

// Starts from the given value whatever the timer shows: from 20 to 80, t = 0.25 sets 35.
void ProgressFromTo::update(float t) { setPercentage(target_, t == 1 ? to_ : from_ + (to_ - from_) * t); }

}  // namespace engine
