#pragma once

#include "core/elements/IMEInterpolator.h"
#include "core/elements/states/CollectableState.h"

#include <cstdint>

namespace Zaro {

struct CollectableData;

// The visitor the client hands to numbered elements with each received state. Pick-ups that
// change in a way that counts for the local player are recorded in the client's collectable
// data, which it shares with the client.
class NumberedElementInterpolator : public IMEInterpolator {
public:
    // Neither is owned; the client id is read at each use, so it follows SetClientID.
    NumberedElementInterpolator(const uint32_t& ownClientId, CollectableData& collectables)
        : m_ownClientId(ownClientId), m_collectables(collectables) {}

    // A change counts for this player unless the pick-up is now collected by someone else.
    bool ChangeCounts(const CollectableState& now) const;

    CollectableData& GetCollectableData() { return m_collectables; }

private:
    const uint32_t& m_ownClientId;
    CollectableData& m_collectables;
};

} // namespace Zaro
