/*
 * Keeps a floor switch's cell and on/off state; the record supplies both at construction, and a
 * unit interacts only on that cell while the lever is enabled.
 */
#include "core/elements/levers/Lever.h"

#include "core/level/elements/SwitchElement.h"
#include "core/level/grid/GridMap.h"

namespace Zaro {

Lever::Lever(SwitchElement* record, std::unique_ptr<Effect> effect, const GridMap& grid)
    : InteractiveMapElement(record, std::move(effect)), m_record(record),
      m_cell(grid.GetGridFromPosition(record->position)) {
    // Starting on sets the state alone; the effect's on-commands do not run here.
    if (record->on == 1) {
        TurnOn();
    }
}

bool Lever::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* /*unit*/) {
    return m_enabled && grid == m_cell;
}

void Lever::SetState(InteractiveMapElementState* state) {
    if (const auto* onOff = dynamic_cast<OnOffState*>(state)) {
        m_state.hidden = onOff->hidden;
        m_state.state = onOff->state;
    }
}

} // namespace Zaro
