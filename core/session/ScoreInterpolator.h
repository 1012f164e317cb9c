#pragma once

#include "core/session/ScoreInterpolationData.h"

#include <cstdint>
#include <unordered_map>

namespace Zaro {

// The latest scores of every client of one game client. Main thread only.
class ScoreInterpolator {
public:
    // A client not seen yet gets a zeroed record, which is kept.
    ScoreInterpolationData& GetScore(uint32_t clientId);

private:
    std::unordered_map<uint32_t, ScoreInterpolationData> m_scores;
};

} // namespace Zaro
