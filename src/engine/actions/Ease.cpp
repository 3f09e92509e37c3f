// The easing curves and the action that applies them.
#include "engine/actions/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t, float period) {
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

float elasticIn(float t, float period) {
    const float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}

EaseCurve mirrored(EaseCurve c) {
    switch (c) {
        case EaseCurve::SineIn:
            return EaseCurve::SineOut;
        case EaseCurve::SineOut:
            return EaseCurve::SineIn;
        case EaseCurve::ExponentialIn:
            return EaseCurve::ExponentialOut;
        case EaseCurve::ExponentialOut:
            return EaseCurve::ExponentialIn;
        case EaseCurve::BackIn:
            return EaseCurve::BackOut;
        case EaseCurve::BackOut:
            return EaseCurve::BackIn;
        case EaseCurve::ElasticIn:
            return EaseCurve::ElasticOut;
        case EaseCurve::ElasticOut:
            return EaseCurve::ElasticIn;
        case EaseCurve::BounceIn:
            return EaseCurve::BounceOut;
        case EaseCurve::BounceOut:
            return EaseCurve::BounceIn;
        default:
            return c;
    }
}

}  // namespace

float easeValue(EaseCurve curve, float t, float rate) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case EaseCurve::In:
            return std::pow(t, rate);
        case EaseCurve::Out:
            return std::pow(t, 1 / rate);
        case EaseCurve::InOut: {
            const float u = t * 2;
            return u < 1 ? 0.5f * std::pow(u, rate) : 1 - 0.5f * std::pow(2 - u, rate);
        }
        case EaseCurve::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case EaseCurve::SineOut:
            return std::sin(t * kPi / 2);
        case EaseCurve::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case EaseCurve::ExponentialIn:
            return std::pow(2.0f, 10 * (t - 1));
        case EaseCurve::ExponentialOut:
            return 1 - std::pow(2.0f, -10 * t);
        case EaseCurve::ExponentialInOut: {
            const float u = t * 2;
            return u < 1 ? 0.5f * std::pow(2.0f, 10 * (u - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (u - 1)));
        }
        case EaseCurve::BackIn:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case EaseCurve::BackOut: {
            const float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case EaseCurve::BackInOut: {
            const float s = kBackOvershoot * 1.525f;
            float u = t * 2;
            if (u < 1) return u * u * ((s + 1) * u - s) / 2;
            u -= 2;
            return u * u * ((s + 1) * u + s) / 2 + 1;
        }
        case EaseCurve::ElasticIn:
            return elasticIn(t, rate);
        case EaseCurve::ElasticOut:
            return elasticOut(t, rate);
        case EaseCurve::ElasticInOut: {
            // The in-out curve uses one and a half times the period on each half.
            const float p = rate * 1.5f;
            const float u = t * 2 - 1;
            const float wave = std::sin((u - p / 4) * 2 * kPi / p);
            return u < 0 ? -0.5f * std::pow(2.0f, 10 * u) * wave : std::pow(2.0f, -10 * u) * wave * 0.5f + 1;
        }
        case EaseCurve::BounceIn:
            return 1 - bounceOut(1 - t);
        case EaseCurve::BounceOut:
            return bounceOut(t);
        case EaseCurve::BounceInOut:
            return t < 0.5f ? (1 - bounceOut(1 - t * 2)) * 0.5f : bounceOut(t * 2 - 1) * 0.5f + 0.5f;
    }
    return t;
}

ActionEase* ActionEase::create(ActionInterval* action, EaseCurve curve, float rate) {
    return action ? engine::create<ActionEase>(action, curve, rate) : nullptr;
}

bool ActionEase::init(ActionInterval* action, EaseCurve curve, float rate) {
    inner_ = action;
    curve_ = curve;
    rate_ = rate;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(easeValue(curve_, t, rate_)); }

ActionEase* ActionEase::clone() const { return create(inner_->clone(), curve_, rate_); }

ActionEase* ActionEase::reverse() const {
    ActionInterval* r = inner_->reverse();
    if (!r) return nullptr;
    const bool rated = curve_ == EaseCurve::In || curve_ == EaseCurve::Out;
    return create(r, mirrored(curve_), rated ? 1 / rate_ : rate_);
}

}  // namespace engine
