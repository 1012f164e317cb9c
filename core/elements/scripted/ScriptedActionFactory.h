#pragma once

#include "core/elements/scripted/ScriptedActionRunner.h"

#include <memory>
#include <vector>

namespace Zaro {

class ActionData;
class ActionFactory;
class DialogTracker;
class GridMap;
class NumberedElementManager;
class PositionIMETrigger;
class ScriptedSteerableIME;
class SteerableUnitManager;
class TrapManager;

// Turns the action records of a scripted unit's record into the steps of its script. Waits
// for arrivals register the element on their cells; any other action type becomes a step
// that runs the action factory's command.
class ScriptedActionFactory {
public:
    ScriptedActionFactory(GridMap& grid, TrapManager& traps, SteerableUnitManager& units,
                          DialogTracker& dialogs, NumberedElementManager& elements,
                          PositionIMETrigger& positionTrigger, ActionFactory& actions);

    // Throws std::runtime_error when the record's class does not fit its type, and for a
    // path whose waypoints are not all finite.
    std::unique_ptr<ScriptedAction> Create(ActionData* action, ScriptedSteerableIME* element);
    // The steps of the list, in order.
    ScriptedActionRunner::Actions Create(std::vector<std::unique_ptr<ActionData>>& actions,
                                         ScriptedSteerableIME* element);

    // Held for step kinds that act on traps and numbered elements; none does yet.
    TrapManager& GetTrapManager() const { return m_traps; }
    NumberedElementManager& GetElements() const { return m_elements; }

private:
    std::unique_ptr<ScriptedAction> CreatePlayDialog() const;
    std::unique_ptr<ScriptedAction> CreatePlaySequencedDialog() const;
    std::unique_ptr<ScriptedAction> CreatePlayRandomDialog() const;
    std::unique_ptr<ScriptedAction> CreatePathedMove() const;
    std::unique_ptr<ScriptedAction> CreateWaitForContact() const;
    std::unique_ptr<ScriptedAction> CreateWaitForArrival() const;
    std::unique_ptr<ScriptedAction> CreateWaitTimer() const;
    std::unique_ptr<ScriptedAction> CreateSetSecondarySteerableGenericState() const;
    std::unique_ptr<ScriptedAction> CreateWaitForever() const;
    std::unique_ptr<ScriptedAction> CreateWaitForMultiArrival() const;
    std::unique_ptr<ScriptedAction> CreateScriptedActionDataAction() const;

    template <typename Record> Record& RecordAs(const char* message) const;

    GridMap& m_grid;
    TrapManager& m_traps;
    SteerableUnitManager& m_units;
    DialogTracker& m_dialogs;
    NumberedElementManager& m_elements;
    PositionIMETrigger& m_positionTrigger;
    ActionFactory& m_actions;
    ActionData* m_currentRecord = nullptr;
    ScriptedSteerableIME* m_currentElement = nullptr;
};

} // namespace Zaro
