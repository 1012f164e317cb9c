#pragma once

#include "core/units/Effect.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <functional>

namespace Zaro {

class GridMap;
class SteerableUnitManager;

// The level exit: the unit takes the exit state and walks on its own to the middle of the
// pad, ignoring input from then on.
class ElevatorPadEffect : public Effect {
public:
    // Records in the pad's state which client rode it.
    using UserRecorder = std::function<void(unsigned int clientId)>;

    // The pad's cell and element number, as its record gives them.
    ElevatorPadEffect(const GeometryLib::Point& padCell, uint32_t padNumber,
                      SteerableUnitManager& units, GridMap& grid);

    void SetState(UserRecorder recordUser) { m_recordUser = std::move(recordUser); }
    // Throws std::runtime_error "no such unit pointer" for a unit that is not a player unit
    // while the pad's state is attached.
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    GeometryLib::Point m_padCell;
    uint32_t m_padNumber;
    UserRecorder m_recordUser;
    GridMap& m_grid;
    SteerableUnitManager& m_units;
};

} // namespace Zaro
