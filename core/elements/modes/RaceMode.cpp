/*
 * Drives a race as a state machine with two inputs: ShouldInteract reacts to units on start and
 * finish cells, and Update carries the countdown forward and keeps the ranking fresh while racing.
 * Both run the record's actions through Run. The rankings live in the tracker and are copied into
 * the state only when the state is asked for.
 */
#include "core/elements/modes/RaceMode.h"

#include "core/level/elements/RaceModeElement.h"
#include "core/units/ActionFactory.h"
#include "core/units/UnitTriggeredCommand.h"
#include "foundation/utilities/Command.h"

#include <memory>

namespace Zaro {

RaceMode::RaceMode(RaceModeElement* record, ActionFactory& actions, SteerableUnitManager& units,
                   const NumberedElementManager& elements, const CheckpointManager& checkpoints,
                   const GridMap& grid)
    : UpdatableInteractiveMapElement(record), m_actions(actions),
      m_tracker(*record, grid, elements, checkpoints, units), m_record(record) {}

bool RaceMode::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    if (!m_enabled) {
        return false;
    }
    const bool onFinish = m_record->finishGrids.count(grid) != 0;
    switch (m_state.state) {
    case ERaceModeState::WaitingForStart:
        // The start test comes before the finish test, so a cell in both sets starts the
        // countdown.
        if (m_record->startGrids.count(grid) != 0) {
            m_state.state = ERaceModeState::CountdownThree;
            // The timer is zeroed here and not in Reset, so a new countdown starts from 0 whatever
            // the last race left in it.
            m_elapsed = 0;
            return true;
        }
        return onFinish && Finish(unit);
    case ERaceModeState::Racing:
        return onFinish && Finish(unit);
    case ERaceModeState::Finished:
        // Later arrivals still interact, but the finish actions are not run again.
        return onFinish;
    default:
        return false;
    }
}

bool RaceMode::Finish(SteerableUnit* unit) {
    Run(m_record->finishActions, unit);
    m_state.state = ERaceModeState::Finished;
    return true;
}

void RaceMode::Run(ActionList& actions, SteerableUnit* unit) {
    for (const std::unique_ptr<ActionData>& action : actions) {
        // The command lives for one pass of the loop only. The factory may return null for an
        // action, which is then skipped. The unit is null for the start actions, as no single unit
        // sets them off.
        const std::unique_ptr<Zavediduver::Command> command(m_actions.DoCreate(action.get(), 0));
        if (command != nullptr) {
            ExecuteFor(*command, unit);
        }
    }
}

void RaceMode::Reset() {
    m_state.state = ERaceModeState::WaitingForStart;
}

void RaceMode::SetState(InteractiveMapElementState* state) {
    const auto* received = dynamic_cast<RaceModeState*>(state);
    if (received != nullptr) {
        m_state = *received;
    }
}

RaceModeState& RaceMode::GetRaceModeState() {
    m_state.rankings = m_tracker.GetRankings();
    return m_state;
}

void RaceMode::Update(float seconds) {
    if (!m_enabled || m_state.state == ERaceModeState::WaitingForStart) {
        return;
    }
    // One timer from the start of the countdown.
    m_elapsed += seconds;
    // At most one state change happens per call, and the limits count from the start of the
    // countdown: updates of 0.5 s reach CountdownTwo at 1.0, CountdownOne at 2.0 and Racing at
    // 3.0.
    switch (m_state.state) {
    case ERaceModeState::CountdownThree:
        if (m_elapsed >= 1.0f) {
            m_state.state = ERaceModeState::CountdownTwo;
        }
        break;
    case ERaceModeState::CountdownTwo:
        if (m_elapsed >= 2.0f) {
            m_state.state = ERaceModeState::CountdownOne;
        }
        break;
    case ERaceModeState::CountdownOne:
        if (m_elapsed >= 3.0f) {
            m_state.state = ERaceModeState::Racing;
            // Ranked before the start actions run, so that a state read by one of them already has
            // an order.
            m_tracker.Update();
            Run(m_record->startActions, nullptr);
        }
        break;
    case ERaceModeState::Racing:
        m_tracker.Update();
        break;
    default:
        break;
    }
}

} // namespace Zaro
