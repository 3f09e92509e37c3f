// The five pen-kind buttons of the pens menu, whose pictures show each pen in
// its current colour. The selected kind's button is disabled, which is its
// selected look.
#pragma once

#include "doodle/QMControlButtons.h"
#include "doodle/Selector.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"

namespace ZembraDraw {

class DrawPenTypeSegmentedControl : public engine::Node {
public:
    static DrawPenTypeSegmentedControl* create() { return engine::create<DrawPenTypeSegmentedControl>(); }
    bool init() override;

    virtual int getSelectedIndex() const { return selectedIndex_; }
    virtual void setSelectedIndex(int index);
    virtual engine::Object* getListener() const { return listener_; }
    virtual void setListener(engine::Object* l) { listener_ = l; }
    virtual SEL_Sender getValueChangedSelector() const { return valueChanged_; }
    virtual void setValueChangedSelector(SEL_Sender s) { valueChanged_ = s; }
    // The button of a pen kind, 0 to 4.
    QMPlusControlButton* button(int type) const { return type >= 0 && type < 5 ? buttons_[type] : nullptr; }

    void setNormalPenColor(engine::Color3B c);
    void setLightPenColor(engine::Color3B c);
    void setDoubleColorPenColor(engine::Color3B outside, engine::Color3B inside);
    void setChalkPenColor(engine::Color3B c);

    void segButtonPressedCallback(engine::Object* sender);
    const char* className() const override { return "DrawPenTypeSegmentedControl"; }

private:
    // The tinted layers of one pen kind on the normal and the selected background.
    struct Tinted {
        std::vector<engine::Sprite*> color, outside, inside;
    };

    int selectedIndex_ = -1;
    engine::Object* listener_ = nullptr;
    SEL_Sender valueChanged_ = nullptr;
    QMPlusControlButton* buttons_[5] = {};  // children
    Tinted tinted_[5];
};

}  // namespace ZembraDraw
