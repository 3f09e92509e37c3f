// Eases: an action run with its progress bent by a curve. Every curve starts at
// 0 and ends exactly at 1, so a "to" action under an ease still lands on its
// target.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

enum class EaseCurve {
    In,  // t^rate
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,  // rate is the period
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// The curve's value at t; rate is the power of the rate curves and the period
// of the elastic ones, and is unused by the rest.
float easeValue(EaseCurve curve, float t, float rate);

class ActionEase : public ActionInterval {
public:
    static ActionEase* create(ActionInterval* action, EaseCurve curve, float rate = 0);
    bool init(ActionInterval* action, EaseCurve curve, float rate);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override;
    // Reversing runs the reversed action under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    Ref<ActionInterval> inner_;
    EaseCurve curve_ = EaseCurve::In;
    float rate_ = 0;
};

// One type per curve, for code that names it: EaseIn::create(action, 2).
template <EaseCurve C>
class Ease : public ActionEase {
public:
    static constexpr float kDefaultRate =
        C == EaseCurve::ElasticIn || C == EaseCurve::ElasticOut || C == EaseCurve::ElasticInOut ? 0.3f : 0.0f;
    static Ease* create(ActionInterval* action, float rate = kDefaultRate) {
        return action ? engine::create<Ease>(action, C, rate) : nullptr;
    }
    Ease* clone() const override { return create(inner_->clone(), rate_); }
};

using EaseIn = Ease<EaseCurve::In>;
using EaseOut = Ease<EaseCurve::Out>;
using EaseInOut = Ease<EaseCurve::InOut>;
using EaseBackOut = Ease<EaseCurve::BackOut>;

}  // namespace engine
