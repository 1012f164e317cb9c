#pragma once

#include "core/elements/InteractiveElementUpdater.h"
#include "core/elements/triggers/PositionIMETrigger.h"
#include "core/elements/triggers/PositionTriggerGroup.h"
#include "testsupport/elements/RecordingTriggers.h"
#include "testsupport/units/TestWorld.h"

namespace Zaro::Testing {

// A stage for one element or a few, built by hand: the units of a map, an element trigger
// whose effects are recorded instead of firing events, and the element updater. A step runs
// as the server's does: units, elements, then the element trigger.
class ElementStage {
public:
    explicit ElementStage(const Zavediduver::Buffer& mapBytes)
        : m_world(mapBytes), m_triggers(m_world.GetGrid(), m_world.GetUnits()) {
        m_world.GetUnits().AddRemovalListener(&m_positionTrigger);
    }

    ElementStage(const ElementStage&) = delete;
    ElementStage& operator=(const ElementStage&) = delete;

    SteerableUnit& AddUnit(unsigned int clientId, const GeometryLib::FPoint& position) {
        return m_world.AddUnit(clientId, position);
    }
    void RemoveUnit(unsigned int clientId) { m_world.RemoveUnit(clientId); }

    // The elements are registered after construction, so the trigger joins the group on the
    // first step, when it is no longer empty.
    void Step(int steps = 1) {
        if (m_triggers.GetTriggers().empty()) {
            m_triggers.AddPositionTrigger(&m_positionTrigger);
        }
        for (int i = 0; i < steps; ++i) {
            m_world.Step();
            m_updater.Update(TestWorld::kStep);
            m_triggers.Update(TestWorld::kStep);
        }
    }

    TestWorld& GetWorld() { return m_world; }
    PositionIMETrigger& GetPositionTrigger() { return m_positionTrigger; }
    InteractiveElementUpdater& GetUpdater() { return m_updater; }
    RecordingEffectTrigger& GetEffects() { return m_effects; }

private:
    TestWorld m_world;
    RecordingEffectTrigger m_effects;
    PositionIMETrigger m_positionTrigger{m_effects};
    PositionTriggerGroup m_triggers;
    InteractiveElementUpdater m_updater;
};

} // namespace Zaro::Testing
