/*
 * Opens or closes the door from the units its proximity tracks: ShouldInteract registers a unit on
 * a trigger cell, and Update turns the trackings into a door state.
 */
#include "core/elements/doors/AutomaticDoor.h"

#include "core/elements/secondary/SteerableProximity.h"
#include "core/level/elements/DoorElement.h"

namespace Zaro {

AutomaticDoor::AutomaticDoor(AutomaticDoorElement* record, GridMap& grid,
                             BlockableManager& blockables,
                             std::unique_ptr<SteerableProximity> proximity)
    : Door(record, grid, blockables), m_record(record), m_proximity(std::move(proximity)) {}

// Defined here because the unique_ptr needs the complete SteerableProximity, which the header only
// forward-declares.
AutomaticDoor::~AutomaticDoor() = default;

bool AutomaticDoor::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    if (!IsEnabled() || m_record->triggerGrids.count(grid) == 0) {
        return false;
    }
    m_proximity->Track(unit, grid);
    return true;
}

void AutomaticDoor::Update(float /*seconds*/) {
    // A disabled door keeps the state it had.
    if (!IsEnabled()) {
        return;
    }
    if (m_proximity->HasTrackings()) {
        Open();
    } else {
        Close();
    }
    m_proximity->Update();
}

} // namespace Zaro
