// The notification centre: named events delivered at once, in the poster's
// call, to every observer of that name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class NotificationCenter {
public:
    using Callback = std::function<void(Object* object)>;

    static NotificationCenter* get();

    // Observers are not retained: one removes itself before it goes. With a
    // sender, only posts of that object reach it. Registering the same observer
    // for the same name again changes nothing.
    void addObserver(Object* observer, Callback callback, const std::string& name, Object* sender = nullptr);
    void removeObserver(Object* observer, const std::string& name);
    // Returns how many registrations went.
    int removeAllObservers(Object* observer);
    // Observers added during the post wait for the next one; one removed during
    // it gets nothing more.
    void postNotification(const std::string& name, Object* object = nullptr);

private:
    struct Entry {
        Object* observer;
        Callback callback;
        std::string name;
        Object* sender;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
