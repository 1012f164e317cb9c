#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/states/ElevatorPadState.h"

namespace Zaro {

class ElevatorPadElement;

// The level exit by lift: a unit that steps on the pad is taken out by the pad's effect. After
// a use the lift shows as landed for about 1 s, then as departed, and the pad takes a new unit
// about 2 s after the use.
class ElevatorPad : public UpdatableInteractiveMapElement {
public:
    static constexpr float kLandedSeconds = 1.0f;
    static constexpr float kReuseSeconds = 2.0f;

    ElevatorPad(ElevatorPadElement* record, std::unique_ptr<Effect> effect);

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    // Usable again, enabled as the record says; landed and user stay.
    void Reset() override;
    InteractiveMapElementState* GetState() override { return &m_state; }
    // Elevator-pad state records only.
    void SetState(InteractiveMapElementState* state) override;
    void Update(float seconds) override;

    // The lift's two positions, as the presentation shows them.
    void Land() { m_state.landed = 1; }
    void Depart() { m_state.landed = 0; }
    bool IsLanded() const { return m_state.landed != 0; }
    bool IsUsed() const { return m_used; }
    ElevatorPadState& GetElevatorPadState() { return m_state; }
    ElevatorPadElement* GetElevatorPadElement() const { return m_record; }

private:
    float m_elapsed = 0.0f;
    ElevatorPadElement* m_record;
    ElevatorPadState m_state;
    bool m_enabled;
    bool m_used = false;
};

} // namespace Zaro
