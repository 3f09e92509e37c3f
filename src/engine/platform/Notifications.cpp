// Delivery walks a copy of the registrations, so callbacks may add and remove.
#include "engine/platform/Notifications.h"

#include <algorithm>

namespace engine {

// Keeps registrations in one list and calls the matching callbacks synchronously, in the order
// they were added. Entries are shared, so a post can hold them while its callbacks change the
// list. No lock guards that list, so calls must not overlap across threads.
NotificationCenter* NotificationCenter::get() {
    static NotificationCenter centre;
    return &centre;
}

void NotificationCenter::addObserver(Object* observer, Callback callback, const std::string& name,
                                     Object* sender) {
    // The sender is not compared, so a second registration that differs just in its sender is
    // ignored too.
    for (const auto& e : entries_)
        if (e->observer == observer && e->name == name) return;
    entries_.push_back(std::make_shared<Entry>(Entry{observer, std::move(callback), name, sender}));
}

void NotificationCenter::removeObserver(Object* observer, const std::string& name) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
        if (e->observer != observer || e->name != name) return false;
        // A post under way may still hold this entry; the flag makes it skip the callback.
        e->removed = true;
        return true;
    });
}

int NotificationCenter::removeAllObservers(Object* observer) {
    return int(std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
        if (e->observer != observer) return false;
        e->removed = true;
        return true;
    }));
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    std::vector<std::shared_ptr<Entry>> receivers;
    // A post without an object reaches only registrations made without a sender.
    for (const auto& e : entries_)
        if (e->name == name && (!e->sender || e->sender == object)) receivers.push_back(e);
    for (const auto& e : receivers)
        if (!e->removed) e->callback(object);
}

}  // namespace engine
