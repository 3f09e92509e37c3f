/*
 * Runs per-frame updates and timers held in two flat vectors. Unscheduling only sets a flag, and
 * flagged entries are erased at the end of update(), so indices stay valid while callbacks
 * schedule and unschedule. Targets are raw pointers that are not retained, so a node must be
 * unscheduled before it is freed.
 */
#include "engine/app/Scheduler.h"

#include <algorithm>

#include "engine/node/Node.h"

namespace engine {

namespace {
// Slack for rounding: summed frame times can fall a hair short of an interval, which would delay a
// firing by a frame.
constexpr double kEpsilon = 1e-6;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    // A live entry is left as it is, so a repeated call does not change its paused flag.
    for (auto& u : updates_)
        if (u.target == target && !u.removed) return;
    updates_.push_back({target, paused, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto& u : updates_)
        if (u.target == target) u.removed = true;
}

void Scheduler::schedule(Node* target, const std::string& key, Callback cb, float interval, unsigned repeat,
                         float delay, bool paused) {
    for (auto& t : timers_) {
        if (t.target == target && t.key == key && !t.removed) {
            // Repeat count, delay, elapsed time and paused state carry over: a 1 s timer at 0.6 s,
            // rescheduled to 0.5 s, is due at the next update.
            t.interval = interval;
            t.cb = std::move(cb);
            return;
        }
    }
    // A positive delay replaces the interval for the first firing: delay 2 and interval 0.5 fire
    // at 2, 2.5 and 3 s.
    timers_.push_back(
        {target, key, std::move(cb), interval, repeat, delay, paused, false, 0.0, 0u, delay > 0});
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (auto& t : timers_)
        if (t.target == target && t.key == key) t.removed = true;
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    for (auto& t : timers_)
        if (t.target == target && t.key == key && !t.removed) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    unscheduleUpdate(target);
    for (auto& t : timers_)
        if (t.target == target) t.removed = true;
}

void Scheduler::unscheduleAll() {
    for (auto& u : updates_) u.removed = true;
    for (auto& t : timers_) t.removed = true;
}

void Scheduler::pauseTarget(Node* target) {
    for (auto& u : updates_)
        if (u.target == target) u.paused = true;
    for (auto& t : timers_)
        if (t.target == target) t.paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    for (auto& u : updates_)
        if (u.target == target) u.paused = false;
    for (auto& t : timers_)
        if (t.target == target) t.paused = false;
}

void Scheduler::update(float dt) {
    // Entries added during the pass wait for the next frame.
    std::size_t n = updates_.size();
    // Indexed, because a callback may append to the vector and invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        if (updates_[i].removed || updates_[i].paused) continue;
        updates_[i].target->update(dt);
    }

    n = timers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (timers_[i].removed || timers_[i].paused) continue;
        timers_[i].elapsed += dt;
        // Fire as often as the time owes, so short intervals keep true time.
        while (!timers_[i].removed && !timers_[i].paused) {
            Timer& t = timers_[i];
            double due = t.useDelay ? t.delay : t.interval;
            if (t.elapsed + kEpsilon < due) break;
            // The remainder carries over: at interval 0.01, a frame of 0.0167 fires once and
            // leaves 0.0067, so the next has 0.0233 and fires twice.
            t.elapsed -= due;
            if (t.elapsed < 0) t.elapsed = 0;
            t.useDelay = false;
            // repeat counts the firings after the first, so 0 fires once and 2 fires three times.
            bool last = t.repeat != kRepeatForever && t.timesFired >= t.repeat;
            ++t.timesFired;
            // Flagged before the callback, so that scheduling the same key from inside it adds a
            // new timer.
            if (last) t.removed = true;
            Callback cb = t.cb;  // the callback may reschedule or remove timers
            cb(float(due > 0 ? due : dt));
            if (due <= 0) break;  // an interval of 0 fires once a frame
        }
    }

    std::erase_if(updates_, [](const UpdateEntry& u) { return u.removed; });
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

}  // namespace engine
