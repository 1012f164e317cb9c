/*
 * Writes one client's freshly generated state into an outgoing command, packed when a packer is
 * set, then the scores if there is a score manager.
 */
#include "core/session/GSCommandPusher.h"

#include "core/session/GameStateGenerator.h"
#include "core/session/GameStatePacker.h"
#include "core/session/ScoreKeeperManager.h"

namespace Zaro {

void GSCommandPusher::SetData(Halvo::CommandHeader& header,
                              Zavediduver::BinaryStream& stream) const {
    const GameState state = m_generator->Generate(m_clientId);
    if (m_packer != nullptr) {
        // Pack runs before AddGameState, so this state is not yet recorded while it is being
        // packed.
        m_packer->Pack(header.source, state).Serialize(stream);
        m_packer->AddGameState(m_clientId, state);
    } else {
        state.Serialize(stream);
    }
    if (m_scores != nullptr) {
        m_scores->SerializeScores(stream);
    }
}

} // namespace Zaro
