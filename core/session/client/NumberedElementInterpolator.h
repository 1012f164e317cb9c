#pragma once

#include "core/elements/IMEInterpolator.h"

#include <cstdint>

namespace Zaro {

class Collectable;
class CollectableState;
struct CollectableData;

// The visitor the client hands to numbered elements with each received state. Pick-ups whose
// change counts for the local player are recorded in the client's collectable data (shared
// with the client); a cake unlocks its achievement. A scripted unit glides between the pair's
// ends at its own velocity and takes its record only at the ends.
class NumberedElementInterpolator : public IMEInterpolator,
                                    public HatInterpolator,
                                    public CakeInterpolator,
                                    public CoinInterpolator,
                                    public SteerableIMEInterpolator {
public:
    static constexpr const char* CakeAchievement = "GOT_CAKE";

    // Neither is owned; the client id is read at each use, so it follows SetClientID.
    NumberedElementInterpolator(const uint32_t& ownClientId, CollectableData& collectables)
        : m_ownClientId(ownClientId), m_collectables(collectables) {}

    void InterpolateHat(Hat_Col* hat, InteractiveMapElementState* state, float seconds) override;
    void InterpolateCake(Cake_Col* cake, InteractiveMapElementState* state, float seconds) override;
    void InterpolateCoin(Coin_Col* coin, InteractiveMapElementState* state, float seconds) override;
    void InterpolateSteerableIME(SteerableIME* element, InteractiveMapElementState* state,
                                 float seconds) override;

    // Applies the record when it differs, and tells whether the change counts for this
    // player: it does unless the pick-up is now collected by someone else.
    bool ShouldCollectableUpdate(Collectable& collectable, InteractiveMapElementState* state) const;
    bool ChangeCounts(const CollectableState& now) const;

private:
    const uint32_t& m_ownClientId;
    CollectableData& m_collectables;
};

} // namespace Zaro
