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

// A widget's listener, which its selectors are called on.
class Reporter {
public:
    virtual engine::Object* getListener() const { return listener_; }
    virtual void setListener(engine::Object* l) { listener_ = l; }

protected:
    ~Reporter() = default;
    void callListener(SEL_Sender s, engine::Object* sender) const { callSelector(listener_, s, sender); }

private:
    engine::Object* listener_ = nullptr;
};

// A choice (pen kind, colour, stamp, background kind) that tells its listener
// when it changes.
class ValueChangedReporter : public Reporter {
public:
    virtual SEL_Sender getValueChangedSelector() const { return valueChanged_; }
    virtual void setValueChangedSelector(SEL_Sender s) { valueChanged_ = s; }

protected:
    ~ValueChangedReporter() = default;
    void reportValueChanged(engine::Object* sender) const { callListener(valueChanged_, sender); }

private:
    SEL_Sender valueChanged_ = nullptr;
};

// A menu that asks its listener to close it; it never removes itself.
class CloseReporter : public Reporter {
public:
    virtual SEL_Sender getCloseSelector() const { return close_; }
    virtual void setCloseSelector(SEL_Sender s) { close_ = s; }

protected:
    ~CloseReporter() = default;
    void reportClose(engine::Object* sender) const { callListener(close_, sender); }

private:
    SEL_Sender close_ = nullptr;
};

}  // namespace ZembraDraw
