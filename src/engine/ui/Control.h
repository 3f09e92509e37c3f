// The base of touchable controls: a state (normal, highlighted, disabled,
// selected), and handlers run for control events. Controls take targeted
// touches at priority 1 by default.
#pragma once

#include <functional>
#include <vector>

#include "engine/node/Layer.h"

namespace engine {

enum class ControlState : unsigned { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

enum class ControlEvent : unsigned {
    TouchDown = 1 << 0,
    DragInside = 1 << 1,
    DragOutside = 1 << 2,
    DragEnter = 1 << 3,
    DragExit = 1 << 4,
    TouchUpInside = 1 << 5,
    TouchUpOutside = 1 << 6,
    TouchCancel = 1 << 7,
    ValueChanged = 1 << 8,
};
constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return ControlEvent(unsigned(a) | unsigned(b));
}
constexpr bool any(ControlEvent set, ControlEvent e) { return (unsigned(set) & unsigned(e)) != 0; }

class Control : public Layer {
public:
    static constexpr int kDefaultTouchPriority = 1;
    using EventHandler = std::function<void(Object* sender, ControlEvent event)>;

    bool init() override;

    // The target only names the handler for removal; it is not retained.
    void addTargetWithActionForControlEvents(Object* target, EventHandler action, ControlEvent events);
    void removeTargetWithActionForControlEvents(Object* target, ControlEvent events);
    // Runs the handlers of each event in the set, in the order they were added.
    void sendActionsForControlEvents(ControlEvent events);

    // The look of the moment: disabled over highlighted over selected.
    ControlState getState() const;
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool on);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }

    void setDefaultTouchPriority(int p) { setTouchPriority(p); }
    int getDefaultTouchPriority() const { return getTouchPriority(); }
    // Whether the touch falls on the control's bounding box.
    virtual bool isTouchInside(Touch* t) const;
    // Lets go of the touch under way, with no event; the rest of it is ignored.
    virtual void cancelTracking() {}
    const char* className() const override { return "Control"; }

protected:
    // Called whenever the state changes.
    virtual void needsLayout() {}

    bool enabled_ = true, selected_ = false, highlighted_ = false;

private:
    struct Entry {
        Object* target;
        EventHandler action;
        ControlEvent events;
    };
    std::vector<Entry> handlers_;
};

}  // namespace engine
