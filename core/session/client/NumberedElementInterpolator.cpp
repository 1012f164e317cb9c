#include "core/session/client/NumberedElementInterpolator.h"

namespace Zaro {

bool NumberedElementInterpolator::ChangeCounts(const CollectableState& now) const {
    return !(now.collectedState == CollectableState::Collected && now.collector != m_ownClientId);
}

} // namespace Zaro
