#pragma once

#include "game/elements/traps/SimpleTrap2DVisualMediator.h"

namespace Scena {
class FiniteTimeAction;
}

// The scheduled spikes (kind 10017): they shake as a warning (state 5), shoot up (0), stand
// while they kill (1), retract (2) and lie flat (3). The set's slots are shifted against the
// interval spikes: stateAnim0 is the warning and stateAnim1 the rise.
class Scheduled1Trap2DVisualMediator final : public SimpleTrap2DVisualMediator {
public:
    Scheduled1Trap2DVisualMediator(MediatedSprite* animSprite, const Zaro::TrapElement* element,
                                   const TrapAnimations& animations, Zaro::ZOrderManager& zOrders);

    void PlayStateAnimation(unsigned int from, unsigned int to) override;
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

    // The spikes' little burst under the rise: 0.15 s ending on "blank.png".
    static Scena::FiniteTimeAction* CreateFloatiesAnim();

    Scena::Sprite* GetWarningSprite() const { return m_warning; }

private:
    Scena::Sprite* m_warning;
};
