#pragma once

#include "core/session/protocol/CommandData.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/Logger.h"

namespace Zaro {

class GameStateBufferManager;
class InputSendTracker;
class ScoreInterpolator;
class Simulator;

// A received command that carries a game state.
class IncomingGSCommand : public Halvo::IncomingCommand {
public:
    explicit IncomingGSCommand(CommandData data)
        : IncomingCommand(data.header), m_data(std::move(data)) {}

    const CommandData& GetCommandData() const { return m_data; }

protected:
    CommandData m_data;
};

// The server's snapshot (0 or 3). The score blocks behind the game state are read when the
// command is built, so they count even when the executor later drops the snapshot as stale.
class StateSyncCommand : public IncomingGSCommand {
public:
    // `scores` is the cursor at the first score block.
    StateSyncCommand(CommandData data, Zavediduver::ByteReader& scores,
                     GameStateBufferManager& buffer, Simulator& simulator, InputSendTracker& sent,
                     ScoreInterpolator& interpolator);

    // Acknowledges the local client's inputs, buffers the snapshot and takes its tick.
    void Execute() override;
    void AckInputs();

private:
    GameStateBufferManager& m_buffer;
    Simulator& m_simulator;
    InputSendTracker& m_sent;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
