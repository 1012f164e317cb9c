#pragma once

#include "game/elements/base/KivoVisualNodeMediator.h"
#include "game/elements/base/MapElementAnimations.h"

class MediatedSprite;

namespace Scena {
class Sprite;
}

namespace Zaro {
class TrapElement;
class ZOrderManager;
} // namespace Zaro

// The visual mediator of a trap drawn as a base sprite (the node, given later through
// SetNode) with an animation sprite above it that plays the trap's animation set. The set is a
// retained copy for the mediator's life; the animation sprite is kept alive with it, since it
// leaves the base sprite for the map node once the trap is placed. Subclasses decide what
// each trap state plays.
class SimpleTrap2DVisualMediator : public KivoVisualNodeMediator {
public:
    SimpleTrap2DVisualMediator(MediatedSprite* animSprite, const Zaro::TrapElement* element,
                               const TrapAnimations& animations, Zaro::ZOrderManager& zOrders);
    ~SimpleTrap2DVisualMediator() override;

    // The base sprite shown (0) or transparent (1) at once.
    void SetVisualState(unsigned int state) override;
    void PlayStateAnimation(unsigned int from, unsigned int to) override = 0;
    // The show or hide sound and a copy of the show or hide action on the base sprite.
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

    MediatedSprite* GetAnimSprite() const { return m_animSprite; }
    const TrapAnimations& GetAnimations() const { return m_animations; }

protected:
    MediatedSprite* m_animSprite;
    const Zaro::TrapElement* m_element;
    TrapAnimations m_animations;
    Zaro::ZOrderManager& m_zOrders;
};

// The warning sprite of spikes: "spike_anim_0001.png" under the animation sprite's own
// picture, its lower-left corner at the animation sprite's origin, hidden.
Scena::Sprite* AddWarningSprite(MediatedSprite* animSprite);
