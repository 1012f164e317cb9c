#include "testsupport/elements/ElementWorld.h"

#include "core/elements/traps/Trap.h"

#include <stdexcept>

namespace Zaro::Testing {

ElementWorld::ElementWorld(const Zavediduver::Buffer& mapBytes, Side side)
    : m_world(mapBytes), m_positionTriggers(m_world.GetGrid(), m_world.GetUnits()),
      m_trapFactory(m_world.GetGrid(), m_world.GetCheckpoints(), m_positionTrigger, m_actions,
                    m_traps, m_world.GetMap().trapElements, m_components.traps),
      m_groupFactory(m_traps, m_world.GetMap().groupedTrapElements, m_components.trapGroups) {
    if (side == Side::Client) {
        m_traps.TurnOffSpawnedTrapNumberAssignment();
    }
    m_world.GetUnits().AddRemovalListener(&m_positionTrigger);

    const GeometryLib::Point spawn = m_world.GetMap().header.spawnPoint;
    const auto tile = static_cast<int16_t>(m_world.GetGrid().GetProperties().tileSize);
    m_world.GetCheckpoints().SetMapDefaultSpawnPoint(
        tile == 0 ? GeometryLib::Point()
                  : GeometryLib::Point(static_cast<int16_t>(spawn.x / tile),
                                       static_cast<int16_t>(spawn.y / tile)));
    m_trapFactory.Create();
    m_traps.AddTraps(m_components.traps);
    m_groupFactory.Create();
    m_traps.AddGroupTraps(m_components.trapGroups);
    m_positionTriggers.AddPositionTrigger(&m_positionTrigger);
}

void ElementWorld::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        m_world.Step();
        m_traps.UpdateTraps(TestWorld::kStep);
        m_updater.Update(TestWorld::kStep);
        m_positionTriggers.Update(TestWorld::kStep);
    }
}

Trap& ElementWorld::TrapByNumber(unsigned int number) const {
    Trap* trap = m_traps.GetTrapByNumber(number);
    if (trap == nullptr) {
        throw std::out_of_range("no map trap has that number");
    }
    return *trap;
}

} // namespace Zaro::Testing
