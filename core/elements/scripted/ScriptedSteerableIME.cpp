/*
 * Joins a script runner to a steerable element. Update runs the base element first and then the
 * script, and ShouldInteract doubles as the channel that reports units to the waiting step. While
 * the element is disabled, both the script and the reports stand still.
 */
#include "core/elements/scripted/ScriptedSteerableIME.h"

namespace Zaro {

ScriptedSteerableIME::ScriptedSteerableIME(FreeNumberedMapElement* record,
                                           SecondarySteerableUnit* unit)
    : SteerableIME(record, unit), m_hasContactEffect(false) {}

ScriptedSteerableIME::ScriptedSteerableIME(FreeNumberedMapElement* record,
                                           SecondarySteerableUnit* unit,
                                           std::unique_ptr<Effect>& effect)
    : SteerableIME(record, unit, effect), m_hasContactEffect(true) {}

ScriptedSteerableIME::~ScriptedSteerableIME() = default;

void ScriptedSteerableIME::SetScriptActions(ScriptedActionRunner::Actions& actions, bool loop) {
    // The notifier may be a step of the old list, which SetActions destroys, so the pointer is
    // dropped first.
    m_notifier = nullptr;
    m_runner.SetActions(actions);
    if (loop) {
        m_runner.TurnOnLoop();
    }
}

bool ScriptedSteerableIME::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    if (!IsEnabled()) {
        return false;
    }
    const bool interacts = m_hasContactEffect && SteerableIME::ShouldInteract(grid, unit);
    if (m_notifier != nullptr) {
        // Reported even when there is no contact effect and the answer is false.
        m_notifier->Notify(unit);
    }
    return interacts;
}

void ScriptedSteerableIME::Update(float seconds) {
    SteerableIME::Update(seconds);
    if (IsEnabled() && m_runner.IsRunning()) {
        m_runner.Update(seconds);
    }
}

} // namespace Zaro
