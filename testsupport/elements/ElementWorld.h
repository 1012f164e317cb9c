#pragma once

#include "core/elements/InteractiveElementUpdater.h"
#include "core/elements/InteractiveMapComponents.h"
#include "core/elements/traps/GroupTrapFactory.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/triggers/PositionIMETrigger.h"
#include "core/elements/triggers/PositionTriggerGroup.h"
#include "foundation/utilities/Buffer.h"
#include "testsupport/elements/RecordingTriggers.h"
#include "testsupport/units/TestWorld.h"

namespace Zaro::Testing {

// A world with the map's traps alive, built as a game session builds one: the map and the
// units first, then the runtime components, the trap manager and the triggers, then the
// factories, which build the traps and groups from the map's records in the import's order.
// The server side steps as the session's server step does: units, traps, elements, position
// triggers. A client world is built from the same bytes and never stepped; it only receives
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
    void Step(int steps = 1);

    // Throws std::out_of_range when no map trap has the number.
    Trap& TrapByNumber(unsigned int number) const;

    TestWorld& GetWorld() { return m_world; }
    MapComponents& GetMap() { return m_world.GetMap(); }
    InteractiveMapComponents& GetComponents() { return m_components; }
    TrapManager& GetTraps() { return m_traps; }
    TrapFactory& GetTrapFactory() { return m_trapFactory; }
    PositionIMETrigger& GetPositionTrigger() { return m_positionTrigger; }
    InteractiveElementUpdater& GetUpdater() { return m_updater; }
    RecordingEffectTrigger& GetEffects() { return m_effects; }

private:
    TestWorld m_world;
    InteractiveMapComponents m_components;
    TrapManager m_traps;
    RecordingEffectTrigger m_effects;
    RecordingActionTrigger m_actions;
    PositionIMETrigger m_positionTrigger{m_effects};
    PositionTriggerGroup m_positionTriggers;
    InteractiveElementUpdater m_updater;
    TrapFactory m_trapFactory;
    GroupTrapFactory m_groupFactory;
};

} // namespace Zaro::Testing
