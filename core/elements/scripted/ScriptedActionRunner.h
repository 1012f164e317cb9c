#pragma once

#include "core/elements/scripted/ScriptedAction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

// Runs a script's steps one after another, one transition per update: a step is executed on
// one update and passed over on the first update after it is done.
class ScriptedActionRunner : public Zavediduver::Updatable {
public:
    using Actions = std::vector<std::unique_ptr<ScriptedAction>>;

    ScriptedActionRunner() = default;
    ~ScriptedActionRunner() override;
    ScriptedActionRunner(const ScriptedActionRunner&) = delete;
    ScriptedActionRunner& operator=(const ScriptedActionRunner&) = delete;

    // Destroys the current steps, last first, and takes the given ones; the caller's list is
    // left empty. Running and the current index stay.
    void SetActions(Actions& actions);
    // Starts only a non-empty list.
    void Run() { m_running = !m_actions.empty(); }
    void Stop() { m_running = false; }
    void Reset();
    bool IsRunning() const { return m_running; }
    void TurnOnLoop() { m_loop = true; }
    void TurnOffLoop() { m_loop = false; }
    bool IsLooping() const { return m_loop; }

    void Update(float seconds) override;
    // Skips to the next step.
    void NextAction();
    // The end-of-list rule: start again with every step reset when looping, else stop.
    void Ending();

    uint32_t GetCurrent() const { return m_current; }
    const Actions& GetActions() const { return m_actions; }

private:
    void ClearActions();
    void Advance();

    Actions m_actions;
    bool m_running = false;
    uint32_t m_current = 0;
    bool m_loop = false;
};

} // namespace Zaro
