/*
 * Handles one client request from acknowledgement to reply. Execute records which tick the client
 * acknowledged, takes over its character, applies its new inputs, offers the world a step and
 * pushes the answer. ProcessInputs relies on the ack tracker to tell new states from resent ones
 * and hands a result for each finite input to the input event trigger. PathedMove and StopDialog
 * build their own results, which replace the default one.
 */
#include "core/session/input/InputConfirmationCommand.h"

#include "core/elements/actions/DialogCommands.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/triggers/InputResult.h"
#include "core/session/input/FiniteInputs.h"
#include "core/session/input/InputAckTracker.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/server/ServerSimulationUpdater.h"
#include "core/session/snapshots/GameStatePacker.h"
#include "core/units/PathFindingSteerer.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/commands/CommandPusher.h"

namespace Zaro {

void InputConfirmationCommand::Execute() {
    m_parts.packer.SetLastAckedTick(Sender(), m_data.state.tick);
    UpdateCharacter();
    ProcessInputs();
    // Comes after the inputs, so that a step taken now already works with them, and before the
    // reply is pushed.
    m_parts.updater.UpdateFromClient(Sender());

    // The reply starts as a copy of the request's header, so a field not set below keeps the
    // request's value. The flag is cleared for that reason, and the request's route source becomes
    // the destination.
    Halvo::CommandHeader reply = GetHeader();
    reply.commandId = static_cast<uint32_t>(CommandID::StateSyncResponse);
    reply.flag = 0;
    reply.respondsTo = GetHeader().number;
    reply.routeSource = m_parts.instance.hostId;
    reply.routeDestination = GetHeader().routeSource;
    m_replies.Push(reply);
}

void InputConfirmationCommand::UpdateCharacter() {
    // A sender whose player record has not arrived yet has nothing to update.
    if (!m_parts.players.HasPlayerInfo(Sender())) {
        return;
    }
    for (const ClientState& client : m_data.state.clientStates) {
        // The state may list several clients, but only the sender's own entry counts, so one
        // client cannot change another player's character.
        if (client.clientId == Sender()) {
            m_parts.players.GetPlayerInfo(Sender()).character = client.character;
        }
    }
}

void InputConfirmationCommand::ProcessInputs() {
    const std::vector<InputState> unseen =
        m_parts.acks.DiffInputStates(Sender(), m_data.state.inputStates);
    SteerableUnit& unit = m_parts.units.GetUnit(Sender());
    for (const InputState& state : unseen) {
        for (const InputData& input : FiniteInputs(state)) {
            StepSteerer& stepper = unit.steerer.GetStepper();
            // The default result says the kind was executed on this unit. The step and joystick
            // cases keep it, the move and dialog cases replace it, and a kind without a case
            // steers nothing but still reaches the trigger with it.
            std::unique_ptr<InputResult> result =
                InputResult::CreateExecuted(static_cast<uint8_t>(input.kind), &unit);
            switch (input.kind) {
            case InputID::MoveTo:
                result = PathedMove(input, unit);
                break;
            case InputID::StopDialog:
            case InputID::ContinueDialog:
                result = StopDialog();
                break;
            case InputID::StepUp:
                stepper.StepUp();
                break;
            case InputID::CancelStepUp:
                stepper.CancelStepUp();
                break;
            case InputID::StepDown:
                stepper.StepDown();
                break;
            case InputID::CancelStepDown:
                stepper.CancelStepDown();
                break;
            case InputID::StepRight:
                stepper.StepRight();
                break;
            case InputID::CancelStepRight:
                stepper.CancelStepRight();
                break;
            case InputID::StepLeft:
                stepper.StepLeft();
                break;
            case InputID::CancelStepLeft:
                stepper.CancelStepLeft();
                break;
            case InputID::Joystick:
                unit.steerer.GetJoystick().Move(input.point);
                break;
            default:
                break;
            }
            // The trigger gets a plain pointer, and the result is destroyed at the end of this
            // pass, so the pointer must not be kept.
            m_parts.inputEvents.Update(result.get());
        }
    }
    // Must follow the diff above, or every state would count as applied. With 7 and 8 stored, a
    // request carrying 8 and 9 applies 9 and leaves 8 and 9 stored.
    m_parts.acks.ProcessInputStates(Sender(), m_data.state.inputStates);
}

std::unique_ptr<InputResult> InputConfirmationCommand::PathedMove(const InputData& input,
                                                                  SteerableUnit& unit) {
    const auto kind = static_cast<uint8_t>(InputID::MoveTo);
    // The refused move still yields a result, marked as unexecuted, so the trigger can tell it
    // from a move that was made.
    if (unit.steerable.GetStateManager().IsExiting()) {
        return InputResult::CreateUnexecuted(kind, &unit);
    }
    PathFindingSteerer(unit, m_parts.grid, m_parts.blockables).MoveTo(input.point);
    return InputResult::CreateExecuted(kind, &unit);
}

std::unique_ptr<InputResult> InputConfirmationCommand::StopDialog() {
    // Read before the stop, so the result names the same dialog the command was given, whatever
    // stopping does to the tracker.
    const uint32_t number = m_parts.dialogs.GetLastPlayedDialogNumber();
    StopDialogCommand(m_parts.dialogs, number).Execute();
    return NumberInputResult::CreateExecuted(InputResult::kDialogInput, number, nullptr);
}

} // namespace Zaro
