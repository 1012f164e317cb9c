#pragma once

#include "core/elements/InteractiveElementUpdater.h"
#include "core/elements/InteractiveMapComponents.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/actions/ActionFactoryImpl.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/events/MapEventManager.h"
#include "core/elements/import/GrandMapImporter.h"
#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/elements/traps/GroupTrapFactory.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/triggers/TriggerInitializer.h"
#include "core/session/saves/CollectableData.h"
#include "core/session/scores/MoneyScoreKeeper.h"
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/utilities/Buffer.h"
#include "testsupport/units/TestWorld.h"

namespace Zaro::Testing {

// A world with the whole level alive, built as a game session builds one: the map and the
// units first, then in the session's order the runtime components, the trap manager, the
// dialog tracker, the event manager, the secondary unit manager, the action factory, the
// trigger initializer over the world's command manager, the trap factory and the map importer,
// which reads the map and builds its traps, groups, events, elements and triggers. A unit is
// added as the session's client manager adds a client: with obstacle avoidance, then collision
// with the secondary units, and a money account. A server world steps as the session's server
// step does (units, traps, elements, triggers, then the secondary units' cell index) and then
// runs the commands that the step queued. A client world is built from the same bytes and
// never stepped; it only receives states. Members go in reverse order of creation.
class ElementWorld {
public:
    enum class Side { Server, Client };

    // `collected` is what this player picked up in earlier runs.
    explicit ElementWorld(const Zavediduver::Buffer& mapBytes, Side side = Side::Server,
                          CollectableData collected = {});

    ElementWorld(const ElementWorld&) = delete;
    ElementWorld& operator=(const ElementWorld&) = delete;

    SteerableUnit& AddUnit(unsigned int clientId, const GeometryLib::FPoint& position);
    void RemoveUnit(unsigned int clientId);
    // Moves a unit to the centre of a cell, at rest.
    void PlaceUnit(unsigned int clientId, int x, int y);
    void Step(int steps = 1);
    // One pass of the command manager over the commands queued so far.
    void RunCommands();
    // Whether every player exits together when one reaches an exit.
    void SetExitTogether(bool together) { m_exitTogether = together; }

    // Throws std::out_of_range when no map trap has the number.
    Trap& TrapByNumber(unsigned int number) const;

    TestWorld& GetWorld() { return m_world; }
    MapComponents& GetMap() { return m_world.GetMap(); }
    InteractiveMapComponents& GetComponents() { return m_components; }
    TrapManager& GetTraps() { return m_traps; }
    DialogTracker& GetDialogs() { return m_dialogs; }
    MapEventManager& GetEvents() { return m_events; }
    NumberedElementManager& GetElements() { return m_elements; }
    ActionFactoryImpl& GetActionFactory() { return m_actionFactory; }
    Halvo::CommandManager& GetCommands() { return m_commands; }
    TriggerInitializer& GetTriggers() { return m_triggers; }
    TrapFactory& GetTrapFactory() { return m_trapFactory; }
    PositionIMETrigger& GetPositionTrigger() { return m_triggers.GetPositionIMETrigger(); }
    InteractiveElementUpdater& GetUpdater() { return m_updater; }
    SecondarySteerableUnitManager& GetSecondaryUnits() { return m_secondaryUnits; }
    MoneyScoreKeeper& GetMoney() { return m_money; }
    // Throws std::runtime_error "No such element number" or "numbered element is of wrong
    // type".
    template <typename T> T& ElementByNumber(unsigned int number) const {
        return *m_elements.GetElement<T>(number);
    }

private:
    TestWorld m_world;
    InteractiveMapComponents m_components;
    TrapManager m_traps;
    DialogTracker m_dialogs;
    MapEventManager m_events;
    SecondarySteerableUnitManager m_secondaryUnits;
    NumberedElementManager m_elements;
    InteractiveElementUpdater m_updater;
    MoneyScoreKeeper m_money;
    CollectableData m_collected;
    bool m_exitTogether = false;
    ActionFactoryImpl m_actionFactory;
    Halvo::CommandManager m_commands;
    Halvo::CommandExecutor m_executor{m_commands};
    TriggerInitializer m_triggers;
    TrapFactory m_trapFactory;
    GrandMapImporter m_importer;
};

} // namespace Zaro::Testing
