/*
 * Implements the steps that move the scripted unit, wait for time or players, set its state or run
 * a command. Execute starts a step, and Update or an outside report brings it to Done, which the
 * runner looks for on its next update. The player waits install themselves as the element's
 * notifier in Execute, and Notify then feeds them units. Notify checks for the running state
 * first, since reports can arrive outside the step's turn.
 */
#include "core/elements/scripted/ScriptedActions.h"

#include "core/elements/scripted/ScriptedSteerableIME.h"
#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/elements/secondary/SteerableProximity.h"
#include "core/level/grid/GridMap.h"
#include "core/units/PathedSteering.h"
#include "core/units/SteerableUnitManager.h"

namespace Zaro {

namespace {

GeometryLib::Point CellOf(const GridMap& grid, const SteerableUnit& unit) {
    return grid.GetGridFromPosition(GeometryLib::FPointToPoint(unit.steerable.GetPosition()));
}

} // namespace

ScriptedPathedMoveAction::ScriptedPathedMoveAction(SteerableUnit& unit,
                                                   std::vector<GeometryLib::FPoint> waypoints)
    : m_unit(unit), m_waypoints(std::move(waypoints)) {}

void ScriptedPathedMoveAction::Execute() {
    // A repeated call must not append a second steering for the same path, so only a step that is
    // not started gets past here.
    if (GetStatus() != NotStarted) {
        return;
    }
    auto path = std::make_unique<PathedSteering>(m_unit.steerable, m_waypoints, kArrivalRadius);
    // The callback holds a bare pointer to this step, so the step must stay alive for as long as
    // the steering can call it.
    path->SetArrivedCallback([this] { SetArrived(true); });
    std::unique_ptr<Steering> steering = std::move(path);
    m_unit.steerer.AppendSteering(steering);
    SetStatus(Running);
}

void ScriptedPathedMoveAction::Update(float /*seconds*/) {
    // The callback only raises the flag. The status changes here, inside the runner's own update,
    // and not in the middle of the unit's steering.
    if (IsRunning() && m_arrived) {
        SetStatus(Done);
    }
}

void ScriptedPathedMoveAction::Reset() {
    ScriptedAction::Reset();
    m_arrived = false;
}

void ScriptedWaitAction::Update(float seconds) {
    if (!IsRunning()) {
        return;
    }
    m_elapsed += seconds;
    // With a duration of 1.0 and updates of 0.4 seconds the sum goes 0.4, 0.8, 1.2, so the wait
    // ends on the third update and the extra 0.2 is not carried into the next step. A zero
    // duration ends on the first update.
    if (m_elapsed >= m_duration) {
        SetStatus(Done);
    }
}

void ScriptedWaitAction::Reset() {
    ScriptedAction::Reset();
    // Needed for looping scripts: with the old sum kept, the wait would end on its first update in
    // the next round.
    m_elapsed = 0.0f;
}

ScriptedWaitForArrival::ScriptedWaitForArrival(ScriptedSteerableIME& element, const GridMap& grid,
                                               std::unordered_set<GeometryLib::Point> cells)
    : m_element(element), m_cells(std::move(cells)), m_grid(grid) {}

ScriptedWaitForArrival::ScriptedWaitForArrival(ScriptedSteerableIME& element, const GridMap& grid,
                                               const GeometryLib::Point& cell)
    : ScriptedWaitForArrival(element, grid, std::unordered_set<GeometryLib::Point>{cell}) {}

void ScriptedWaitForArrival::Execute() {
    SetStatus(Running);
    m_element.SetScriptedNotifier(this);
}

void ScriptedWaitForArrival::Notify(SteerableUnit* unit) {
    // The cell is worked out from the unit's position at the time of the report, so a unit
    // reported while standing off the target cells does not end the wait.
    if (!IsRunning() || unit == nullptr || m_cells.count(CellOf(m_grid, *unit)) == 0) {
        return;
    }
    SetStatus(Done);
    m_element.RemoveNotifier();
}

ScriptedWaitForContact::ScriptedWaitForContact(ScriptedSteerableIME& element, const GridMap& grid,
                                               std::unique_ptr<SteerableProximity> proximity)
    : m_element(element), m_grid(grid), m_proximity(std::move(proximity)) {}

ScriptedWaitForContact::~ScriptedWaitForContact() = default;

void ScriptedWaitForContact::Execute() {
    SetStatus(Running);
    m_element.SetScriptedNotifier(this);
    m_proximity->Update();
}

void ScriptedWaitForContact::Update(float /*seconds*/) {
    if (!IsRunning()) {
        return;
    }
    const SecondarySteerableUnit& scripted = *m_element.GetSecondaryUnit();
    // A copy: the tracker is updated below and must not change under the walk.
    const SteerableProximity::Trackings tracked = m_proximity->GetTrackedSteerables();
    for (const auto& [unit, cell] : tracked) {
        // Contact is judged by the unit's present position. The cell stored with it by Notify
        // plays no part in this test.
        if (scripted.IsTouching(unit->steerable.GetPosition(), kContactReach)) {
            SetStatus(Done);
            break;
        }
    }
    m_proximity->Update();
}

void ScriptedWaitForContact::Notify(SteerableUnit* unit) {
    if (IsRunning() && unit != nullptr) {
        m_proximity->Track(unit, CellOf(m_grid, *unit));
    }
}

ScriptedWaitForMultiArrival::ScriptedWaitForMultiArrival(
    ScriptedSteerableIME& element, SteerableUnitManager& units, const GridMap& grid,
    std::unordered_set<GeometryLib::Point> cells, uint32_t requiredCount)
    : m_element(element), m_units(units), m_cells(std::move(cells)), m_grid(grid),
      m_requiredCount(requiredCount) {}

ScriptedWaitForMultiArrival::ScriptedWaitForMultiArrival(ScriptedSteerableIME& element,
                                                         SteerableUnitManager& units,
                                                         const GridMap& grid,
                                                         const GeometryLib::Point& cell,
                                                         uint32_t requiredCount)
    : ScriptedWaitForMultiArrival(element, units, grid,
                                  std::unordered_set<GeometryLib::Point>{cell}, requiredCount) {}

void ScriptedWaitForMultiArrival::Execute() {
    SetStatus(Running);
    m_element.SetScriptedNotifier(this);
}

void ScriptedWaitForMultiArrival::Update(float /*seconds*/) {
    if (!IsRunning()) {
        return;
    }
    // Must come before the count, or a unit that has left the game since it was reported would
    // still help to reach the required number.
    CleanUpSteerables();
    if (EnoughArrived()) {
        SetStatus(Done);
        m_element.RemoveNotifier();
    }
    m_arrived.clear();
}

void ScriptedWaitForMultiArrival::Notify(SteerableUnit* unit) {
    if (IsRunning() && unit != nullptr && m_cells.count(CellOf(m_grid, *unit)) != 0) {
        m_arrived.insert(unit);
    }
}

void ScriptedWaitForMultiArrival::CleanUpSteerables() {
    std::erase_if(m_arrived, [this](SteerableUnit* unit) { return !m_units.HasSteerable(unit); });
}

bool ScriptedWaitForMultiArrival::EnoughArrived() const {
    const std::size_t required =
        m_requiredCount == kAllPlayers ? m_units.GetRaw().size() : m_requiredCount;
    // The set holds a unit once however often it is reported: with 2 required, one player reported
    // twice gives a size of 1 and the wait goes on. For all players the number is read afresh on
    // each call, so a player leaving lowers it. A required count of 0 is met at once.
    return m_arrived.size() >= required;
}

void ScriptedSetSecondarySteerableGenericStateAction::Update(float /*seconds*/) {
    if (!IsRunning()) {
        return;
    }
    // The whole state is copied and one field changed, because SetState is handed a complete state
    // and the other fields must keep their values.
    SecondarySteerableUnitState state = m_element.GetSecondaryUnitState();
    state.genericState = m_state;
    m_element.SetState(&state);
    SetStatus(Done);
}

ScriptedActionDataAction::ScriptedActionDataAction(std::unique_ptr<Zavediduver::Command> command)
    : m_command(std::move(command)) {}

ScriptedActionDataAction::~ScriptedActionDataAction() = default;

void ScriptedActionDataAction::Execute() {
    if (m_command) {
        m_command->Execute();
    }
    SetStatus(Done);
}

} // namespace Zaro
