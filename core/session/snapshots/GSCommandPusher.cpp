#include "core/session/snapshots/GSCommandPusher.h"

#include "core/session/scores/ScoreKeeperManager.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/session/snapshots/GameStatePacker.h"

namespace Zaro {

void GSCommandPusher::SetData(Halvo::CommandHeader& header,
                              Zavediduver::BinaryStream& stream) const {
    const GameState state = m_generator->Generate(m_clientId);
    if (m_packer != nullptr) {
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
