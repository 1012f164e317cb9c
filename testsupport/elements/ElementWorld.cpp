/*
 * Wires a level's managers, factories and triggers together, then fills them by importing the map
 * bytes at the end of the constructor. The parts hold on to one another, so the member order in
 * the class decides what is ready when each is built. After that, AddUnit and RemoveUnit keep the
 * per-client records in step with the units, and Step advances everything by a fixed time before
 * running the commands queued on the way.
 */
#include "testsupport/elements/ElementWorld.h"

#include "core/elements/secondary/SteerableCollide.h"
#include "core/elements/traps/Trap.h"
#include "core/session/scores/MoneyEffect.h"

#include <stdexcept>

namespace Zaro::Testing {

ElementWorld::ElementWorld(const Zavediduver::Buffer& mapBytes, Side side,
                           CollectableData collected)
    : m_world(TestWorld::Unloaded::Map), m_dialogs(m_world.GetMap().dialogs),
      m_events(m_world.GetMap().mapEvents), m_secondaryUnits(m_world.GetGrid()),
      m_money(m_world.GetUnits()), m_collected(std::move(collected)),
      m_actionFactory(m_events, m_traps, m_world.GetUnits(), m_dialogs, m_elements,
                      m_world.GetCheckpoints(), [this] { return m_exitTogether; }),
      m_triggers(m_commands, m_actionFactory, m_events, m_world.GetUnits(), m_secondaryUnits,
                 m_world.GetCheckpoints(), m_world.GetMap(), m_components),
      m_trapFactory(m_world.GetGrid(), m_world.GetCheckpoints(), m_triggers.GetPositionIMETrigger(),
                    m_triggers.GetBindableEventTrigger(), m_traps, m_world.GetMap().trapElements,
                    m_components.traps),
      m_importer(m_traps, m_world.GetCheckpoints(), m_events, m_world.GetMap(), m_components,
                 m_triggers, m_trapFactory, m_world.GetBlockables(), m_elements, m_updater,
                 m_world.GetUnits(),
                 CollectableHooks{[this](CoinElement& coin) -> std::unique_ptr<Effect> {
                                      // Collecting a coin pays into this world's m_money, so the
                                      // hook captures the world itself, which is neither copied
                                      // nor moved.
                                      return std::make_unique<MoneyEffect>(m_money, &coin);
                                  },
                                  m_collected.coins, m_collected.hats},
                 m_secondaryUnits, m_world.GetSimulator(), m_dialogs, m_actionFactory) {
    // The factory and the triggers need each other: the triggers take the factory when they are
    // built, so the factory gets its timer trigger only here, before the import.
    m_actionFactory.SetTimerEventTrigger(&m_triggers.GetTimerEventTrigger());
    // Must come before the import. A client world receives its states from a server, so it does
    // not number spawned traps itself.
    if (side == Side::Client) {
        m_traps.TurnOffSpawnedTrapNumberAssignment();
    }
    Zavediduver::ByteReader in(mapBytes);
    m_importer.ImportFromStream(in);
}

SteerableUnit& ElementWorld::AddUnit(unsigned int clientId, const GeometryLib::FPoint& position) {
    SteerableUnit& unit = m_world.AddUnit(clientId, position);
    std::unique_ptr<Steering> collide =
        std::make_unique<SteerableCollide>(unit.steerable, m_secondaryUnits);
    unit.steerer.AppendPermanentSteering(collide);
    m_money.Create(clientId);
    // The money account and the arrival entry are keyed by client id; RemoveUnit has to drop both
    // along with the unit.
    m_triggers.GetMultiArrivalEventTrigger().Create(clientId);
    return unit;
}

void ElementWorld::RemoveUnit(unsigned int clientId) {
    m_world.RemoveUnit(clientId);
    m_money.Remove(clientId);
    m_triggers.GetMultiArrivalEventTrigger().Remove(clientId);
}

void ElementWorld::PlaceUnit(unsigned int clientId, int x, int y) {
    SteerableUnit& unit = m_world.GetUnits().GetUnit(clientId);
    unit.steerable.SetPosition(m_world.CellCentre(x, y));
    // Without this the unit would carry its old velocity into the next step and drift off the
    // cell.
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
        // Runs after the traps, elements and triggers, so the cell index reflects where this step
        // left the secondary units.
        m_secondaryUnits.UpdateUnitGridPositions();
        // Commands queued during a step take effect before the next one begins, even when several
        // steps are run in one call.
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
