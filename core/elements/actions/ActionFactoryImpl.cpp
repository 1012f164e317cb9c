/*
 * Builds commands from action records through a table keyed by action type, filled once in the
 * constructor. DoCreate stores the record as the current one, looks up the builder for its type
 * and runs it; the builder reads that record back through RecordAs, which throws when the class
 * does not fit. Builders therefore work only while a current record is set. Some commands receive
 * numbers taken from the record, others a pointer into it, and for the latter the record has to
 * outlive the command.
 */
#include "core/elements/actions/ActionFactoryImpl.h"

#include "core/elements/actions/DialogCommands.h"
#include "core/elements/actions/ElementCommands.h"
#include "core/elements/actions/EventCommands.h"
#include "core/elements/actions/NumberedElementCommands.h"
#include "core/elements/actions/TrapCommands.h"
#include "core/elements/actions/UnitCommands.h"
#include "core/level/events/ActionData.h"

namespace Zaro {

namespace {

// Texts of the exceptions RecordAs throws for a record of the wrong class. Several builders share
// each one, so the text tells the expected kind of data, not the action type.
constexpr const char* kNotTrapNumber = "not trap number data";
constexpr const char* kNotNumbers = "not numbers data";
constexpr const char* kNotMove = "not move data";
constexpr const char* kNotDialogNumber = "not dialog number data";

} // namespace

// DoCreate asks this only after the table lookup has failed, so a type listed here still makes a
// command once a row is added for it. It merely selects the error: 34 lies in 33 to 36 and gives
// "invalid commandID", while a type such as 2, were its row missing, would give "Not yet
// Implemented".
bool IsCommandlessActionType(uint32_t type) {
    return type == 3 || (type >= 33 && type <= 36) || type == 38 || type == 41 || type == 45 ||
           type == 48 || type > 49;
}

// The managers are held by reference and must outlive the factory. The timer trigger is not among
// the arguments: it stays null until SetTimerEventTrigger is called, and timer actions cannot be
// built before that.
ActionFactoryImpl::ActionFactoryImpl(MapEventManager& events, TrapManager& traps,
                                     SteerableUnitManager& units, DialogTracker& dialogs,
                                     NumberedElementManager& elements,
                                     CheckpointManager& checkpoints, ExitTogether exitTogether)
    : m_events(events), m_traps(traps), m_units(units), m_dialogs(dialogs), m_elements(elements),
      m_checkpoints(checkpoints), m_exitTogether(std::move(exitTogether)) {
    AddType(0, &ActionFactoryImpl::CreateEnableTrapCommand);
    AddType(1, &ActionFactoryImpl::CreateDisableTrapCommand);
    AddType(2, &ActionFactoryImpl::CreateMovePlayerCommand);
    AddType(4, &ActionFactoryImpl::CreatePlayDialogCommand);
    AddType(5, &ActionFactoryImpl::CreateStopDialogCommand);
    AddType(6, &ActionFactoryImpl::CreatePlayWaitedDialogCommand);
    AddType(7, &ActionFactoryImpl::CreateStopWaitedDialogCommand);
    AddType(8, &ActionFactoryImpl::CreateHideTrapCommand);
    AddType(9, &ActionFactoryImpl::CreateShowTrapCommand);
    AddType(14, &ActionFactoryImpl::CreatePlaySequencedDialogCommand);
    AddType(15, &ActionFactoryImpl::CreateRandomDialogCommand);
    AddType(16, &ActionFactoryImpl::CreateTimerActionCommand);
    AddType(19, &ActionFactoryImpl::CreateEnableEventCommand);
    AddType(20, &ActionFactoryImpl::CreateDisableEventCommand);
    AddType(21, &ActionFactoryImpl::CreateEnableEventsCommand);
    AddType(22, &ActionFactoryImpl::CreateDisableEventsCommand);
    AddType(23, &ActionFactoryImpl::CreateSetSpawnPositionCommand);
    AddType(24, &ActionFactoryImpl::CreateEnableNumberedElementCommand);
    AddType(25, &ActionFactoryImpl::CreateDisableNumberedElementCommand);
    AddType(26, &ActionFactoryImpl::CreateShowNumberedElementCommand);
    AddType(27, &ActionFactoryImpl::CreateHideNumberedElementCommand);
    AddType(29, &ActionFactoryImpl::CreateToggleTrapVisibilityCommand);
    AddType(30, &ActionFactoryImpl::CreateToggleTrapEnableCommand);
    AddType(31, &ActionFactoryImpl::CreateEnableTrapsCommand);
    AddType(32, &ActionFactoryImpl::CreateDisableTrapsCommand);
    // The exit builder needs the client id, which AddType discards, so this row is entered through
    // AddTypes with a range of one type.
    AddTypes(37, 37, [](const ActionFactoryImpl& factory, unsigned int clientId) {
        return factory.CreateExitLevelCommand(clientId);
    });
    AddType(40, &ActionFactoryImpl::CreateSetFollowHitTrapStateCommand);
    AddType(43, &ActionFactoryImpl::CreateDisableAllSteeringCommand);
    AddType(44, &ActionFactoryImpl::CreateEnableAllSteeringCommand);
    AddType(46, &ActionFactoryImpl::CreateEnableNumberedElementsCommand);
    AddType(47, &ActionFactoryImpl::CreateDisableNumberedElementsCommand);
    AddType(49, &ActionFactoryImpl::CreateToggleTrapCommand);
    // Runs last, so a row it adds for a type already entered above replaces that row.
    AddElementActionTypes(*this);
}

// The action must not be null, as its type is read at once. The result is a raw pointer the caller
// has to delete.
Zavediduver::Command* ActionFactoryImpl::DoCreate(ActionData* action, unsigned int clientId) {
    // Set before the builder runs, because builders take no record argument. It is not cleared
    // afterwards, so GetCurrentRecord keeps returning the last record, even after a failed build.
    m_currentRecord = action;
    const auto found = m_builders.find(action->type);
    if (found == m_builders.end()) {
        if (IsCommandlessActionType(action->type)) {
            throw std::runtime_error("invalid commandID");
        }
        throw std::runtime_error("Not yet Implemented");
    }
    return found->second(*this, clientId).release();
}

std::vector<Zavediduver::Command*>
ActionFactoryImpl::DoCreate(std::vector<std::unique_ptr<ActionData>>& actions,
                            unsigned int clientId) {
    // Holds the commands as owners while the rest are built: if the third of five records throws,
    // the first two commands are freed during unwinding.
    std::vector<Command> made;
    // Reserving up front means emplace_back never has to reallocate while a freshly made raw
    // pointer is not yet owned.
    made.reserve(actions.size());
    for (const std::unique_ptr<ActionData>& action : actions) {
        made.emplace_back(DoCreate(action.get(), clientId));
    }
    std::vector<Zavediduver::Command*> commands;
    // Space is reserved before the first release, so push_back cannot fail on allocation and lose
    // commands that no longer have an owner. An empty action list gives an empty result.
    commands.reserve(made.size());
    for (Command& command : made) {
        commands.push_back(command.release());
    }
    return commands;
}

// A range whose first type is above its last adds nothing.
void ActionFactoryImpl::AddTypes(uint32_t firstType, uint32_t lastType, const Builder& builder) {
    // The counter is 64 bits wide so the loop can end when lastType is the largest uint32_t; a
    // 32-bit counter would wrap to 0 and always stay within the range.
    for (uint64_t type = firstType; type <= lastType; ++type) {
        m_builders[static_cast<uint32_t>(type)] = builder;
    }
}

// Wraps a member builder in the table's common signature and drops the client id, which these
// builders do not use.
void ActionFactoryImpl::AddType(uint32_t type, Command (ActionFactoryImpl::*builder)() const) {
    AddTypes(type, type, [builder](const ActionFactoryImpl& factory, unsigned int) {
        return (factory.*builder)();
    });
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateEnableTrapCommand() const {
    return std::make_unique<EnableTrapCommand>(m_traps,
                                               RecordAs<NumberActionData>(kNotTrapNumber).number);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateDisableTrapCommand() const {
    return std::make_unique<DisableTrapCommand>(m_traps,
                                                RecordAs<NumberActionData>(kNotTrapNumber).number);
}

// The record supplies both the index of the unit to move and the target position.
ActionFactoryImpl::Command ActionFactoryImpl::CreateMovePlayerCommand() const {
    const auto& move = RecordAs<MoveSteerableData>(kNotMove);
    return std::make_unique<MoveSteerableCommand>(m_units, move.steerableIndex, move.position);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreatePlayDialogCommand() const {
    return std::make_unique<PlayDialogCommand>(m_dialogs,
                                               RecordAs<NumberActionData>(kNotDialogNumber).number);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateStopDialogCommand() const {
    return std::make_unique<StopDialogCommand>(m_dialogs,
                                               RecordAs<NumberActionData>(kNotDialogNumber).number);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreatePlayWaitedDialogCommand() const {
    return std::make_unique<PlayWaitedDialogCommand>(
        m_dialogs, m_units, RecordAs<NumberActionData>(kNotDialogNumber).number);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateStopWaitedDialogCommand() const {
    // Called for its check alone: the number is not used, since the command stops whatever plays,
    // but a record of the wrong class must still throw.
    RecordAs<NumberActionData>(kNotDialogNumber);
    return std::make_unique<StopWaitedDialogCommand>(m_dialogs, m_units);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateHideTrapCommand() const {
    return std::make_unique<HideTrapCommand>(m_traps,
                                             RecordAs<NumberActionData>(kNotTrapNumber).number);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateShowTrapCommand() const {
    return std::make_unique<ShowTrapCommand>(m_traps,
                                             RecordAs<NumberActionData>(kNotTrapNumber).number);
}

// Hands over the address of the record's own list rather than a copy, so the record must stay
// alive and in place as long as the command.
ActionFactoryImpl::Command ActionFactoryImpl::CreatePlaySequencedDialogCommand() const {
    return std::make_unique<PlaySequencedDialogCommand>(
        m_dialogs, &RecordAs<NumbersActionData>(kNotNumbers).numbers);
}

// Takes the record's list by address too, with the same demand on the record's lifetime.
ActionFactoryImpl::Command ActionFactoryImpl::CreateRandomDialogCommand() const {
    return std::make_unique<PlayRandomDialogCommand>(
        m_dialogs, &RecordAs<NumbersActionData>(kNotNumbers).numbers);
}

// The record is checked before the timer, so a wrong record is reported as such even when no timer
// is set. The command gets a pointer to the record and a reference to the timer, and both must
// outlive it.
ActionFactoryImpl::Command ActionFactoryImpl::CreateTimerActionCommand() const {
    auto& timed = RecordAs<TimerActionData>("not timer action data");
    if (m_timer == nullptr) {
        throw std::runtime_error("no timereven trigger, revisit this dependency in the future");
    }
    return std::make_unique<TimerActionCommand>(&timed, *m_timer);
}

// The single number is wrapped in a list so that types 19 and 21 share one command class: number 7
// becomes the list {7}.
ActionFactoryImpl::Command ActionFactoryImpl::CreateEnableEventCommand() const {
    return std::make_unique<EnableEventCommand>(
        m_events, std::vector<uint32_t>{RecordAs<NumberActionData>(kNotNumbers).number});
}

// Types 20 and 22 share their command in the same way, with a list of one here.
ActionFactoryImpl::Command ActionFactoryImpl::CreateDisableEventCommand() const {
    return std::make_unique<DisableEventCommand>(
        m_events, std::vector<uint32_t>{RecordAs<NumberActionData>(kNotNumbers).number});
}

// Differs from the single form only in the record class: a NumberActionData is refused here, even
// though both forms end in the same command.
ActionFactoryImpl::Command ActionFactoryImpl::CreateEnableEventsCommand() const {
    return std::make_unique<EnableEventCommand>(m_events,
                                                RecordAs<NumbersActionData>(kNotNumbers).numbers);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateDisableEventsCommand() const {
    return std::make_unique<DisableEventCommand>(m_events,
                                                 RecordAs<NumbersActionData>(kNotNumbers).numbers);
}

// Reads the same record class as the move action, but the command also gets the checkpoints and
// sets a spawn point instead of moving the unit.
ActionFactoryImpl::Command ActionFactoryImpl::CreateSetSpawnPositionCommand() const {
    const auto& move = RecordAs<MoveSteerableData>(kNotMove);
    return std::make_unique<SetSpawnPointCommand>(m_units, m_checkpoints, move.steerableIndex,
                                                  move.position);
}

// A list of one again, shared with type 46, which passes a whole list.
ActionFactoryImpl::Command ActionFactoryImpl::CreateEnableNumberedElementCommand() const {
    return std::make_unique<EnableNumberedElementCommand>(
        m_elements, std::vector<uint32_t>{RecordAs<NumberActionData>(kNotNumbers).number});
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateDisableNumberedElementCommand() const {
    return std::make_unique<DisableNumberedElementCommand>(
        m_elements, std::vector<uint32_t>{RecordAs<NumberActionData>(kNotNumbers).number});
}

// Showing and hiding take one plain number; unlike enabling and disabling, they have no row here
// for a list.
ActionFactoryImpl::Command ActionFactoryImpl::CreateShowNumberedElementCommand() const {
    return std::make_unique<ShowNumberedElementCommand>(
        m_elements, RecordAs<NumberActionData>(kNotNumbers).number);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateHideNumberedElementCommand() const {
    return std::make_unique<HideNumberedElementCommand>(
        m_elements, RecordAs<NumberActionData>(kNotNumbers).number);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateToggleTrapVisibilityCommand() const {
    return std::make_unique<ToggleTrapVisibilityCommand>(
        m_traps, RecordAs<NumberActionData>(kNotTrapNumber).number);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateToggleTrapEnableCommand() const {
    return std::make_unique<ToggleTrapEnableCommand>(
        m_traps, RecordAs<NumberActionData>(kNotTrapNumber).number);
}

// The record's number and value are passed on in that order; both are numbers, so swapping them
// would still compile.
ActionFactoryImpl::Command ActionFactoryImpl::CreateSetFollowHitTrapStateCommand() const {
    const auto& record = RecordAs<TwoNumbersActionData>("not follow hit trap state data");
    return std::make_unique<SetFollowHitTrapStateCommand>(m_traps, record.number, record.value);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateEnableTrapsCommand() const {
    return std::make_unique<EnableTrapsCommand>(m_traps,
                                                RecordAs<NumbersActionData>(kNotNumbers).numbers);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateDisableTrapsCommand() const {
    return std::make_unique<DisableTrapsCommand>(m_traps,
                                                 RecordAs<NumbersActionData>(kNotNumbers).numbers);
}

// Whether players leave together is asked when the command is built, not when it executes, so a
// later change of the answer does not affect a command already made. An unset function counts as
// no. Only the single exit needs the client id; the joint one works on all units.
ActionFactoryImpl::Command ActionFactoryImpl::CreateExitLevelCommand(unsigned int clientId) const {
    if (m_exitTogether && m_exitTogether()) {
        return std::make_unique<ExitAllLevelCommand>(m_units);
    }
    return std::make_unique<ExitLevelCommand>(m_units, clientId);
}

// Reads no record, so the class of the action's record is not checked for this type or for its
// enabling counterpart.
ActionFactoryImpl::Command ActionFactoryImpl::CreateDisableAllSteeringCommand() const {
    return std::make_unique<DisableAllSteeringCommand>(m_units);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateEnableAllSteeringCommand() const {
    return std::make_unique<EnableAllSteeringCommand>(m_units);
}

// Type 47: the record's list goes to the command that type 25 uses with one number.
ActionFactoryImpl::Command ActionFactoryImpl::CreateDisableNumberedElementsCommand() const {
    return std::make_unique<DisableNumberedElementCommand>(
        m_elements, RecordAs<NumbersActionData>(kNotNumbers).numbers);
}

ActionFactoryImpl::Command ActionFactoryImpl::CreateEnableNumberedElementsCommand() const {
    return std::make_unique<EnableNumberedElementCommand>(
        m_elements, RecordAs<NumbersActionData>(kNotNumbers).numbers);
}

// Passes the list by address, unlike the commands that enable or disable several traps, so here
// the record must outlive the command. Its error text is also its own.
ActionFactoryImpl::Command ActionFactoryImpl::CreateToggleTrapCommand() const {
    return std::make_unique<ToggleTrapsEnableCommand>(
        m_traps, &RecordAs<NumbersActionData>("not trap numbers data").numbers);
}

} // namespace Zaro
