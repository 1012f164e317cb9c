#include "testsupport/elements/ElementWorld.h"

#include "core/elements/traps/Trap.h"

#include <stdexcept>

namespace Zaro::Testing {

ElementWorld::ElementWorld(const Zavediduver::Buffer& mapBytes, Side side)
    : m_world(mapBytes), m_dialogs(m_world.GetMap().dialogs), m_events(m_world.GetMap().mapEvents),
      m_actionFactory(m_events, m_traps, m_world.GetUnits(), m_dialogs, m_elements,
                      m_world.GetCheckpoints(), [this] { return m_exitTogether; }),
      m_triggers(m_commands, m_actionFactory, m_events, m_world.GetUnits(),
                 m_world.GetCheckpoints(), m_world.GetMap(), m_components),
      m_trapFactory(m_world.GetGrid(), m_world.GetCheckpoints(), m_triggers.GetPositionIMETrigger(),
                    m_triggers.GetBindableEventTrigger(), m_traps, m_world.GetMap().trapElements,
                    m_components.traps),
      m_groupFactory(m_traps, m_world.GetMap().groupedTrapElements, m_components.trapGroups) {
    m_actionFactory.SetTimerEventTrigger(&m_triggers.GetTimerEventTrigger());
    if (side == Side::Client) {
        m_traps.TurnOffSpawnedTrapNumberAssignment();
    }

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
    m_events.MapMapEventDatum();
    m_triggers.Initialize();
}

void ElementWorld::PlaceUnit(unsigned int clientId, int x, int y) {
    SteerableUnit& unit = m_world.GetUnits().GetUnit(clientId);
    unit.steerable.SetPosition(m_world.CellCentre(x, y));
    unit.steerable.SetVelocity({0.0f, 0.0f});
}

void ElementWorld::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        m_world.Step();
        m_traps.UpdateTraps(TestWorld::kStep);
        m_updater.Update(TestWorld::kStep);
        for (Zavediduver::Updatable* trigger : m_triggers.GetUpdatables()) {
            trigger->Update(TestWorld::kStep);
        }
        RunCommands();
    }
}

void ElementWorld::RunCommands() {
    m_executor.ExecuteAllLocalCommands();
}

Trap& ElementWorld::TrapByNumber(unsigned int number) const {
    Trap* trap = m_traps.GetTrapByNumber(number);
    if (trap == nullptr) {
        throw std::out_of_range("no map trap has that number");
    }
    return *trap;
}

} // namespace Zaro::Testing
