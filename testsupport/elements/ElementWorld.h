#pragma once

#include "core/elements/InteractiveElementUpdater.h"
#include "core/elements/InteractiveMapComponents.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/actions/ActionFactoryImpl.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/events/MapEventManager.h"
#include "core/elements/traps/GroupTrapFactory.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/triggers/TriggerInitializer.h"
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/utilities/Buffer.h"
#include "testsupport/units/TestWorld.h"

namespace Zaro::Testing {

// A world with the map's traps and events alive, built as a game session builds one: the map
// and the units first, then in the session's order the runtime components, the trap manager,
// the dialog tracker, the event manager, the action factory, the trigger initializer over the
// world's command manager and the trap factory; the import then builds the traps and groups,
// indexes the events and hands them to their triggers. A server world steps as the session's
// server step does (units, traps, elements, triggers) and then runs the commands that the step
// queued. A client world is built from the same bytes and never stepped; it only receives
// states. Members go in reverse order of creation.
class ElementWorld {
public:
    enum class Side { Server, Client };

    explicit ElementWorld(const Zavediduver::Buffer& mapBytes, Side side = Side::Server);

    ElementWorld(const ElementWorld&) = delete;
    ElementWorld& operator=(const ElementWorld&) = delete;

    SteerableUnit& AddUnit(unsigned int clientId, const GeometryLib::FPoint& position) {
        return m_world.AddUnit(clientId, position);
    }
    void RemoveUnit(unsigned int clientId) { m_world.RemoveUnit(clientId); }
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

private:
    TestWorld m_world;
    InteractiveMapComponents m_components;
    TrapManager m_traps;
    DialogTracker m_dialogs;
    MapEventManager m_events;
    NumberedElementManager m_elements;
    InteractiveElementUpdater m_updater;
    bool m_exitTogether = false;
    ActionFactoryImpl m_actionFactory;
    Halvo::CommandManager m_commands;
    Halvo::CommandExecutor m_executor{m_commands};
    TriggerInitializer m_triggers;
    TrapFactory m_trapFactory;
    GroupTrapFactory m_groupFactory;
};

} // namespace Zaro::Testing
