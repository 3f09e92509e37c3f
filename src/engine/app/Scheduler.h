// Per-frame updates and timers. Updates run in the order in which they were
// scheduled; timers keep true time (one of 0.01 s fires 100 times a second).
// Callbacks of a paused target wait; removal with clean-up ends them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xfffffffe;

    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);
    // target may be null for engine-wide timers. A key already scheduled for the
    // target gets the new interval and callback and no second timer.
    void schedule(Node* target, const std::string& key, Callback cb, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    void unscheduleAllForTarget(Node* target);
    void unscheduleAll();
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Updates, then timers.
    void update(float dt);

private:
    struct UpdateEntry {
        Node* target;
        bool paused;
        bool removed;
    };
    struct Timer {
        Node* target;
        std::string key;
        Callback cb;
        float interval;
        unsigned repeat;
        float delay;
        bool paused;
        bool removed;
        double elapsed;
        unsigned timesFired;
        bool useDelay;
    };
    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
};

}  // namespace engine
