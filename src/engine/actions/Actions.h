// Every action, and short factories so that behaviour reads like a storyboard:
//
//   node->runAction(sequence(delay(2.0f), show(), moveBy(0.3f, {0, -40}), fadeOut(0.3f),
//                            call([this] { done(); })));
//
// Each factory gives an autoreleased action, like the class's own create().
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Follow.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/ProgressActions.h"

namespace engine {

inline MoveTo* moveTo(float d, Vec2 position) { return MoveTo::create(d, position); }
inline MoveBy* moveBy(float d, Vec2 delta) { return MoveBy::create(d, delta); }
inline JumpTo* jumpTo(float d, Vec2 position, float height, unsigned jumps) {
    return JumpTo::create(d, position, height, jumps);
}
inline JumpBy* jumpBy(float d, Vec2 delta, float height, unsigned jumps) {
    return JumpBy::create(d, delta, height, jumps);
}
inline BezierTo* bezierTo(float d, const BezierConfig& c) { return BezierTo::create(d, c); }
inline BezierBy* bezierBy(float d, const BezierConfig& c) { return BezierBy::create(d, c); }
inline ScaleTo* scaleTo(float d, float s) { return ScaleTo::create(d, s); }
inline ScaleTo* scaleTo(float d, float sx, float sy) { return ScaleTo::create(d, sx, sy); }
inline ScaleBy* scaleBy(float d, float s) { return ScaleBy::create(d, s); }
inline ScaleBy* scaleBy(float d, float sx, float sy) { return ScaleBy::create(d, sx, sy); }
inline RotateTo* rotateTo(float d, float degrees) { return RotateTo::create(d, degrees); }
inline RotateBy* rotateBy(float d, float degrees) { return RotateBy::create(d, degrees); }
inline FadeIn* fadeIn(float d) { return FadeIn::create(d); }
inline FadeOut* fadeOut(float d) { return FadeOut::create(d); }
inline FadeTo* fadeTo(float d, uint8_t opacity) { return FadeTo::create(d, opacity); }
inline TintTo* tintTo(float d, Color3B c) { return TintTo::create(d, c); }
inline TintTo* tintTo(float d, uint8_t r, uint8_t g, uint8_t b) { return TintTo::create(d, {r, g, b}); }
inline TintBy* tintBy(float d, int dr, int dg, int db) { return TintBy::create(d, dr, dg, db); }
inline Blink* blink(float d, unsigned times) { return Blink::create(d, times); }
inline DelayTime* delay(float d) { return DelayTime::create(d); }

inline Show* show() { return Show::create(); }
inline Hide* hide() { return Hide::create(); }
inline ToggleVisibility* toggleVisibility() { return ToggleVisibility::create(); }
inline Place* place(Vec2 position) { return Place::create(position); }
inline RemoveSelf* removeSelf() { return RemoveSelf::create(); }
inline FlipX* flipX(bool flip) { return FlipX::create(flip); }
inline FlipY* flipY(bool flip) { return FlipY::create(flip); }
inline CallFunc* call(std::function<void()> fn) { return CallFunc::create(std::move(fn)); }
inline CallFuncN* call(std::function<void(Node*)> fn) { return CallFuncN::create(std::move(fn)); }

template <class... A>
Sequence* sequence(A*... actions) {
    return Sequence::create(std::vector<FiniteTimeAction*>{actions...});
}
inline Sequence* sequence(const std::vector<FiniteTimeAction*>& actions) { return Sequence::create(actions); }
template <class... A>
Spawn* spawn(A*... actions) {
    return Spawn::create(std::vector<FiniteTimeAction*>{actions...});
}
inline Spawn* spawn(const std::vector<FiniteTimeAction*>& actions) { return Spawn::create(actions); }
inline Repeat* repeat(FiniteTimeAction* action, unsigned times) { return Repeat::create(action, times); }
inline RepeatForever* repeatForever(FiniteTimeAction* action) { return RepeatForever::create(action); }
inline Speed* speed(Action* action, float s) { return Speed::create(action, s); }

inline EaseIn* easeIn(ActionInterval* a, float rate) { return EaseIn::create(a, rate); }
inline EaseOut* easeOut(ActionInterval* a, float rate) { return EaseOut::create(a, rate); }
inline EaseInOut* easeInOut(ActionInterval* a, float rate) { return EaseInOut::create(a, rate); }
inline EaseBackOut* easeBackOut(ActionInterval* a) { return EaseBackOut::create(a); }

inline Animate* animate(Animation* animation) { return Animate::create(animation); }
inline ProgressTo* progressTo(float d, float percent) { return ProgressTo::create(d, percent); }
inline ProgressFromTo* progressFromTo(float d, float from, float to) {
    return ProgressFromTo::create(d, from, to);
}
inline Follow* follow(Node* followed, Rect boundary = {}) { return Follow::create(followed, boundary); }

}  // namespace engine
