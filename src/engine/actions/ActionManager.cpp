// Steps the running actions of every node, once a frame.
//
// A callback run by an action may remove any node or stop any action, its own
// included. So the manager never erases an entry during its pass: it marks it,
// and drops the marked ones after the pass. What the pass lets go of (actions
// stopped during it, or a target whose last reference was the one held for its
// step) goes to the autorelease pool, so that it lives until the frame ends.
#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/node/Node.h"

namespace engine {
namespace {

// Lets go of a reference without freeing the object before the frame ends.
void releaseAtFrameEnd(Object* o) {
    o->retain();
    o->autorelease();
}

}  // namespace

ActionManager::~ActionManager() { removeAll(); }

bool ActionManager::isPaused(const Node* n) const {
    return std::find(paused_.begin(), paused_.end(), n) != paused_.end();
}

bool ActionManager::hasActions(const Node* n) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [n](const Entry& e) { return e.target == n && !e.removed; });
}

void ActionManager::setPaused(Node* n, bool paused) {
    auto it = std::find(paused_.begin(), paused_.end(), n);
    if (paused && it == paused_.end()) paused_.push_back(n);
    if (!paused && it != paused_.end()) paused_.erase(it);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (const Entry& e : entries_)
        if (e.action.get() == action && !e.removed) return;
    // A target's pause state is taken from the first action it gets.
    if (!hasActions(target)) setPaused(target, paused);
    entries_.push_back(Entry{target, Ref<Action>(action)});
    action->startWithTarget(target);
}

void ActionManager::removeAt(std::size_t i) {
    Entry& e = entries_[i];
    if (e.removed) return;
    e.removed = true;
    Ref<Action> action = e.action;
    action->stop();
    if (!updating_) compact(false);
}

void ActionManager::compact(bool afterPass) {
    std::vector<Node*> emptied;
    for (const Entry& e : entries_) {
        if (!e.removed) continue;
        if (afterPass) releaseAtFrameEnd(e.action.get());
        emptied.push_back(e.target);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    // A target with no actions left forgets its pause state.
    for (Node* n : emptied)
        if (!hasActions(n)) setPaused(n, false);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].target == target && !entries_[i].removed) {
            entries_[i].removed = true;
            entries_[i].action->stop();
        }
    // Nodes call this as they go, so the pause list keeps no dead ones.
    setPaused(target, false);
    if (!updating_) compact(false);
}

void ActionManager::removeAction(Action* action) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].action.get() == action && !entries_[i].removed) return removeAt(i);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.target == target && !e.removed && e.action->getTag() == tag) return removeAt(i);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_)
        if (e.target == target && !e.removed && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(),
                                     [target](const Entry& e) { return e.target == target && !e.removed; }));
}

void ActionManager::pauseTarget(Node* target) { setPaused(target, true); }

void ActionManager::resumeTarget(Node* target) { setPaused(target, false); }

void ActionManager::removeAll() {
    for (Entry& e : entries_)
        if (!e.removed) {
            e.removed = true;
            e.action->stop();
        }
    if (!updating_) {
        compact(false);
        paused_.clear();
    }
}

void ActionManager::update(float dt) {
    if (updating_) return;
    updating_ = true;
    // Actions added during the pass start stepping in the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || isPaused(entries_[i].target)) continue;
        Ref<Action> action = entries_[i].action;
        Ref<Node> target = entries_[i].target;
        action->step(dt);
        if (!entries_[i].removed && action->isDone()) {
            entries_[i].removed = true;
            action->stop();
        }
        if (target->referenceCount() == 1) releaseAtFrameEnd(target.get());
    }
    updating_ = false;
    compact(true);
}

}  // namespace engine
