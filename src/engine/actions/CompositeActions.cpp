// Sequences, spawns, repeats and speed.
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <limits>

namespace engine {

// --- the common part ----------------------------------------------------------------

void CompositeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    time_ = 0;
}

void CompositeAction::finish() {
    float ignored = 0;
    const double rest = std::max(0.0, double(duration_) - time_);
    time_ = duration_;
    run(float(rest) + 1.0f, ignored);
}

float CompositeAction::advance(float dt) {
    if (done_) return dt;
    elapsed_ += dt;
    time_ += dt;
    float leftover = 0;
    const bool ended = run(dt, leftover);
    if (stopped()) return 0;
    if (!ended) {
        // The parts keep their own clocks; should they lag behind by rounding,
        // the whole still ends on time.
        if (elapsed_ < double(duration_) - kEndTolerance) return 0;
        finish();
        if (stopped()) return 0;
        leftover = float(std::max(0.0, elapsed_ - double(duration_)));
    }
    done_ = true;
    return leftover;
}

void CompositeAction::update(float t) {
    if (done_ || stopped()) return;
    if (t >= 1) {
        finish();
        if (!stopped()) done_ = true;
        return;
    }
    const double to = double(std::max(t, 0.0f)) * double(duration_);
    if (to <= time_) return;
    const float dt = float(to - time_);
    time_ = to;
    float ignored = 0;
    if (run(dt, ignored) && !stopped()) done_ = true;
}

// --- sequence ------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return engine::create<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        actions_.push_back(a);
        total += a->getDuration();
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    current_ = 0;
    started_ = false;
}

bool Sequence::startPart(std::size_t i) {
    actions_[i]->startWithTarget(target_);
    return !stopped();
}

bool Sequence::run(float dt, float& leftover) {
    leftover = dt;
    if (current_ >= actions_.size()) return true;
    if (!started_) {
        started_ = true;
        if (!startPart(0)) return false;
    }
    float rest = dt;
    for (;;) {
        FiniteTimeAction* part = actions_[current_];
        rest = part->advance(rest);
        if (stopped()) return false;
        if (!part->isDone()) {
            leftover = 0;
            return false;
        }
        part->stop();
        if (++current_ == actions_.size()) {
            leftover = rest;
            return true;
        }
        if (!startPart(current_)) return false;
    }
}

void Sequence::stop() {
    if (target_ && started_ && current_ < actions_.size()) actions_[current_]->stop();
    CompositeAction::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (std::size_t i = actions_.size(); i-- > 0;) {
        FiniteTimeAction* r = actions_[i]->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// --- spawn ---------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return engine::create<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        actions_.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    ended_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) {
        a->startWithTarget(target);
        if (stopped()) return;
    }
}

bool Spawn::run(float dt, float& leftover) {
    bool all = true;
    float least = std::numeric_limits<float>::max();
    bool anyEnded = false;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (ended_[i]) continue;
        FiniteTimeAction* part = actions_[i];
        const float rest = part->advance(dt);
        if (stopped()) return false;
        if (part->isDone()) {
            ended_[i] = true;
            part->stop();
            least = std::min(least, rest);
            anyEnded = true;
        } else {
            all = false;
        }
    }
    // What is left is what the longest part, the last to end, left over.
    leftover = anyEnded ? least : dt;
    return all;
}

void Spawn::stop() {
    if (target_)
        for (std::size_t i = 0; i < actions_.size(); ++i)
            if (!ended_[i]) actions_[i]->stop();
    CompositeAction::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// --- repeat ----------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return action ? engine::create<Repeat>(action, times) : nullptr;
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * float(times));
}

void Repeat::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    count_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

bool Repeat::run(float dt, float& leftover) {
    leftover = dt;
    if (count_ >= times_) return true;
    float rest = dt;
    for (;;) {
        rest = inner_->advance(rest);
        if (stopped()) return false;
        if (!inner_->isDone()) {
            leftover = 0;
            return false;
        }
        inner_->stop();
        if (++count_ >= times_) {
            leftover = rest;
            return true;
        }
        inner_->startWithTarget(target_);
        if (stopped()) return false;
    }
}

void Repeat::stop() {
    if (target_ && count_ < times_) inner_->stop();
    CompositeAction::stop();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

// --- forever -------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return action ? engine::create<RepeatForever>(action) : nullptr;
}

bool RepeatForever::init(FiniteTimeAction* action) {
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    float rest = dt;
    for (;;) {
        rest = inner_->advance(rest);
        if (!target_ || !inner_->isDone()) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        // An action of no length runs once a step, not over and over.
        if (inner_->getDuration() <= 2 * ActionInterval::kEndTolerance) return;
    }
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

// --- speed -------------------------------------------------------------------------------------

Speed* Speed::create(Action* action, float speed) {
    return action ? engine::create<Speed>(action, speed) : nullptr;
}

bool Speed::init(Action* action, float speed) {
    inner_ = action;
    speed_ = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::step(float dt) { inner_->step(dt * speed_); }

void Speed::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

}  // namespace engine
