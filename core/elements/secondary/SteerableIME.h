#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/secondary/SteerableInteractTimedTracker.h"
#include "core/elements/states/SecondarySteerableUnitState.h"

#include <cstdint>
#include <memory>

namespace Zaro {

class FreeNumberedMapElement;
class SecondarySteerableUnit;

// The element that carries a secondary unit on the map: it mirrors the unit's motion into its
// state and decides when a player touching the unit gets the contact effect, at most once a
// second per player by default.
class SteerableIME : public UpdatableInteractiveMapElement {
public:
    static constexpr float kTriggerDuration = 1.0f;
    // How far beyond its radius a secondary unit reaches a player.
    static constexpr float kContactMargin = 2.0f;

    SteerableIME(FreeNumberedMapElement* record, SecondarySteerableUnit* unit);
    SteerableIME(FreeNumberedMapElement* record, SecondarySteerableUnit* unit,
                 std::unique_ptr<Effect>& effect);

    void Enable() override;
    // The unit stops where it is until Enable resumes its steerer.
    void Disable() override;
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Reset() override;
    InteractiveMapElementState* GetState() override { return &m_state; }
    // Secondary-unit state records only: the unit is put where the record says.
    void SetState(InteractiveMapElementState* state) override;
    void InterpolateState(IMEInterpolator* interpolator, InteractiveMapElementState* state,
                          float seconds) override;
    void Update(float seconds) override;

    void SetTriggerDuration(float seconds) { m_tracker.SetDuration(seconds); }
    // A player unit that leaves the game loses its cool-down.
    void ForgetUnit(const SteerableUnit* unit) { m_tracker.Forget(unit); }

    SecondarySteerableUnitState& GetSecondaryUnitState() { return m_state; }
    SecondarySteerableUnit* GetSecondaryUnit() const { return m_unit; }
    FreeNumberedMapElement* GetFreeNumberedElement() const { return m_record; }
    uint32_t GetInteractions() const { return m_interactions; }

private:
    FreeNumberedMapElement* m_record;
    SecondarySteerableUnit* m_unit;
    bool m_enabled = true;
    SecondarySteerableUnitState m_state;
    SteerableInteractTimedTracker m_tracker;
    uint32_t m_interactions = 0;
};

} // namespace Zaro
