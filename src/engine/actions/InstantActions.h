// Actions that happen at once: visibility, placing, removal, flipping a sprite,
// and calling back into the game.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class Show : public ActionInstant {
public:
    // The engine:: prefix is needed: inside the class, a plain create names this static method and
    // hides the template of the same name.
    static Show* create() { return engine::create<Show>(); }
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return engine::create<Hide>(); }
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override { return create(); }
    // Show is complete at this point, so this body can be inline, unlike its counterpart in Show.
    ActionInstant* reverse() const override { return Show::create(); }
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return engine::create<ToggleVisibility>(); }
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override { return create(); }
    // A toggle is its own inverse, so a fresh copy is enough.
    ToggleVisibility* reverse() const override { return create(); }
};

// Jumps to a position fixed at creation. The node's earlier position is not kept, and no reverse
// is declared here.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position) { return engine::create<Place>(position); }
    bool init(Vec2 position) {
        position_ = position;
        return true;
    }
    void update(float t) override;
    Place* clone() const override { return create(position_); }

private:
    Vec2 position_;
};

// Takes the node off its parent, with clean-up.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create() { return engine::create<RemoveSelf>(); }
    bool init() { return true; }
    void update(float t) override;
    RemoveSelf* clone() const override { return create(); }
};

// Flips a sprite; does nothing to any other node.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip) { return engine::create<FlipX>(flip); }
    bool init(bool flip) {
        flip_ = flip;
        return true;
    }
    void update(float t) override;
    FlipX* clone() const override { return create(flip_); }
    // The flag is an absolute state and not a toggle, so the reverse sets the opposite state and
    // does not restore what the sprite had before. For a sprite that was already flipped,
    // create(true) followed by its reverse leaves it unflipped.
    FlipX* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

// The vertical counterpart of FlipX, with the same rules: an absolute flag, and no effect on a
// node that is not a sprite.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip) { return engine::create<FlipY>(flip); }
    bool init(bool flip) {
        flip_ = flip;
        return true;
    }
    void update(float t) override;
    FlipY* clone() const override { return create(flip_); }
    FlipY* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

// Calls a function, or one that is given the node that runs the action.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn) { return engine::create<CallFunc>(std::move(fn)); }
    bool init(std::function<void()> fn) {
        fn_ = std::move(fn);
        return true;
    }
    void update(float t) override;
    // Copies the function object along with its captures. State captured by value is separate in
    // the clone, while anything captured by reference or pointer is shared and must outlive both
    // actions.
    CallFunc* clone() const override { return create(fn_); }
    // A call cannot be undone, so the reverse calls the same function again.
    CallFunc* reverse() const override { return clone(); }

private:
    std::function<void()> fn_;
};

// Passes the running node at the time of the call, so one function can serve clones that run on
// different nodes.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn) {
        return engine::create<CallFuncN>(std::move(fn));
    }
    bool init(std::function<void(Node*)> fn) {
        fn_ = std::move(fn);
        return true;
    }
    void update(float t) override;
    CallFuncN* clone() const override { return create(fn_); }
    CallFuncN* reverse() const override { return clone(); }

private:
    std::function<void(Node*)> fn_;
};

}  // namespace engine
