/*
 * Builds one script step per action record by switching on the record's type number, with a
 * creator function for each step kind and the action factory as fallback. Create stores the record
 * and the element in members, and the creators read them from there, so a creator means nothing
 * outside a Create call. Some creators do more than allocate: the arrival waits also register the
 * element with the position trigger while the step is built. Dialog list steps keep pointing into
 * their record, while waypoints and cells are copied. Unusable data throws from here, before the
 * script runs.
 */
#include "core/elements/scripted/ScriptedActionFactory.h"

#include "core/elements/scripted/ScriptedActions.h"
#include "core/elements/scripted/ScriptedDialogActions.h"
#include "core/elements/scripted/ScriptedSteerableIME.h"
#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/elements/secondary/SteerableProximityImpl.h"
#include "core/elements/triggers/PositionIMETrigger.h"
#include "core/level/events/ActionData.h"
#include "core/level/format/RecordAs.h"
#include "core/units/ActionFactory.h"

#include <cmath>
#include <stdexcept>

namespace Zaro {

namespace {

// These values are compared with the type field of the action records, so they must stay equal to
// what the records carry. A number missing here is not an error: it takes the default branch in
// Create.
enum ScriptedActionType : uint32_t {
    PlayDialog = 4,
    PlaySequencedDialog = 14,
    PlayRandomDialog = 15,
    PathedMove = 33,
    WaitForContact = 34,
    WaitForArrival = 35,
    WaitTimer = 36,
    SetGenericState = 38,
    WaitForever = 41,
    WaitForMultiArrival = 48,
};

} // namespace

// Stores references only and hands several of them on to the steps, so these objects must outlive
// both the factory and the steps it builds.
ScriptedActionFactory::ScriptedActionFactory(GridMap& grid, TrapManager& traps,
                                             SteerableUnitManager& units, DialogTracker& dialogs,
                                             NumberedElementManager& elements,
                                             PositionIMETrigger& positionTrigger,
                                             ActionFactory& actions)
    : m_grid(grid), m_traps(traps), m_units(units), m_dialogs(dialogs), m_elements(elements),
      m_positionTrigger(positionTrigger), m_actions(actions) {}

template <typename Record> Record& ScriptedActionFactory::RecordAs(const char* message) const {
    // The Zaro:: qualifier is needed: the bare name would find this member template again instead
    // of the free function.
    return Zaro::RecordAs<Record>(m_currentRecord, message);
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::Create(ActionData* action,
                                                              ScriptedSteerableIME* element) {
    // Set before the switch because the creators take no arguments. Both members keep their values
    // after the return, until the next Create call overwrites them.
    m_currentRecord = action;
    m_currentElement = element;
    switch (action->type) {
    case PlayDialog:
        return CreatePlayDialog();
    case PlaySequencedDialog:
        return CreatePlaySequencedDialog();
    case PlayRandomDialog:
        return CreatePlayRandomDialog();
    case PathedMove:
        return CreatePathedMove();
    case WaitForContact:
        return CreateWaitForContact();
    case WaitForArrival:
        return CreateWaitForArrival();
    case WaitTimer:
        return CreateWaitTimer();
    case SetGenericState:
        return CreateSetSecondarySteerableGenericState();
    case WaitForever:
        return CreateWaitForever();
    case WaitForMultiArrival:
        return CreateWaitForMultiArrival();
    default:
        // Type 5, for example, has no case above, so its record goes to the action factory and
        // comes back wrapped as a step that finishes as soon as it has run.
        return CreateScriptedActionDataAction();
    }
}

ScriptedActionRunner::Actions
ScriptedActionFactory::Create(std::vector<std::unique_ptr<ActionData>>& actions,
                              ScriptedSteerableIME* element) {
    ScriptedActionRunner::Actions steps;
    steps.reserve(actions.size());
    for (const std::unique_ptr<ActionData>& action : actions) {
        // The step gets a bare pointer to the record, and ownership stays with the caller's list.
        // If one record throws, the exception leaves this function and the steps built so far are
        // destroyed with the vector.
        steps.push_back(Create(action.get(), element));
    }
    return steps;
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreatePlayDialog() const {
    const auto& record = RecordAs<NumberActionData>("not action data");
    return std::make_unique<ScriptedDialogAction>(m_dialogs, record.number);
}

namespace {

// The tracker picks from the list when the step runs, inside a server step: an empty list is
// refused while the map loads instead.
const NumbersActionData& DialogList(const NumbersActionData& record) {
    if (record.numbers.empty()) {
        throw std::runtime_error("empty dialog number list");
    }
    return record;
}

} // namespace

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreatePlaySequencedDialog() const {
    const auto& record = DialogList(RecordAs<NumbersActionData>("not numbers data"));
    // DialogList returns the reference it was given, so this is the address of the vector inside
    // the record, not of a temporary. Taking a copy in this function and passing its address would
    // leave the step with a dangling pointer.
    return std::make_unique<ScriptedSequencedDialogAction>(m_dialogs, &record.numbers);
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreatePlayRandomDialog() const {
    const auto& record = DialogList(RecordAs<NumbersActionData>("not numbers data"));
    return std::make_unique<ScriptedRandomDialogAction>(m_dialogs, &record.numbers);
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreatePathedMove() const {
    const auto& record = RecordAs<PositionsActionData<GeometryLib::FPoint>>("not action data");
    // Waypoints come from the map file: a NaN or infinite one would steer the unit to nowhere
    // and spread through every later step of its motion.
    for (const GeometryLib::FPoint& point : record.positions) {
        // One bad coordinate refuses the whole path: (64, infinity) throws although its x is
        // finite.
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            throw std::runtime_error("scripted waypoint is not finite");
        }
    }
    // The unit is fetched from the element now, not when the step starts, so the element must
    // already have its secondary unit when its script is built.
    return std::make_unique<ScriptedPathedMoveAction>(
        m_currentElement->GetSecondaryUnit()->GetUnit(), record.positions);
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreateWaitForContact() const {
    // No record fields are read and no cells are registered for this kind. The step gets a
    // proximity tracker of its own, so two contact waits do not share tracked units.
    return std::make_unique<ScriptedWaitForContact>(
        *m_currentElement, m_grid, std::make_unique<SteerableProximityImpl>(m_units, m_grid));
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreateWaitForArrival() const {
    const auto& record = RecordAs<PositionsActionData<GeometryLib::Point>>("not action data");
    std::unordered_set<GeometryLib::Point> cells(record.positions.begin(), record.positions.end());
    for (const GeometryLib::Point& cell :
         PointSet(record.positions.begin(), record.positions.end())) {
        // Registration happens at build time, so the element can hear about these cells long
        // before the step's turn comes. The step copes by ignoring reports while it is not
        // running.
        m_positionTrigger.Add(m_currentElement, cell);
    }
    return std::make_unique<ScriptedWaitForArrival>(*m_currentElement, m_grid, std::move(cells));
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreateWaitTimer() const {
    const auto& record = RecordAs<FloatActionData>("not wait action data");
    return std::make_unique<ScriptedWaitAction>(record.duration);
}

std::unique_ptr<ScriptedAction>
ScriptedActionFactory::CreateSetSecondarySteerableGenericState() const {
    const auto& record = RecordAs<NumberActionData>("not number action data");
    return std::make_unique<ScriptedSetSecondarySteerableGenericStateAction>(
        *m_currentElement, static_cast<SecondarySteerableGenericState>(record.number));
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreateWaitForever() const {
    return std::make_unique<ScriptedWaitForever>();
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreateWaitForMultiArrival() const {
    const auto& record = RecordAs<MultiArrivalActionData>("not mutli arrival action data");
    m_positionTrigger.Add(m_currentElement, record.grids);
    // The cells become a set, so a cell listed twice in the record counts as one target. The
    // required count is passed on unchanged, including the value that stands for all players,
    // which the step resolves when it counts.
    return std::make_unique<ScriptedWaitForMultiArrival>(
        *m_currentElement, m_units, m_grid,
        std::unordered_set<GeometryLib::Point>(record.grids.begin(), record.grids.end()),
        record.requiredCount);
}

std::unique_ptr<ScriptedAction> ScriptedActionFactory::CreateScriptedActionDataAction() const {
    // The result is wrapped in a unique_ptr at once, so the step owns the command. The step also
    // accepts an empty pointer and then just finishes.
    return std::make_unique<ScriptedActionDataAction>(
        std::unique_ptr<Zavediduver::Command>(m_actions.DoCreate(m_currentRecord, 0)));
}

} // namespace Zaro
