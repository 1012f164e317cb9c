/*
 * Looks scores up by client id; returned references survive later insertions.
 */
#include "core/session/ScoreInterpolator.h"

namespace Zaro {

ScoreInterpolationData& ScoreInterpolator::GetScore(uint32_t clientId) {
    return m_scores[clientId];
}

} // namespace Zaro
