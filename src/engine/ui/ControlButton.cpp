// The push button: per-state backgrounds and titles, layout, and the touch
// sequence that sends its events.
#include "engine/ui/ControlButton.h"

#include "engine/input/Touch.h"
#include "engine/text/Label.h"

namespace engine {

// Maps a state to its index in the per-state arrays, with normal at 0 as the slot the others fall
// back to. The init variants shown here all end in initWithLabelAndBackgroundSprite, which adopts
// the children and runs the first layout. needsLayout then reads the current state, picks title,
// colour and background for it, and sizes the button around them. The touch handlers drive the
// highlight and send the events; pushed_ tells them whether a press is still under way, and it has
// to change before setHighlighted is called, which reads it for the zoom.
int ControlButton::slot(ControlState s) {
    switch (s) {
        case ControlState::Highlighted:
            return 1;
        case ControlState::Disabled:
            return 2;
        case ControlState::Selected:
            return 3;
        default:
            return 0;
    }
}

bool ControlButton::init() { return initWithLabelAndBackgroundSprite(nullptr, nullptr); }

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    if (!Control::init()) return false;
    // Holds layout back while the parts are put in, since setBackgroundSpriteForState asks for one
    // itself. A single layout runs at the end, when label and background are both in place.
    layingOut_ = true;
    if (label) {
        label_ = label;
        addChild(label_, 1);
        label_->setAnchorPoint({0.5f, 0.5f});
        // The label's own colour and text seed slot 0. Without this the first layout would
        // overwrite them with white and an empty string.
        titleColors_[0] = label_->getColor();
        hasTitleColor_[0] = true;
        if (auto* text = dynamic_cast<LabelProtocol*>(label_)) {
            titles_[0] = text->getString();
            hasTitle_[0] = true;
        }
    }
    if (background) setBackgroundSpriteForState(background, ControlState::Normal);
    layingOut_ = false;
    needsLayout();
    return true;
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                        float fontSize) {
    Label* label = Label::create(title, fontName, fontSize);
    // A label that could not be made fails the whole init instead of giving a button without a
    // title.
    return label && initWithLabelAndBackgroundSprite(label, nullptr);
}

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* background) {
    return initWithLabelAndBackgroundSprite(nullptr, background);
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* background, ControlState state) {
    // A reference into the array, so the assignment further down changes the slot itself.
    Scale9Sprite*& s = backgrounds_[slot(state)];
    // Setting the same sprite again must stop here, or it would be removed with cleanup and then
    // added back.
    if (s == background) return;
    if (s) {
        // current_ must not go on pointing at a removed child; the next layout chooses it anew.
        if (current_ == s) current_ = nullptr;
        removeChild(s, true);
    }
    s = background;
    if (s) {
        addChild(s, 0);
        s->setAnchorPoint({0.5f, 0.5f});
        // setOpacity and setColor reach only the backgrounds present when they are called, so a
        // new one takes over the button's values here.
        s->setOpacity(getOpacity());
        s->setColor(getColor());
        if (!adjustBackground_) s->setPreferredSize(preferred_);
    }
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    Scale9Sprite* s = backgrounds_[slot(state)];
    // Still null when the normal state has no background either, so callers have to check.
    return s ? s : backgrounds_[0];
}

std::string ControlButton::getTitleForState(ControlState state) const {
    int i = slot(state);
    return hasTitle_[i] ? titles_[i] : titles_[0];
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
    int i = slot(state);
    return hasTitleColor_[i] ? titleColors_[i] : titleColors_[0];
}

void ControlButton::setPreferredSize(Size s) {
    preferred_ = s;
    // Only when neither side is positive does the background follow the title. {200, 0} counts as
    // a set size, whose missing height needsLayout takes from the label.
    adjustBackground_ = s.width <= 0 && s.height <= 0;
    if (!adjustBackground_)
        for (Scale9Sprite* b : backgrounds_)
            if (b) b->setPreferredSize(s);
    needsLayout();
}

std::string ControlButton::getNormalPictureName() const {
    return backgrounds_[0] ? backgrounds_[0]->pictureName() : std::string();
}

void ControlButton::inspect(NodeInfo& info) const {
    info.picture = getNormalPictureName();
    info.enabled = enabled_;
    if (auto* text = dynamic_cast<const LabelProtocol*>(label_)) info.text = text->getString();
    info.colored = true;
}

void ControlButton::needsLayout() {
    if (layingOut_) return;
    layingOut_ = true;
    const ControlState state = getState();
    // Text goes in before the label is measured below, because a title for another state may have
    // another size.
    if (label_) {
        if (auto* text = dynamic_cast<LabelProtocol*>(label_)) text->setString(getTitleForState(state));
        label_->setColor(getTitleColorForState(state));
    }
    current_ = getBackgroundSpriteForState(state);
    for (Scale9Sprite* b : backgrounds_)
        if (b) b->setVisible(b == current_);

    Size labelSize = label_ ? label_->getContentSize() : Size{};
    Size bgSize;
    if (current_) {
        // The title plus a margin on both sides: an 80 by 30 label with margins 24 and 12 asks for
        // 128 by 54. Without a label the background keeps the size it has.
        if (adjustBackground_) {
            if (label_)
                current_->setPreferredSize({labelSize.width + 2 * marginH_, labelSize.height + 2 * marginV_});
        } else {
            // A side that was left at zero comes from the label, without margins: {200, 0} with an
            // 80 by 30 label gives 200 by 30.
            Size want = preferred_;
            if (want.width <= 0) want.width = labelSize.width;
            if (want.height <= 0) want.height = labelSize.height;
            current_->setPreferredSize(want);
        }
        bgSize = current_->getContentSize();
    }
    // The larger of the two on each axis, so a title wider than its background still lies within
    // the button. Both are then centred in it.
    Size size{std::max(bgSize.width, labelSize.width), std::max(bgSize.height, labelSize.height)};
    Node::setContentSize(size);
    if (label_) label_->setPosition(size.width / 2, size.height / 2);
    if (current_) current_->setPosition(size.width / 2, size.height / 2);
    layingOut_ = false;
}

void ControlButton::setHighlighted(bool on) {
    Control::setHighlighted(on);
    if (zoomOnTouchDown_) setScale(on && enabled_ && pushed_ ? kZoom : 1.0f);
}

void ControlButton::cancelTracking() {
    // With pushed_ cleared, the later end or cancel of this touch returns early and sends nothing.
    if (!pushed_) return;
    pushed_ = false;
    setHighlighted(false);
}

bool ControlButton::ccTouchBegan(Touch* t) {
    if (!enabled_ || !isVisibleOnStage() || !isTouchInside(t)) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::ccTouchMoved(Touch* t) {
    if (!enabled_ || !pushed_ || selected_) {
        if (highlighted_) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(t);
    // highlighted_ doubles as the memory of whether the finger was inside at the last move.
    // Leaving, staying out and coming back therefore send DragExit, DragOutside and DragEnter in
    // turn.
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForControlEvents(ControlEvent::DragEnter);
    } else if (inside) {
        sendActionsForControlEvents(ControlEvent::DragInside);
    } else if (highlighted_) {
        setHighlighted(false);
        sendActionsForControlEvents(ControlEvent::DragExit);
    } else {
        sendActionsForControlEvents(ControlEvent::DragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* t) {
    // A touch let go of (a scroll view took it over) ends quietly.
    if (!pushed_) return;
    pushed_ = false;
    setHighlighted(false);
    // Tested after the highlight is off, so with zoom on the button is back at scale 1. One 100
    // wide is 110 wide while pressed, and a release on the extra edge counts as outside.
    sendActionsForControlEvents(isTouchInside(t) ? ControlEvent::TouchUpInside
                                                 : ControlEvent::TouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch* t) {
    (void)t;
    if (!pushed_) return;
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

void ControlButton::setOpacity(uint8_t o) {
    Control::setOpacity(o);
    for (Scale9Sprite* b : backgrounds_)
        if (b) b->setOpacity(o);
    if (label_) label_->setOpacity(o);
}

// The label is left out, unlike in setOpacity: its colour belongs to the per-state title colours,
// which needsLayout applies.
void ControlButton::setColor(Color3B c) {
    Control::setColor(c);
    for (Scale9Sprite* b : backgrounds_)
        if (b) b->setColor(c);
}

}  // namespace engine
