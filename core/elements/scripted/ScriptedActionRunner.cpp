/*
 * Drives a list of steps by their status: a step not started is executed, a running one is
 * updated, and a finished one moves the index on. A step that starts and finishes within Execute
 * therefore still takes two updates, one to execute it and one to pass over it.
 */
#include "core/elements/scripted/ScriptedActionRunner.h"

namespace Zaro {

ScriptedActionRunner::~ScriptedActionRunner() {
    ClearActions();
}

void ScriptedActionRunner::ClearActions() {
    while (!m_actions.empty()) {
        m_actions.pop_back();
    }
}

void ScriptedActionRunner::SetActions(Actions& actions) {
    ClearActions();
    m_actions = std::move(actions);
    actions.clear();
}

void ScriptedActionRunner::Reset() {
    m_running = false;
    m_current = 0;
}

void ScriptedActionRunner::Update(float seconds) {
    // The index is checked too: SetActions may hand over a shorter list while running.
    if (!m_running || m_current >= m_actions.size()) {
        return;
    }
    ScriptedAction& action = *m_actions[m_current];
    switch (action.GetStatus()) {
    case ScriptedAction::NotStarted:
        static_cast<Zavediduver::Command&>(action).Execute();
        break;
    case ScriptedAction::Running:
        action.Update(seconds);
        break;
    default:
        Advance();
        break;
    }
}

void ScriptedActionRunner::NextAction() {
    Advance();
}

void ScriptedActionRunner::Advance() {
    ++m_current;
    if (m_current >= m_actions.size()) {
        Ending();
    }
}

void ScriptedActionRunner::Ending() {
    if (m_loop) {
        for (const std::unique_ptr<ScriptedAction>& action : m_actions) {
            // Without this the steps would still be done from the last round, and the new round
            // would pass over them without executing anything.
            action->Reset();
        }
        m_current = 0;
    } else {
        m_running = false;
    }
}

} // namespace Zaro
