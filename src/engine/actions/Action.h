// Action bases and the manager that steps them. "To" actions write absolute
// values and end exactly on their target; "By" actions add increments.
#pragma once

#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by dt seconds.
    virtual void step(float dt) { (void)dt; }
    // Applies progress t from 0 to 1.
    virtual void update(float t) { (void)t; }
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    void setTarget(Node* t) { target_ = t; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    FiniteTimeAction* clone() const override = 0;
    virtual FiniteTimeAction* reverse() const = 0;
    // Advances by dt and gives back the time left over past the end (0 while the
    // action is still running). A sequence hands that time to its next step.
    virtual float advance(float dt) = 0;
    bool isDone() const override { return done_; }
    void step(float dt) override { advance(dt); }

protected:
    float duration_ = 0;
    bool done_ = false;
};

// An action that runs over a duration. Elapsed time is kept in double and the
// action counts as done within a microsecond of its end, so that chains of
// 1/60 s frames finish on the frame they should. A custom action derives from
// this and overrides update(t) (and clone, and reverse where it has one).
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    // Past the end it applies update(1) and gives back the time left over.
    float advance(float dt) override;
    ActionInterval* clone() const override = 0;
    // Null where the action has no reverse.
    ActionInterval* reverse() const override { return nullptr; }

    static constexpr double kEndTolerance = 1e-6;

protected:
    double elapsed_ = 0;
};

// An action that happens at once: it runs on its first step, in update(1), and
// gives back all of that step's time.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float advance(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }
};

class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void removeAll();
    // Steps every running action; actions removed during the pass never run again.
    void update(float dt);

private:
    struct Entry {
        Node* target;
        Ref<Action> action;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::vector<Node*> paused_;
    bool updating_ = false;
    bool isPaused(const Node* n) const;
    bool hasActions(const Node* n) const;
    void setPaused(Node* n, bool paused);
    // Stops entry i; during a pass it is only marked, and dropped after it.
    void removeAt(std::size_t i);
    void compact(bool afterPass);
};

}  // namespace engine
