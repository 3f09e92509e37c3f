// The action bases: the target they act on, and the timing of interval and
// instant actions.
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float d) {
    // A negative duration becomes 0, so the action ends on its first advance.
    duration_ = std::max(d, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

float ActionInterval::advance(float dt) {
    if (done_) return dt;
    elapsed_ += dt;
    const double d = duration_;
    // With duration 0.4 and 0.39 elapsed, a dt of 0.05 ends the action and gives back 0.04. A zero
    // duration also ends here, before the division below.
    if (elapsed_ >= d - kEndTolerance) {
        done_ = true;
        update(1.0f);
        return float(std::max(0.0, elapsed_ - d));
    }
    update(float(elapsed_ / d));
    return 0;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

float ActionInstant::advance(float dt) {
    if (!done_) {
        // Marked before update runs, so a nested advance cannot apply it twice.
        done_ = true;
        update(1.0f);
    }
    return dt;
}

}  // namespace engine
