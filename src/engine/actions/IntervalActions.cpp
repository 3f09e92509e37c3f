// Property actions over a duration.
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/node/Node.h"

namespace engine {
namespace {

// Progress is not clamped, so a t above 1 goes past b: from 0 to 10, t = 1.2 gives 12.
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// The Bernstein form of a cubic curve on one axis; a and d are the ends, b and c the control
// values. The four weights sum to 1. For 0, 0, 10, 10 at t = 0.5 the result is 3.75 + 1.25 = 5.
float cubic(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

// The point of a curve from the origin at progress t (0 to 1).
Vec2 curveAt(const BezierConfig& c, float t) {
    if (t == 1) return c.endPosition;
    return {cubic(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
            cubic(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)};
}

// One step of a "By" action on the position: whatever moved the node since the
// last step moves the path along with it.
void moveAlong(Node* node, Vec2& start, Vec2& previous, Vec2 offset) {
    // The start must be shifted before previous is overwritten, as the difference between the two
    // positions is the outside movement. For a move by 100 from 0, the half-way step writes 50; if
    // something then pushes the node to 60, start becomes 10 and the last step writes 110.
    start += node->getPosition() - previous;
    previous = start + offset;
    node->setPosition(previous);
}

}  // namespace

// --- move ----------------------------------------------------------------------

MoveBy* MoveBy::create(float d, Vec2 delta) { return engine::create<MoveBy>(d, delta); }

bool MoveBy::init(float d, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(d);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin at the present position, so the first step finds no outside movement to account
    // for.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) moveAlong(target_, start_, previous_, t == 1 ? delta_ : delta_ * t);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float d, Vec2 position) { return engine::create<MoveTo>(d, position); }

bool MoveTo::init(float d, Vec2 position) {
    end_ = position;
    return initWithDuration(d);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read when the action starts and not when it is created, so the path begins wherever the node
    // is by then.
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // Writes an absolute position, so an outside change made during the run is overwritten at the
    // next step. The end value is used directly at t == 1 because the interpolation can round to
    // something slightly different.
    if (target_) target_->setPosition(t == 1 ? end_ : lerp(start_, end_, t));
}

// Copies the destination but not start_, which the clone reads from its own target when it starts.
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

// --- jump ----------------------------------------------------------------------

JumpBy* JumpBy::create(float d, Vec2 delta, float height, unsigned jumps) {
    return engine::create<JumpBy>(d, delta, height, jumps);
}

bool JumpBy::init(float d, Vec2 delta, float height, unsigned jumps) {
    delta_ = delta;
    height_ = height;
    // Zero jumps would keep the fraction in offsetAt at 0 and so remove the arc altogether.
    jumps_ = std::max(jumps, 1u);
    return initWithDuration(d);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

Vec2 JumpBy::offsetAt(float t) const {
    if (t == 1) return delta_;
    // The fraction is the progress within the current hop. The parabola 4f(1 - f) is 0 at both
    // ends of the hop and 1 in its middle. With two jumps of height 80, t = 0.125 gives f = 0.25
    // and a lift of 60, and t = 0.25 gives f = 0.5 and the full 80.
    const float frac = std::fmod(t * float(jumps_), 1.0f);
    const float lift = height_ * 4 * frac * (1 - frac);
    return {delta_.x * t, delta_.y * t + lift};
}

void JumpBy::update(float t) {
    if (target_) moveAlong(target_, start_, previous_, offsetAt(t));
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
// Only the travel is negated; the height keeps its sign, so the hops still go the same way up.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float d, Vec2 position, float height, unsigned jumps) {
    return engine::create<JumpTo>(d, position, height, jumps);
}

bool JumpTo::init(float d, Vec2 position, float height, unsigned jumps) {
    end_ = position;
    // The travel is unknown until there is a node to measure from, so a zero delta is stored until
    // startWithTarget replaces it.
    return JumpBy::init(d, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Depends on the base call having just recorded start_. It is worked out afresh at each start,
    // so a second run from another place still lands on end_.
    delta_ = end_ - start_;
}

void JumpTo::update(float t) {
    // Uses the hop offsets of JumpBy but not its moveAlong, so outside movement is overwritten and
    // not carried along.
    if (target_) target_->setPosition(t == 1 ? end_ : start_ + offsetAt(t));
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

// --- bezier ------------------------------------------------------------------------

BezierBy* BezierBy::create(float d, const BezierConfig& c) { return engine::create<BezierBy>(d, c); }

bool BezierBy::init(float d, const BezierConfig& c) {
    config_ = c;
    return initWithDuration(d);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (target_) moveAlong(target_, start_, previous_, curveAt(config_, t));
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, from the end to the start.
    const BezierConfig& c = config_;
    // Swaps the control points and measures all points from the old end. On one axis, controls 10
    // and 40 with end 100 become -60 and -90 with end -100.
    return create(duration_,
                  {c.controlPoint2 - c.endPosition, c.controlPoint1 - c.endPosition, -c.endPosition});
}

BezierTo* BezierTo::create(float d, const BezierConfig& c) { return engine::create<BezierTo>(d, c); }

bool BezierTo::init(float d, const BezierConfig& c) {
    absolute_ = c;
    // The base receives the absolute points for now; config_ holds usable offsets only after
    // startWithTarget.
    return BezierBy::init(d, c);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // curveAt assumes a curve that begins at the origin, so the points are made relative to
    // start_, which the base call has just set. The absolute points stay untouched for later
    // starts and for clone.
    config_ = {absolute_.controlPoint1 - start_, absolute_.controlPoint2 - start_,
               absolute_.endPosition - start_};
}

void BezierTo::update(float t) {
    if (target_) target_->setPosition(t == 1 ? absolute_.endPosition : start_ + curveAt(config_, t));
}

// Must pass absolute_ and not config_, since config_ is relative to where this action last
// started.
BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

// --- scale ---------------------------------------------------------------------

ScaleTo* ScaleTo::create(float d, float sx, float sy) { return engine::create<ScaleTo>(d, sx, sy); }

bool ScaleTo::init(float d, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(d);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    if (t == 1) {
        // The final scales are written as given, free of rounding from the interpolation.
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::create(float d, float sx, float sy) { return engine::create<ScaleBy>(d, sx, sy); }

bool ScaleBy::init(float d, float sx, float sy) {
    factorX_ = sx;
    factorY_ = sy;
    return initWithDuration(d);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = previousX_ = target->getScaleX();
    startY_ = previousY_ = target->getScaleY();
    // Turns the factor into a fixed increment based on the scale at the start: scale 2 with factor
    // 1.5 adds 1. Two overlapping actions that both double a scale of 1 therefore add 1 each and
    // end at 3, not 4.
    deltaX_ = startX_ * factorX_ - startX_;
    deltaY_ = startY_ * factorY_ - startY_;
}

void ScaleBy::update(float t) {
    if (!target_) return;
    // The same bookkeeping as moveAlong, kept per axis: a change since the last write shifts the
    // base before the new value is computed.
    startX_ += target_->getScaleX() - previousX_;
    startY_ += target_->getScaleY() - previousY_;
    previousX_ = startX_ + (t == 1 ? deltaX_ : deltaX_ * t);
    previousY_ = startY_ + (t == 1 ? deltaY_ : deltaY_ * t);
    target_->setScaleX(previousX_);
    target_->setScaleY(previousY_);
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }
// The inverse of a multiplication is the reciprocal, so a factor of 2 is undone by 0.5.
ScaleBy* ScaleBy::reverse() const { return create(duration_, 1 / factorX_, 1 / factorY_); }

// --- rotate ------------------------------------------------------------------------

RotateTo* RotateTo::create(float d, float degrees) { return engine::create<RotateTo>(d, degrees); }

bool RotateTo::init(float d, float degrees) {
    end_ = degrees;
    return initWithDuration(d);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign, so 450 becomes 90 and -450 becomes -90. Only the start is reduced:
    // going from 350 to 10 turns back through 340 degrees.
    start_ = std::fmod(target->getRotation(), 360.0f);
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(t == 1 ? end_ : start_ + (end_ - start_) * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

RotateBy* RotateBy::create(float d, float degrees) { return engine::create<RotateBy>(d, degrees); }

bool RotateBy::init(float d, float degrees) {
    angle_ = degrees;
    return initWithDuration(d);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The angle is not reduced here as it is in RotateTo: update compares it with the node's real
    // rotation, and a dropped full turn would look like an outside change.
    start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    start_ += target_->getRotation() - previous_;
    previous_ = start_ + (t == 1 ? angle_ : angle_ * t);
    target_->setRotation(previous_);
}

RotateBy* RotateBy::clone() const { return create(duration_, angle_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -angle_); }

// --- fade ------------------------------------------------------------------------

FadeTo* FadeTo::create(float d, uint8_t opacity) { return engine::create<FadeTo>(d, opacity); }

bool FadeTo::init(float d, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(d);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // The cast below drops fractions, so the exact end value is written separately.
    if (t == 1) return target_->setOpacity(end_);
    const float v = float(start_) + (float(end_) - float(start_)) * t;
    // Clamped before the cast, because converting a float outside the range of uint8_t is
    // undefined; a progress outside 0 to 1 can produce such a value.
    target_->setOpacity(uint8_t(std::clamp(v, 0.0f, 255.0f)));
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

// FadeIn has no init of its own; the 255 goes to the one inherited from FadeTo as the end opacity.
FadeIn* FadeIn::create(float d) { return engine::create<FadeIn>(d, uint8_t(255)); }

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Must follow the base call, which sets start_ to the node's present opacity.
    start_ = 0;
}

// Overridden so that the copy stays a FadeIn; the inherited clone would give a plain FadeTo that
// starts from the present opacity.
FadeIn* FadeIn::clone() const { return create(duration_); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float d) { return engine::create<FadeOut>(d, uint8_t(0)); }

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // As in FadeIn, this replaces the opacity that the base call has just read.
    start_ = 255;
}

FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// --- tint ------------------------------------------------------------------------

TintTo* TintTo::create(float d, Color3B color) { return engine::create<TintTo>(d, color); }

bool TintTo::init(float d, Color3B color) {
    end_ = color;
    return initWithDuration(d);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    if (t == 1) return target_->setColor(end_);
    // Fractions are dropped in each channel: from 255 to 100 at t = 0.5 gives 177.
    auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(float(a) + (float(b) - float(a)) * t); };
    target_->setColor({mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b)});
}

TintTo* TintTo::clone() const { return create(duration_, end_); }

TintBy* TintBy::create(float d, int dr, int dg, int db) { return engine::create<TintBy>(d, dr, dg, db); }

bool TintBy::init(float d, int dr, int dg, int db) {
    delta_[0] = dr;
    delta_[1] = dg;
    delta_[2] = db;
    return initWithDuration(d);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B c = target->getColor();
    // Channels are kept as int, since the increments may be negative and the sums may leave the
    // range 0 to 255.
    start_[0] = previous_[0] = c.r;
    start_[1] = previous_[1] = c.g;
    start_[2] = previous_[2] = c.b;
}

void TintBy::update(float t) {
    if (!target_) return;
    const Color3B c = target_->getColor();
    const int now[3] = {c.r, c.g, c.b};
    uint8_t out[3];
    for (int i = 0; i < 3; ++i) {
        // Takes in outside colour changes since the last step, separately for each channel.
        start_[i] += now[i] - previous_[i];
        const int v = t == 1 ? start_[i] + delta_[i] : start_[i] + int(float(delta_[i]) * t);
        out[i] = uint8_t(std::clamp(v, 0, 255));
        // Remembers the clamped value that the node really gets. With start 200 and delta 100, t =
        // 0.8 gives 280, stored as 255; storing 280 would make the next step see a false outside
        // change of -25.
        previous_[i] = out[i];
    }
    target_->setColor({out[0], out[1], out[2]});
}

TintBy* TintBy::clone() const { return create(duration_, delta_[0], delta_[1], delta_[2]); }
TintBy* TintBy::reverse() const { return create(duration_, -delta_[0], -delta_[1], -delta_[2]); }

// --- blink and delay ------------------------------------------------------------------

Blink* Blink::create(float d, unsigned times) { return engine::create<Blink>(d, times); }

bool Blink::init(float d, unsigned times) {
    // update divides by this count, so it must not be zero.
    times_ = std::max(times, 1u);
    return initWithDuration(d);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    const float slice = 1.0f / float(times_);
    // The node is hidden in the first half of each slice and shown in the second. With two blinks
    // a slice is 0.5: hidden up to t = 0.25, then visible until 0.5. At t = 1 the remainder is 0,
    // so the node is left hidden until stop restores it.
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Restores the visibility ahead of the base stop, so it does not matter whether that call
    // clears target_.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return create(duration_, times_); }

DelayTime* DelayTime::create(float d) { return engine::create<DelayTime>(d); }
DelayTime* DelayTime::clone() const { return create(duration_); }

}  // namespace engine
