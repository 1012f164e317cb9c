#pragma once

namespace Scena {
class FiniteTimeAction;
}

// Prepared actions that a factory builds once per element and hands to the element's visual
// mediator, which runs copies of them. The record itself never retains: the mediator keeping
// a copy calls `retain()` once when it takes it and `release()` once when it is destroyed.
// Any action may be null.
struct MapElementAnimations {
    Scena::FiniteTimeAction* showAnim = nullptr;
    Scena::FiniteTimeAction* hideAnim = nullptr;
    // Left empty by the standard set.
    Scena::FiniteTimeAction* thirdAnim = nullptr;

    MapElementAnimations() = default;
    MapElementAnimations(const MapElementAnimations&) = default;
    MapElementAnimations& operator=(const MapElementAnimations&) = default;
    virtual ~MapElementAnimations() = default;

    virtual void retain() const;
    virtual void release() const;
};

// A trap's set: besides the three element actions, one prepared action per trap state
// (starting, active, exiting, idle for interval traps; the last two serve other traps).
struct TrapAnimations final : MapElementAnimations {
    Scena::FiniteTimeAction* stateAnim0 = nullptr;
    Scena::FiniteTimeAction* stateAnim1 = nullptr;
    Scena::FiniteTimeAction* stateAnim2 = nullptr;
    Scena::FiniteTimeAction* stateAnim3 = nullptr;
    Scena::FiniteTimeAction* stateAnim4 = nullptr;
    Scena::FiniteTimeAction* stateAnim5 = nullptr;

    void retain() const override;
    void release() const override;
};

// The standard element set: show = show, then grow to 0.4 while fading in over 0.3 s; hide =
// shrink to 0.08 while fading out over 0.3 s, then hide. Not retained yet.
MapElementAnimations CreateShowHideAnim();
