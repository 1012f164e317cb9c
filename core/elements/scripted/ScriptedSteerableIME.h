#pragma once

#include "core/elements/scripted/ScriptedActionRunner.h"
#include "core/elements/secondary/SteerableIME.h"

namespace Zaro {

class ScriptedNotifier;

// A secondary-unit element that walks, waits and talks along the script of its record. The
// triggers that ask it about player units also tell its waiting step about them.
class ScriptedSteerableIME : public SteerableIME {
public:
    ScriptedSteerableIME(FreeNumberedMapElement* record, SecondarySteerableUnit* unit);
    ScriptedSteerableIME(FreeNumberedMapElement* record, SecondarySteerableUnit* unit,
                         std::unique_ptr<Effect>& effect);
    ~ScriptedSteerableIME() override;

    // A true flag turns looping on; false leaves it as it was.
    void SetScriptActions(ScriptedActionRunner::Actions& actions, bool loop);
    void RunScript() { m_runner.Run(); }
    void NextAction() { m_runner.NextAction(); }

    void SetScriptedNotifier(ScriptedNotifier* notifier) { m_notifier = notifier; }
    void RemoveNotifier() { m_notifier = nullptr; }
    ScriptedNotifier* GetScriptedNotifier() const { return m_notifier; }

    // Disabled, it answers nothing and tells its notifier nothing. Without a contact effect
    // it never interacts, but its waiting step still hears of the unit.
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    // The unit's motion first; the script only while enabled.
    void Update(float seconds) override;

    ScriptedActionRunner& GetRunner() { return m_runner; }

private:
    ScriptedActionRunner m_runner;
    ScriptedNotifier* m_notifier = nullptr;
    bool m_hasContactEffect;
};

} // namespace Zaro
