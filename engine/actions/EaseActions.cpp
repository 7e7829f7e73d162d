#include "engine/actions/EaseActions.h"

#include "engine/actions/CompositeActions.h"

namespace engine {
namespace ease {
namespace {
// How far the back curves overshoot: about 10 % of the way.
constexpr float kBack = 1.70158f;
// The in-out curve overshoots as far on each half as the one-sided ones do overall.
constexpr float kBackInOut = kBack * 1.525f;
} // namespace

float backIn(float t) { return t * t * ((kBack + 1) * t - kBack); }

float backOut(float t)
{
    float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}

float backInOut(float t)
{
    float u = t * 2;
    if (u < 1)
        return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
    u -= 2;
    return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
}

// Four falls of a ball, each rebound a quarter as high as the fall before.
float bounceOut(float t)
{
    constexpr float k = 7.5625f, w = 2.75f;
    if (t < 1 / w)
        return k * t * t;
    if (t < 2 / w) {
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}

float bounceIn(float t) { return 1 - bounceOut(1 - t); }

float bounceInOut(float t) { return t < 0.5f ? bounceIn(t * 2) * 0.5f : bounceOut(t * 2 - 1) * 0.5f + 0.5f; }

} // namespace ease

EaseAction::EaseAction(Handle<FiniteAction> inner, Curve curve)
    : FiniteAction(inner ? inner->duration() : 0), inner_(inner ? copyOf(inner) : nullptr), curve_(curve)
{
}

Handle<Action> EaseAction::clone() const { return make<EaseAction>(inner_, curve_); }

void EaseAction::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    if (inner_)
        inner_->startWithTarget(target);
}

void EaseAction::update(float t)
{
    if (!inner_)
        return;
    // The ends are exact, whatever the curve's rounding.
    inner_->update(t <= 0 ? 0.0f : t >= 1 ? 1.0f : curve_(t));
}

void EaseAction::stop()
{
    if (inner_)
        inner_->stop();
    FiniteAction::stop();
}

} // namespace engine
