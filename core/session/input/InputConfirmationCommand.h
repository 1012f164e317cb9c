#pragma once

#include "core/session/client/StateSyncCommand.h"
#include "foundation/utilities/Logger.h"

#include <memory>

namespace Halvo {
class CommandPusher;
}

namespace Zaro {

class BlockableManager;
class DialogTracker;
class GameInstance;
class GameStatePacker;
class InputAckTracker;
class InputEventTrigger;
class InputResult;
class PlayerInfoManager;
class ServerSimulationUpdater;
class SteerableUnitManager;
struct GridMapComponents;
class InputData;
struct SteerableUnit;

// A client's tick on the server (commands 1 and 2): takes its acknowledgement and its new
// inputs, lets the world step if the tick rule allows, and answers with the client's
// snapshot (3). Runs on the server thread. None of the parts is owned.
class InputConfirmationCommand : public IncomingGSCommand {
public:
    struct Parts {
        GameInstance& instance;
        ServerSimulationUpdater& updater;
        SteerableUnitManager& units;
        PlayerInfoManager& players;
        DialogTracker& dialogs;
        GridMapComponents& grid;
        BlockableManager& blockables;
        InputEventTrigger& inputEvents;
        InputAckTracker& acks;
        GameStatePacker& packer;
    };

    // The pusher is the sender's state pusher.
    InputConfirmationCommand(CommandData data, const Halvo::CommandPusher& replies,
                             const Parts& parts)
        : IncomingGSCommand(std::move(data)), m_replies(replies), m_parts(parts) {}

    void Execute() override;
    void UpdateCharacter();
    void ProcessInputs();
    // Sets the unit on a path to the input's point; nothing for a unit that is exiting.
    std::unique_ptr<InputResult> PathedMove(const InputData& input, SteerableUnit& unit);
    std::unique_ptr<InputResult> StopDialog();

private:
    uint32_t Sender() const { return GetHeader().source; }

    const Halvo::CommandPusher& m_replies;
    Parts m_parts;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
