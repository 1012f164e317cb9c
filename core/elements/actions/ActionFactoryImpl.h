#pragma once

#include "core/level/format/RecordAs.h"
#include "core/units/ActionFactory.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Zaro {

class CheckpointManager;
class DialogTracker;
class MapEventManager;
class NumberedElementManager;
class SteerableUnitManager;
class TimerEventTrigger;
class TrapManager;

// Turns action records into commands by their action type. Each type is a row of its table
// (type -> builder); a builder checks the record's class and makes the command.
class ActionFactoryImpl : public ActionFactory {
public:
    using Command = std::unique_ptr<Zavediduver::Command>;
    // The current record is set when a builder runs; the client id matters to exits only.
    using Builder = std::function<Command(const ActionFactoryImpl&, unsigned int clientId)>;
    // Whether every player exits together when one reaches an exit: the session's answer from
    // its game instance.
    using ExitTogether = std::function<bool()>;

    ActionFactoryImpl(MapEventManager& events, TrapManager& traps, SteerableUnitManager& units,
                      DialogTracker& dialogs, NumberedElementManager& elements,
                      CheckpointManager& checkpoints, ExitTogether exitTogether);

    // The session hands the timer trigger over once it exists.
    void SetTimerEventTrigger(TimerEventTrigger* timer) { m_timer = timer; }

    // Throws std::runtime_error "invalid commandID" for a type that makes no command, and the
    // builder's text for a record of the wrong class. The caller owns the command.
    Zavediduver::Command* DoCreate(ActionData* action, unsigned int clientId) override;
    // All or nothing: a failing record throws and no command is left over.
    std::vector<Zavediduver::Command*> DoCreate(std::vector<std::unique_ptr<ActionData>>& actions,
                                                unsigned int clientId) override;

    // Builds the types first to last, both included; a later row replaces an earlier one.
    void AddTypes(uint32_t firstType, uint32_t lastType, const Builder& builder);

    // What builders build with.
    ActionData* GetCurrentRecord() const { return m_currentRecord; }
    MapEventManager& GetEvents() const { return m_events; }
    TrapManager& GetTraps() const { return m_traps; }
    SteerableUnitManager& GetUnits() const { return m_units; }
    DialogTracker& GetDialogs() const { return m_dialogs; }
    NumberedElementManager& GetElements() const { return m_elements; }
    CheckpointManager& GetCheckpoints() const { return m_checkpoints; }

    // The current record as the class a type needs, else std::runtime_error with the message.
    template <typename Record> Record& RecordAs(const char* message) const {
        return Zaro::RecordAs<Record>(m_currentRecord, message);
    }

    Command CreateEnableTrapCommand() const;
    Command CreateDisableTrapCommand() const;
    Command CreateMovePlayerCommand() const;
    Command CreatePlayDialogCommand() const;
    Command CreateStopDialogCommand() const;
    Command CreatePlayWaitedDialogCommand() const;
    Command CreateStopWaitedDialogCommand() const;
    Command CreateHideTrapCommand() const;
    Command CreateShowTrapCommand() const;
    Command CreatePlaySequencedDialogCommand() const;
    Command CreateRandomDialogCommand() const;
    Command CreateTimerActionCommand() const;
    Command CreateEnableEventCommand() const;
    Command CreateDisableEventCommand() const;
    Command CreateEnableEventsCommand() const;
    Command CreateDisableEventsCommand() const;
    Command CreateSetSpawnPositionCommand() const;
    Command CreateEnableNumberedElementCommand() const;
    Command CreateDisableNumberedElementCommand() const;
    Command CreateShowNumberedElementCommand() const;
    Command CreateHideNumberedElementCommand() const;
    Command CreateToggleTrapVisibilityCommand() const;
    Command CreateToggleTrapEnableCommand() const;
    Command CreateSetFollowHitTrapStateCommand() const;
    Command CreateEnableTrapsCommand() const;
    Command CreateDisableTrapsCommand() const;
    Command CreateExitLevelCommand(unsigned int clientId) const;
    Command CreateDisableAllSteeringCommand() const;
    Command CreateEnableAllSteeringCommand() const;
    Command CreateDisableNumberedElementsCommand() const;
    Command CreateEnableNumberedElementsCommand() const;
    Command CreateToggleTrapCommand() const;

private:
    void AddType(uint32_t type, Command (ActionFactoryImpl::*builder)() const);

    MapEventManager& m_events;
    TrapManager& m_traps;
    SteerableUnitManager& m_units;
    ActionData* m_currentRecord = nullptr;
    DialogTracker& m_dialogs;
    NumberedElementManager& m_elements;
    TimerEventTrigger* m_timer = nullptr;
    CheckpointManager& m_checkpoints;
    ExitTogether m_exitTogether;
    std::map<uint32_t, Builder> m_builders;
};

// Action types that are steps of scripted units, or not used at all: they make no command.
bool IsCommandlessActionType(uint32_t type);

} // namespace Zaro
