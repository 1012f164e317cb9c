/*
 * Bends the progress of an inner action along a curve. Ease passes start and stop through to that
 * action, and its update sends the progress through apply before handing it on. The curve
 * functions are pure, so apply can be used without an Ease object. Ease keeps a reference to the
 * inner action from init until its destructor.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

namespace Scena {

namespace {

constexpr float kBackOvershoot = 1.70158f;
// The in-out overshoot is scaled so that each half pulls back as far as the one-sided curve.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// Negative for t below overshoot / (overshoot + 1). With 1.70158 that is about 0.63, and the
// lowest value is about -0.1 near t = 0.42.
float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

// Four parabolas with the same steepness that meet at the value 1. At t = 0.5 the second one
// applies: the shifted t is about -0.045, which gives about 0.016 + 0.75 = 0.766.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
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

Ease::Curve mirrored(Ease::Curve curve) {
    switch (curve) {
    case Ease::Curve::In:
        return Ease::Curve::Out;
    case Ease::Curve::Out:
        return Ease::Curve::In;
    case Ease::Curve::BackIn:
        return Ease::Curve::BackOut;
    case Ease::Curve::BackOut:
        return Ease::Curve::BackIn;
    case Ease::Curve::BounceIn:
        return Ease::Curve::BounceOut;
    case Ease::Curve::BounceOut:
        return Ease::Curve::BounceIn;
    // The in-out curves are symmetric about their middle, so they are their own mirror.
    default:
        return curve;
    }
}

} // namespace

float Ease::apply(Curve curve, float rate, float t) {
    // Progress outside 0 to 1 is cut to the ends, so an overshoot from an outer easing does not
    // get through, and pow never sees a negative base.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (curve) {
    case Curve::In:
        return std::pow(t, rate);
    case Curve::Out:
        return std::pow(t, 1.0f / rate);
    case Curve::InOut:
        // Each half is stretched to a range of 0 to 1 and scaled to half height. With rate 2, t =
        // 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 0.875.
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * std::pow(t, rate);
        }
        return 1.0f - 0.5f * std::pow(2.0f - t, rate);
    case Curve::BackIn:
        return backIn(t, kBackOvershoot);
    case Curve::BackOut:
        return 1.0f - backIn(1.0f - t, kBackOvershoot);
    case Curve::BackInOut:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * backIn(t, kBackInOutOvershoot);
        }
        return 1.0f - 0.5f * backIn(2.0f - t, kBackInOutOvershoot);
    case Curve::BounceIn:
        return 1.0f - bounceOut(1.0f - t);
    case Curve::BounceOut:
        return bounceOut(t);
    case Curve::BounceInOut:
        if (t < 0.5f) {
            return 0.5f * (1.0f - bounceOut(1.0f - 2.0f * t));
        }
        return 0.5f + 0.5f * bounceOut(2.0f * t - 1.0f);
    }
    return t;
}

Ease* Ease::create(Curve curve, ActionInterval* action, float rate) {
    return createObject<Ease>(curve, action, rate);
}

bool Ease::init(Curve curve, ActionInterval* action, float rate) {
    if (action == nullptr) {
        return false;
    }
    action->retain();
    m_action = action;
    m_curve = curve;
    m_rate = rate;
    return initWithDuration(action->getDuration());
}

Ease::~Ease() {
    if (m_action != nullptr) {
        m_action->release();
    }
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_action->startWithTarget(target);
}

void Ease::stop() {
    m_action->stop();
    ActionInterval::stop();
}

void Ease::update(float progress) {
    // The back curves leave the range 0 to 1, so the inner action has to accept progress below 0
    // and above 1.
    m_action->update(apply(m_curve, m_rate, progress));
}

Ease* Ease::clone() const {
    ActionInterval* copy = m_action->clone();
    return copy == nullptr ? nullptr : create(m_curve, copy, m_rate);
}

Ease* Ease::reverse() const {
    ActionInterval* copy = m_action->reverse();
    return copy == nullptr ? nullptr : create(mirrored(m_curve), copy, m_rate);
}

} // namespace Scena
