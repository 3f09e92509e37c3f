// Actions made of actions: one after another, together, repeated, forever, and
// at another speed.
//
// Time that an action leaves over when it ends goes on into the next one, so a
// chain of waits lands on the right frame, and an instant action at the start
// of a sequence or anywhere in a spawn runs on the first step. A composite that
// is stopped from inside one of its own callbacks steps nothing further.
//
// Under an ease, a composite's progress only moves forward and stays within its
// duration: the overshoot of a back or elastic ease is not passed on inside it.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// The base of composites: progress t moves the time forward to t x duration.
class CompositeAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    float advance(float dt) override;

protected:
    // Runs the parts for dt more seconds; true when they have all ended, with
    // the time left over in leftover.
    virtual bool run(float dt, float& leftover) = 0;
    // Ends the parts that are still running, as at the end of the duration.
    void finish();
    bool stopped() const { return target_ == nullptr; }
    double time_ = 0;
};

class Sequence : public CompositeAction {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

protected:
    bool run(float dt, float& leftover) override;
    // Starts part i; false when the sequence was stopped on the way.
    bool startPart(std::size_t i);

    RefVector<FiniteTimeAction> actions_;
    std::size_t current_ = 0;
    bool started_ = false;
};

class Spawn : public CompositeAction {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

protected:
    bool run(float dt, float& leftover) override;

    RefVector<FiniteTimeAction> actions_;
    std::vector<bool> ended_;
};

// Runs an action n times over, each time started afresh on the target.
class Repeat : public CompositeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

protected:
    bool run(float dt, float& leftover) override;

    Ref<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned count_ = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const;

protected:
    Ref<FiniteTimeAction> inner_;
};

// Runs an action faster (above 1) or slower.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);
    bool init(Action* action, float speed);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return inner_->isDone(); }
    Speed* clone() const override;

protected:
    Ref<Action> inner_;
    float speed_ = 1;
};

}  // namespace engine
