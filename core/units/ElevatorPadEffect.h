#pragma once

#include "core/units/Effect.h"

#include <functional>

namespace Zaro {

class ElevatorPadElement;
class GridMap;
class SteerableUnitManager;

// The level exit: the unit takes the exit state and walks on its own to the middle of the
// pad, ignoring input from then on.
class ElevatorPadEffect : public Effect {
public:
    // Records in the pad's state which client rode it.
    using UserRecorder = std::function<void(unsigned int clientId)>;

    // The record (the pad's cell and element number) must outlive the effect.
    ElevatorPadEffect(ElevatorPadElement* record, SteerableUnitManager& units, GridMap& grid);

    void SetState(UserRecorder recordUser) { m_recordUser = std::move(recordUser); }
    // Throws std::runtime_error "no such unit pointer" for a unit that is not a player unit
    // while the pad's state is attached.
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    ElevatorPadElement* m_record;
    UserRecorder m_recordUser;
    GridMap& m_grid;
    SteerableUnitManager& m_units;
};

} // namespace Zaro
