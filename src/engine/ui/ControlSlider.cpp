// The slider's layout and its drag.
#include "engine/ui/ControlSlider.h"

#include "engine/input/Touch.h"

namespace engine {

namespace {
// Turns a finger's place along the track into a value and shows that value as a thumb position and
// a cut of the progress picture. Touches go through valueForTouch into setValue, which clamps,
// lays out and sends ValueChanged. needsLayout does the reverse mapping, from value to place. The
// thumb wears this tint from the start of a touch until ccTouchCancelled, which a normal end also
// runs through.
constexpr Color3B kThumbPressed{150, 150, 150};
}

bool ControlSlider::init(const std::string& track, const std::string& progress, const std::string& thumb) {
    Sprite* a = Sprite::create(track);
    Sprite* b = Sprite::create(progress);
    Sprite* c = Sprite::create(thumb);
    return a && b && c && init(a, b, c);
}

bool ControlSlider::init(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!track || !progress || !thumb || !Control::init()) return false;
    track_ = track;
    progress_ = progress;
    thumb_ = thumb;
    // The uncut rectangle is kept because needsLayout writes shortened ones into the sprite;
    // measuring from those would shrink the progress further at each layout.
    progressRect_ = progress->getTextureRect();
    Size s = track->getContentSize();
    setContentSize(s);
    track_->setAnchorPoint({0.5f, 0.5f});
    track_->setPosition(s.width / 2, s.height / 2);
    // Anchored at its left edge, so the progress stays put there while its right end is cut.
    progress_->setAnchorPoint({0, 0.5f});
    progress_->setPosition(0, s.height / 2);
    thumb_->setAnchorPoint({0.5f, 0.5f});
    addChild(track_, 0);
    addChild(progress_, 1);
    addChild(thumb_, 2);
    needsLayout();
    return true;
}

void ControlSlider::setValue(float v) {
    // Sends the event even when the value stays, as a caller setting it expects.
    value_ = std::clamp(v, min_, max_);
    needsLayout();
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

// Keeps min_ <= max_, which std::clamp requires, by pushing the other bound along: 2 on a range of
// 0 to 1 makes both bounds and the value 2. No event is sent, even if the value moves.
void ControlSlider::setMinimumValue(float v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    value_ = std::clamp(value_, min_, max_);
    needsLayout();
}

void ControlSlider::setMaximumValue(float v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    value_ = std::clamp(value_, min_, max_);
    needsLayout();
}

void ControlSlider::setEnabled(bool on) {
    Control::setEnabled(on);
    if (thumb_) thumb_->setOpacity(on ? 255 : 128);
}

void ControlSlider::needsLayout() {
    // init sets thumb_ last of the three sprites, so this one test covers them all.
    if (!thumb_) return;
    const float w = getContentSize().width, h = getContentSize().height;
    // An empty range counts as 0 to avoid dividing by zero. Value 15 in 10 to 20 gives 0.5: the
    // thumb sits at 100 on a track 200 wide.
    const float p = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    thumb_->setPosition(p * w, h / 2);
    Rect r = progressRect_;
    r.size.width = progressRect_.size.width * p;
    progress_->setTextureRect(r);
}

bool ControlSlider::isTouchInside(Touch* t) const {
    if (Control::isTouchInside(t)) return true;
    // The thumb reaches past the track's ends.
    Vec2 local = convertToNodeSpace(t->getLocation());
    return thumb_ && thumb_->getBoundingBox().contains(local);
}

float ControlSlider::valueForTouch(Touch* t) const {
    const float w = getContentSize().width;
    if (w <= 0) return min_;
    // A finger past either end holds that end's value. With width 200 and a range of 10 to 20, x =
    // 50 gives 12.5 and x = 260 gives 20.
    float x = std::clamp(convertToNodeSpace(t->getLocation()).x, 0.0f, w);
    return min_ + (x / w) * (max_ - min_);
}

bool ControlSlider::ccTouchBegan(Touch* t) {
    if (!enabled_ || !isVisibleOnStage() || !isTouchInside(t)) return false;
    tracking_ = true;
    setSelected(true);
    thumb_->setColor(kThumbPressed);
    // The value jumps to the finger at once, before any move.
    setValue(valueForTouch(t));
    return true;
}

void ControlSlider::ccTouchMoved(Touch* t) {
    if (tracking_) setValue(valueForTouch(t));
}

void ControlSlider::ccTouchEnded(Touch* t) {
    if (!tracking_) return;
    setValue(valueForTouch(t));
    // Only the shared clean-up; the value stays where the finger left it, as it does on a real
    // cancel.
    ccTouchCancelled(t);
}

void ControlSlider::ccTouchCancelled(Touch* t) {
    (void)t;
    tracking_ = false;
    setSelected(false);
    thumb_->setColor(colors::White);
}

}  // namespace engine
