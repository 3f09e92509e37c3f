/*
 * Tracks touches by id and routes them to handlers. handle() offers each touch to the targeted
 * handlers in order, then passes those that nobody swallowed, as one group, to the standard
 * handlers. Beginning, moving or ending a touch only updates its record; the returned touch has to
 * be given to handle() separately, while cancelAll() does both. Handlers removed during a dispatch
 * stay in the list, flagged, until the outermost handle() finishes.
 */
#include "engine/input/Touch.h"

#include <algorithm>

#include "engine/node/Layer.h"

namespace engine {

void Touch::setTouchInfo(int id, Vec2 inView, Vec2 location) {
    id_ = id;
    inView_ = inView;
    if (!started_) {
        // On the first call start and previous equal the location, so a new touch shows no
        // movement.
        start_ = previous_ = location;
        started_ = true;
    } else {
        // Must run before location_ is overwritten below.
        previous_ = location_;
    }
    location_ = location;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows) {
    // A second registration is ignored and the first priority stays.
    if (!d || hasKey(d)) return;
    auto h = std::make_shared<Handler>();
    h->targeted = d;
    h->key = d;
    h->priority = priority;
    h->swallows = swallows;
    h->serial = ++serial_;
    handlers_.push_back(h);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, int priority) {
    if (!d || hasKey(d)) return;
    auto h = std::make_shared<Handler>();
    h->standard = d;
    h->key = d;
    h->priority = priority;
    h->serial = ++serial_;
    handlers_.push_back(h);
}

void TouchDispatcher::removeKey(const void* key) {
    for (auto& h : handlers_) {
        if (h->key == key && !h->removed) {
            h->removed = true;
            // Without claims the handler gets no further phases of touches it had accepted.
            h->claimed.clear();
        }
    }
    if (dispatching_ == 0) std::erase_if(handlers_, [](auto& h) { return h->removed; });
}

bool TouchDispatcher::hasKey(const void* key) const {
    for (auto& h : handlers_)
        if (h->key == key && !h->removed) return true;
    return false;
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& h : handlers_) {
        h->removed = true;
        h->claimed.clear();
    }
    if (dispatching_ == 0) handlers_.clear();
}

void TouchDispatcher::setPriority(int priority, TargetedTouchDelegate* d) {
    // A dispatch already under way keeps its order, as its snapshot is sorted beforehand.
    for (auto& h : handlers_)
        if (h->key == d) h->priority = priority;
}

// By rising priority; of equal priority the one registered later first.
std::vector<std::shared_ptr<TouchDispatcher::Handler>> TouchDispatcher::sorted() const {
    auto v = handlers_;
    // Priorities 0 (serial 1), 0 (serial 3) and -1 (serial 2) come out as serials 2, 3, 1.
    std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->serial > b->serial;
    });
    return v;
}

void TouchDispatcher::handle(Phase phase, const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    // A depth count rather than a flag, because a callback may start another dispatch.
    ++dispatching_;
    // A handler added during this dispatch is not in the snapshot.
    auto order = sorted();
    // Holds the touches for the whole dispatch, in case a callback drops them from the map.
    std::vector<Ref<Touch>> keep(touches.begin(), touches.end());
    std::vector<Touch*> rest;
    for (Touch* t : touches) {
        bool swallowed = false;
        for (auto& h : order) {
            // The snapshot shares its Handler objects with the list, so a removal by an earlier
            // callback is seen here.
            if (h->removed || !h->targeted) continue;
            if (phase == Phase::Began) {
                // A handler that claims a touch and removes itself at once (a
                // dialog closed by the touch) still swallows it.
                if (h->targeted->ccTouchBegan(t)) {
                    if (!h->removed) h->claimed.push_back(t);
                    if (h->swallows) swallowed = true;
                }
            } else {
                auto it = std::find(h->claimed.begin(), h->claimed.end(), t);
                // Only a handler that accepted the touch when it began sees its later phases or
                // can swallow them.
                if (it == h->claimed.end()) continue;
                // Erased before the callback, which may remove this handler and clear the claims,
                // leaving the iterator invalid.
                if (phase != Phase::Moved) h->claimed.erase(it);
                if (phase == Phase::Moved)
                    h->targeted->ccTouchMoved(t);
                else if (phase == Phase::Ended)
                    h->targeted->ccTouchEnded(t);
                else
                    h->targeted->ccTouchCancelled(t);
                if (h->swallows) swallowed = true;
            }
            if (swallowed) break;
        }
        // If touches A and B arrive together and A is swallowed, the standard handlers receive
        // only B.
        if (!swallowed) rest.push_back(t);
    }
    if (!rest.empty()) {
        for (auto& h : order) {
            if (h->removed || !h->standard) continue;
            switch (phase) {
                case Phase::Began:
                    h->standard->ccTouchesBegan(rest);
                    break;
                case Phase::Moved:
                    h->standard->ccTouchesMoved(rest);
                    break;
                case Phase::Ended:
                    h->standard->ccTouchesEnded(rest);
                    break;
                case Phase::Cancelled:
                    h->standard->ccTouchesCancelled(rest);
                    break;
            }
        }
    }
    if (--dispatching_ == 0) std::erase_if(handlers_, [](auto& h) { return h->removed; });
}

Touch* TouchDispatcher::touchForId(int id) const {
    auto it = touches_.find(id);
    return it == touches_.end() ? nullptr : it->second.get();
}

Touch* TouchDispatcher::beginTouch(int id, Vec2 inView, Vec2 location) {
    // A repeated id yields null and leaves the existing touch unchanged.
    if (touchForId(id)) return nullptr;  // already down
    Ref<Touch> t = new Touch();
    t->release();  // the Ref holds the only reference
    t->setTouchInfo(id, inView, location);
    touches_[id] = t;
    return t.get();
}

Touch* TouchDispatcher::moveTouch(int id, Vec2 inView, Vec2 location) {
    Touch* t = touchForId(id);
    if (t) t->setTouchInfo(id, inView, location);
    return t;
}

Touch* TouchDispatcher::endTouch(int id, Vec2 inView, Vec2 location) {
    Touch* t = touchForId(id);
    if (!t) return nullptr;
    t->setTouchInfo(id, inView, location);
    // Erasing the map entry may drop the last other reference. This extra one passes to the
    // autorelease pool, so the returned pointer stays valid until the pool drains.
    t->retain();
    t->autorelease();
    touches_.erase(id);
    return t;
}

std::vector<Touch*> TouchDispatcher::activeTouches() const {
    std::vector<Touch*> v;
    for (auto& [id, t] : touches_) v.push_back(t.get());
    return v;
}

void TouchDispatcher::cancelAll() {
    auto v = activeTouches();
    if (v.empty()) return;
    // Taken before the map is cleared, which could otherwise free the touches about to be
    // dispatched.
    std::vector<Ref<Touch>> keep(v.begin(), v.end());
    // Cleared before dispatch, so callbacks find no active touches and may begin new ones under
    // the same ids.
    touches_.clear();
    handle(Phase::Cancelled, v);
}

}  // namespace engine
