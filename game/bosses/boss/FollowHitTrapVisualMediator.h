#pragma once

#include "game/elements/base/KivoVisualNodeMediator.h"

namespace Zaro {
class DelayedTrapElement;
class FollowHitTrapState;
} // namespace Zaro

class BossArm;
class PlayerSpriteLocator;

// Turns each change of a boss arm's state byte into one of the arm's animations. The hidden
// flag has no effect on the arm. Main thread only.
class FollowHitTrapVisualMediator : public KivoVisualNodeMediator {
public:
    // Nothing is owned. The rest z-order is the arm's parent's local z-order now.
    FollowHitTrapVisualMediator(BossArm* arm, const Zaro::FollowHitTrapState* state,
                                const Zaro::DelayedTrapElement* element);

    void PlayStateAnimation(unsigned int from, unsigned int to) override;

    // Not owned; null for no player sprites, in which case a grab takes nothing.
    void SetSteerableManager(PlayerSpriteLocator* players) { m_players = players; }

    const Zaro::FollowHitTrapState* GetCoreState() const { return m_state; }

    static constexpr int kGrabbedTag = 1337;
    static constexpr int kFrontZOrder = 1500000;

private:
    void Grab();

    BossArm* m_arm;
    const Zaro::FollowHitTrapState* m_state;
    const Zaro::DelayedTrapElement* m_element;
    float m_restZOrder = 0.0f;
    PlayerSpriteLocator* m_players = nullptr;
};
