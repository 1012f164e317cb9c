/*
 * Answers blocking queries for a rectangular door by combining its open state with a fixed
 * obstacle. The constructor builds that obstacle from the record's size and position; afterwards
 * only m_state decides whether the obstacle's answer counts.
 */
#include "core/elements/doors/Door.h"

#include "core/level/elements/DoorElement.h"

namespace Zaro {

namespace {

GeometryLib::FRect RectOf(const DoorElement& record) {
    // The sub-element's offset does not apply to doors.
    return GeometryLib::FRect(static_cast<float>(record.width), static_cast<float>(record.height),
                              GeometryLib::PointToFPoint(record.position));
}

} // namespace

// m_rect is declared before m_obstacle in the class, so it is ready when the obstacle is built
// from it.
Door::Door(DoorElement* record, GridMap& grid, BlockableManager& blockables)
    : UpdatableInteractiveMapElement(record), Blockable(grid, nullptr), m_record(record),
      m_rect(RectOf(*record)), m_obstacle(grid, blockables, m_rect) {
    if (record->closed == 0) {
        Open();
    }
}

bool Door::ShouldInteract(const GeometryLib::Point& /*grid*/, SteerableUnit* /*unit*/) {
    return false;
}

void Door::SetState(InteractiveMapElementState* state) {
    // The cast yields null for a null pointer as well as for another kind of state, and both are
    // ignored.
    if (const auto* door = dynamic_cast<DoorState*>(state)) {
        m_state.hidden = door->hidden;
        m_state.state = door->state;
    }
}

void Door::Update(float /*seconds*/) {}

const std::vector<GeometryLib::Point>& Door::GetBoundingGrids() const {
    return m_obstacle.GetBoundingGrids();
}

bool Door::IsBlockedAt(const GeometryLib::FPoint& point) {
    return !IsOpened() && m_obstacle.IsBlockedAt(point);
}

GeometryLib::FPoint Door::GetNormal(const GeometryLib::FPoint& position,
                                    const GeometryLib::FPoint& probe) {
    return m_obstacle.GetNormal(position, probe);
}

} // namespace Zaro
