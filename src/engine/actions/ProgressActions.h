// Actions that run a progress timer's percentage.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// From the present percentage to the given one.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float d, float percent) { return engine::create<ProgressTo>(d, percent); }
    bool init(float d, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // Leaves from_ out, because the clone reads it from its own timer in startWithTarget.
    ProgressTo* clone() const override { return create(duration_, to_); }

protected:
    float from_ = 0, to_ = 0;
};

// Runs between two fixed percentages. Unlike ProgressTo it does not read the timer at the start,
// so repeated runs cover the same range.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float d, float from, float to) {
        return engine::create<ProgressFromTo>(d, from, to);
    }
    bool init(float d, float from, float to);
    void update(float t) override;
    ProgressFromTo* clone() const override { return create(duration_, from_, to_); }
    // Possible because both ends are known in advance; ProgressTo learns its start only when it
    // runs.
    ProgressFromTo* reverse() const override { return create(duration_, to_, from_); }

protected:
    float from_ = 0, to_ = 0;
};

}  // namespace engine
