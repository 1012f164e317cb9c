#include "core/session/snapshots/GSCommandPusher.h"

#include "core/session/scores/ScoreKeeperManager.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/session/snapshots/GameStatePacker.h"

namespace Zaro {

void GSCommandPusher::SetData(Halvo::CommandHeader& header,
                              Zavediduver::BinaryStream& stream) const {
    GameState& state = m_state;
    m_generator->GenerateInto(m_clientId, state);
    if (m_packer != nullptr) {
        // Only the map state is packed and stored, so the rest is not copied.
        MapState complete = std::move(state.mapState);
        state.mapState = MapState();
        const MapState packed = m_packer->PackMapState(header.source, complete);
        const RecordBytesCache::Entries entries = m_packer->WrittenEntries(packed);
        // Room for the score blocks as long as the last reply's: they grow with the clients.
        stream.Reserve(static_cast<unsigned int>(stream.GetBuffer().size()) +
                       state.GetReadSizeBeforeMapState() +
                       packed.GetReadSize(entries.traps, entries.elements) + m_scoreBytes);
        // GameState::Serialize, with the entries' bytes of the tables this step's replies share.
        state.SerializeHeader(stream);
        state.SerializeClientStates(stream);
        state.SerializeInputStates(stream);
        state.SerializeAckedInputTicks(stream);
        packed.Serialize(stream, entries.traps, entries.elements);
        m_packer->AddMapState(m_clientId, state.tick, complete);
    } else {
        state.Serialize(stream);
    }
    if (m_scores != nullptr) {
        const std::size_t before = stream.GetBuffer().size();
        m_scores->SerializeScores(stream);
        m_scoreBytes = static_cast<unsigned int>(stream.GetBuffer().size() - before);
    }
}

} // namespace Zaro
