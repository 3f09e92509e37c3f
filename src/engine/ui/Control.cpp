// Control states and the running of event handlers.
#include "engine/ui/Control.h"

#include "engine/input/Touch.h"

namespace engine {

bool Control::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({});
    setTouchPriority(kDefaultTouchPriority);
    setTouchModeTargeted(true, true);
    setTouchEnabled(true);
    return true;
}

void Control::addTargetWithActionForControlEvents(Object* target, EventHandler action, ControlEvent events) {
    if (action) handlers_.push_back({target, std::move(action), events});
}

void Control::removeTargetWithActionForControlEvents(Object* target, ControlEvent events) {
    // Only the given events are cleared, so an entry with others left stays and is erased once it
    // has none.
    for (Entry& h : handlers_)
        if (h.target == target) h.events = ControlEvent(unsigned(h.events) & ~unsigned(events));
    std::erase_if(handlers_, [](const Entry& h) { return unsigned(h.events) == 0; });
}

// Sends one event at a time from the lowest bit up. A handler registered for two of the events
// sent runs twice, each time with a single event.
void Control::sendActionsForControlEvents(ControlEvent events) {
    // A handler may remove the control or change the handlers.
    Ref<Control> self(this);
    for (unsigned bit = 1; bit <= unsigned(ControlEvent::ValueChanged); bit <<= 1) {
        if (!(unsigned(events) & bit)) continue;
        // The actions are copied before any runs, so changes to handlers_ cannot disturb the loop.
        // A handler removed by an earlier one still runs for this event, but not for the next.
        std::vector<EventHandler> run;
        for (const Entry& h : handlers_)
            if (unsigned(h.events) & bit) run.push_back(h.action);
        for (EventHandler& a : run) a(this, ControlEvent(bit));
    }
}

// The flags are independent and the first match wins: a selected control that is disabled reports
// Disabled, and Selected again once enabled.
ControlState Control::getState() const {
    if (!enabled_) return ControlState::Disabled;
    if (highlighted_) return ControlState::Highlighted;
    if (selected_) return ControlState::Selected;
    return ControlState::Normal;
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    needsLayout();
}

void Control::setSelected(bool on) {
    selected_ = on;
    needsLayout();
}

void Control::setHighlighted(bool on) {
    highlighted_ = on;
    needsLayout();
}

bool Control::isTouchInside(Touch* t) const {
    if (!getParent()) return false;
    // A zero scale on the control or any ancestor leaves no inverse transform to take the touch
    // into local space.
    for (const Node* n = this; n; n = n->getParent())
        if (n->getScaleX() == 0 || n->getScaleY() == 0) return false;
    Vec2 local = convertToNodeSpace(t->getLocation());
    return Rect(0, 0, content_.width, content_.height).contains(local);
}

}  // namespace engine
