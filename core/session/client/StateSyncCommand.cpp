/*
 * Carries a server snapshot into the client: scores on construction, then input acknowledgement,
 * buffering and the simulator's tick on execution.
 */
#include "core/session/client/StateSyncCommand.h"

#include "core/session/client/GameStateBufferManager.h"
#include "core/session/input/InputSendTracker.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "core/units/Simulator.h"

namespace Zaro {

StateSyncCommand::StateSyncCommand(CommandData data, Zavediduver::ByteReader& scores,
                                   GameStateBufferManager& buffer, Simulator& simulator,
                                   InputSendTracker& sent, ScoreInterpolator& interpolator)
    : IncomingGSCommand(std::move(data)), m_buffer(buffer), m_simulator(simulator), m_sent(sent) {
    // Read here because the command keeps neither the cursor nor the interpolator.
    interpolator.DeserializeScores(scores);
}

void StateSyncCommand::Execute() {
    AckInputs();
    m_buffer.AddGameState(m_data.state);
    // Taken even when the buffer ignored the snapshot as a duplicate.
    m_simulator.SetTick(m_data.state.tick);
}

void StateSyncCommand::AckInputs() {
    for (const AckedInputTicks& acked : m_data.state.ackedInputTicks) {
        // The entry of the client named in the header is the one that counts; without it nothing
        // is acknowledged.
        if (acked.clientId == m_data.header.source) {
            m_sent.AckInputs(acked.ticks);
            return;
        }
    }
}

} // namespace Zaro
