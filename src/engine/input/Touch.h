// Touches and the dispatcher. Targeted handlers are served by rising priority,
// and of equal priority the one registered later first; a swallowed touch goes
// no further. Standard handlers get what is left.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class TargetedTouchDelegate;
class StandardTouchDelegate;

class Touch : public Object {
public:
    int getId() const { return id_; }
    // In GL points (origin lower left, design coordinates).
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // In view pixels (origin upper left), as the platform reported it.
    Vec2 getLocationInView() const { return inView_; }
    void setTouchInfo(int id, Vec2 inView, Vec2 location);

private:
    friend class TouchDispatcher;
    int id_ = 0;
    Vec2 inView_, location_, previous_, start_;
    bool started_ = false;
};

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows);
    void addStandardDelegate(StandardTouchDelegate* d, int priority);
    // The handler forgets the touches it had claimed and sees nothing more.
    void removeDelegate(TargetedTouchDelegate* d) { removeKey(d); }
    void removeDelegate(StandardTouchDelegate* d) { removeKey(d); }
    void removeAllDelegates();
    bool hasDelegate(TargetedTouchDelegate* d) const { return hasKey(d); }
    bool hasDelegate(StandardTouchDelegate* d) const { return hasKey(d); }
    void setPriority(int priority, TargetedTouchDelegate* d);

    // From the host, in view pixels; converted by the director's view.
    void handle(Phase phase, const std::vector<Touch*>& touches);
    // Cancels every touch under way (pausing does this).
    void cancelAll();
    // Touches currently down, by id.
    Touch* touchForId(int id) const;
    Touch* beginTouch(int id, Vec2 inView, Vec2 location);
    Touch* moveTouch(int id, Vec2 inView, Vec2 location);
    Touch* endTouch(int id, Vec2 inView, Vec2 location);
    std::vector<Touch*> activeTouches() const;

private:
    struct Handler {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        const void* key = nullptr;
        int priority = 0;
        bool swallows = false;
        unsigned long serial = 0;
        bool removed = false;
        std::vector<Touch*> claimed;
    };
    void removeKey(const void* key);
    bool hasKey(const void* key) const;
    std::vector<std::shared_ptr<Handler>> sorted() const;
    std::vector<std::shared_ptr<Handler>> handlers_;
    std::map<int, Ref<Touch>> touches_;
    unsigned long serial_ = 0;
    int dispatching_ = 0;
};

}  // namespace engine
