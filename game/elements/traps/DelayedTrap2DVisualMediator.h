#pragma once

#include "game/elements/traps/SimpleTrap2DVisualMediator.h"

// Spikes (kinds 10006-10008 and 10022): a warning sprite shakes while the triggered trap
// waits, then the animation sprite plays the rise, stand and retract of the active phase.
// States are the interval trap's: 0 starting, 1 active, 2 exiting, 3 idle.
class DelayedTrap2DVisualMediator final : public SimpleTrap2DVisualMediator {
public:
    DelayedTrap2DVisualMediator(MediatedSprite* animSprite, const Zaro::TrapElement* element,
                                const TrapAnimations& animations, Zaro::ZOrderManager& zOrders);

    void PlayStateAnimation(unsigned int from, unsigned int to) override;
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

    Scena::Sprite* GetWarningSprite() const { return m_warning; }

private:
    void PlayActive(unsigned int from);

    Scena::Sprite* m_warning;
};
