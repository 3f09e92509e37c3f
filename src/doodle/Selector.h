// How doodle widgets report to whoever listens: a plain pointer to the listener
// and, per event, one of its member functions, called with the widget that sends.
// A call is skipped while either is missing.
#pragma once

#include "engine/base/Object.h"

namespace ZembraDraw {

using SEL_Sender = void (engine::Object::*)(engine::Object* sender);

// A listener's member function as a selector.
template <class T>
SEL_Sender selector(void (T::*member)(engine::Object*)) {
    return static_cast<SEL_Sender>(member);
}

inline void callSelector(engine::Object* listener, SEL_Sender selector, engine::Object* sender) {
    if (listener && selector) (listener->*selector)(sender);
}

}  // namespace ZembraDraw
