// The three background-kind buttons.
#include "doodle/DrawBgTypeSegmentedControl.h"

#include "doodle/Layout.h"

using namespace engine;

namespace ZembraDraw {
namespace {

// Gives a button its two looks. secondState is Disabled for the two kinds, whose selected look is
// the disabled one, and Highlighted for the album button, which never stays selected. The icon is
// smaller in the normal look, 0.8 against 1.0.
void dress(ControlButton* b, const char* normal, const char* second, ControlState secondState,
           const char* icon, float x, float y) {
    Scale9Sprite* n = frameBackground(normal);
    Scale9Sprite* s = frameBackground(second);
    addIcon(n, icon, 0.8f);
    addIcon(s, icon, 1.0f);
    if (n) {
        b->setBackgroundSpriteForState(n, ControlState::Normal);
        b->setPreferredSize(n->getOriginalSize());
    }
    if (s) b->setBackgroundSpriteForState(s, secondState);
    // Anchored at the middle of the left edge, so x is where the button begins and y is its centre
    // line.
    b->setAnchorPoint({0, 0.5f});
    b->setZoomOnTouchDown(false);
    b->setPosition(x, y);
}

}  // namespace

bool DrawBgTypeSegmentedControl::init() {
    if (!Node::init()) return false;
    setContentSize({dp(266, 532), dp(54, 108)});
    const float y = getContentSize().height / 2;
    auto press = [this](Object* sender, ControlEvent) { segButtonPressedCallback(sender); };

    pureColor_ = QMPlusControlButton::create();
    dress(pureColor_, "draw_ui2z.png", "draw_ui2zd.png", ControlState::Disabled, "draw_xzic1.png", 0, y);
    pureColor_->addTargetWithActionForControlEvents(this, press, ControlEvent::TouchDown);
    addChild(pureColor_);

    image_ = QMPlusControlButton::create();
    dress(image_, "draw_ui2zj.png", "draw_ui2zjd.png", ControlState::Disabled, "draw_xzic2.png", dp(89, 178),
          y);
    image_->addTargetWithActionForControlEvents(this, press, ControlEvent::TouchDown);
    addChild(image_);

    albumButton_ = QMMenuControlButton::create();
    dress(albumButton_, "draw_ui2y.png", "draw_ui2yd.png", ControlState::Highlighted, "draw_xzic3.png",
          dp(177, 353), y);
    // Unlike the other two, which act on touch-down, this one waits for the finger to lift inside
    // the button.
    albumButton_->addTargetWithActionForControlEvents(this, press, ControlEvent::TouchUpInside);
    addChild(albumButton_);

    // The index must differ from PureColor here, or setSelectedIndex would return early and leave
    // the first button enabled.
    selectedIndex_ = -1;
    setSelectedIndex(PureColor);
    return true;
}

// Changes the look without telling the listener; only a press reports. Going from 0 to 1 enables
// the colour button and disables the picture button. An index other than 0 or 1 is stored and
// leaves both enabled.
void DrawBgTypeSegmentedControl::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    // The order must follow the enum, PureColor = 0 and Image = 1.
    QMPlusControlButton* buttons[] = {pureColor_, image_};
    if (selectedIndex_ >= 0 && selectedIndex_ < 2) buttons[selectedIndex_]->setEnabled(true);
    selectedIndex_ = index;
    if (index >= 0 && index < 2) buttons[index]->setEnabled(false);
}

void DrawBgTypeSegmentedControl::segButtonPressedCallback(Object* sender) {
    if (sender == pureColor_ || sender == image_) {
        // The selection is updated before the report, so a listener that asks for the index gets
        // the new one.
        setSelectedIndex(sender == pureColor_ ? PureColor : Image);
        reportValueChanged(this);
    } else if (sender == albumButton_) {
        callListener(sysAlbum_, this);
    }
}

}  // namespace ZembraDraw
