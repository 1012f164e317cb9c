#pragma once

#include "core/session/scores/ScoreInterpolationData.h"
#include "core/session/scores/ScoreKeeperID.h"

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace Zavediduver {
class ByteReader;
}

namespace Zaro {

// The latest scores of every client of one game client, read from the score blocks that
// follow the game state in every snapshot. The blocks carry no ids or lengths, so the set of
// expected keepers must be the set the server writes. Main thread only.
class ScoreInterpolator {
public:
    // Present already: no change.
    void AppendScoreKeeperID(ScoreKeeperID id) { m_expected.insert(id); }
    void RemoveScoreKeeperID(ScoreKeeperID id) { m_expected.erase(id); }
    // Ascending, the order the blocks come in.
    std::vector<ScoreKeeperID> GetScoreKeeperIDs() const {
        return {m_expected.begin(), m_expected.end()};
    }

    // A client not seen yet gets a zeroed record, which is kept.
    ScoreInterpolationData& GetScore(uint32_t clientId);
    void RemoveClientID(uint32_t clientId) { m_scores.erase(clientId); }

    // One block per expected keeper, in ascending id, each starting where the previous ended.
    // A block that runs past the reader's end throws Zavediduver::ReadError; the blocks
    // before it stay applied.
    void DeserializeScores(Zavediduver::ByteReader& in);
    // Reads one block and returns its size in bytes. An id outside 0 to 4 throws
    // std::runtime_error "no such scorekeeper".
    uint32_t DeserializeScore(ScoreKeeperID id, Zavediduver::ByteReader& in);

    uint32_t DeserializeDeathCount(Zavediduver::ByteReader& in);
    uint32_t DeserializeTimer(Zavediduver::ByteReader& in);
    uint32_t DeserializeTimeAttack(Zavediduver::ByteReader& in);
    uint32_t DeserializeLimitedLives(Zavediduver::ByteReader& in);
    uint32_t DeserializeMoney(Zavediduver::ByteReader& in);

private:
    // Reads a block of (client id, value) entries fully before any record changes, so a
    // block cut short changes nothing. Returns the block's size.
    template <typename Value, typename Apply>
    uint32_t DeserializePerClient(Zavediduver::ByteReader& in, const char* what, Apply apply);

    std::unordered_map<uint32_t, ScoreInterpolationData> m_scores;
    std::set<ScoreKeeperID> m_expected;
};

} // namespace Zaro
