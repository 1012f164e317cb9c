/*
 * Applies received element records to pick-ups and scripted units. The hat, cake and coin visitors
 * go through ShouldCollectableUpdate, which sets the state and reports whether the change is the
 * local player's to record; the steerable one either takes the record or moves by velocity.
 */
#include "core/session/client/NumberedElementInterpolator.h"

#include "core/elements/collectables/Collectable.h"
#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/session/achievements/AchievementManager.h"
#include "core/session/saves/CollectableData.h"

namespace Zaro {

bool NumberedElementInterpolator::ChangeCounts(const CollectableState& now) const {
    // With own id 2, Collected by 3 gives false, Collected by 2 true, and any other state true
    // whatever its collector.
    return !(now.collectedState == CollectableState::Collected && now.collector != m_ownClientId);
}

bool NumberedElementInterpolator::ShouldCollectableUpdate(Collectable& collectable,
                                                          InteractiveMapElementState* state) const {
    // The same record comes back on each frame of a pair; the comparison keeps one already applied
    // from counting again.
    if (state == nullptr || *collectable.GetState() == *state) {
        return false;
    }
    collectable.SetState(state);
    return ChangeCounts(collectable.GetCollectableState());
}

void NumberedElementInterpolator::InterpolateHat(Hat_Col* hat, InteractiveMapElementState* state,
                                                 float) {
    if (ShouldCollectableUpdate(*hat, state)) {
        m_collectables.hats.insert(hat->GetCircleNumberedElement()->mapElementID);
    }
}

void NumberedElementInterpolator::InterpolateCake(Cake_Col* cake, InteractiveMapElementState* state,
                                                  float) {
    // The state is applied inside the left operand, so that has to stay first: swapped, a client
    // without an achievement manager would never update the cake.
    if (ShouldCollectableUpdate(*cake, state) && g_achievementManager != nullptr) {
        g_achievementManager->UnlockAchievement(CakeAchievement);
    }
}

void NumberedElementInterpolator::InterpolateCoin(Coin_Col* coin, InteractiveMapElementState* state,
                                                  float) {
    if (ShouldCollectableUpdate(*coin, state)) {
        m_collectables.coins.insert(coin->GetCircleNumberedElement()->elementNumber);
    }
}

void NumberedElementInterpolator::InterpolateSteerableIME(SteerableIME* element,
                                                          InteractiveMapElementState* state,
                                                          float seconds) {
    // The game state interpolator passes 0 at a pair's start and end, and the frame's step in
    // between.
    if (seconds == 0.0f) {
        element->SetState(state);
        return;
    }
    const Steerable& unit = element->GetSecondaryUnit()->GetUnit().steerable;
    unit.MovePositionBy(unit.GetVelocity() * seconds);
}

} // namespace Zaro
