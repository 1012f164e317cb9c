/*
 * Plays a trap with a separate warning sprite beside its main one. State changes run the prepared
 * animations on either sprite, mostly as copies, while the visual-state override extends the base
 * class by hiding and showing the main sprite.
 */
#include "game/elements/traps/Scheduled1Trap2DVisualMediator.h"

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/traps/PreparedActions.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "ui/animation/AnimHelper.h"

#include <string>
#include <vector>

Scheduled1Trap2DVisualMediator::Scheduled1Trap2DVisualMediator(
    MediatedSprite* animSprite, const Zaro::TrapElement* element,
    const TrapAnimations& animations, Zaro::ZOrderManager& zOrders)
    : SimpleTrap2DVisualMediator(animSprite, element, animations, zOrders),
      m_warning(AddWarningSprite(animSprite)) {}

// Five frames of 0.03 s last 0.15 s, and the closing blank frame leaves the warning sprite showing
// nothing.
Scena::FiniteTimeAction* Scheduled1Trap2DVisualMediator::CreateFloatiesAnim() {
    static const std::vector<std::string> names = {"spike_anim_0001.png", "spike_anim_0001B.png",
                                                   "spike_anim_0001C.png", "spike_anim_0001D.png",
                                                   "blank.png"};
    return AnimHelper::CreateAnimationFromFrameNames(names, 0.03f);
}

void Scheduled1Trap2DVisualMediator::PlayStateAnimation(unsigned int from, unsigned int to) {
    switch (to & 0xFFu) {
    case 5:
        // Made visible before its animation starts, or the run would not be seen.
        m_warning->setVisible(true);
        RunCopy(m_warning, m_animations.stateAnim0);
        break;
    case 0:
        m_warning->runAction(CreateFloatiesAnim());
        RunCopy(m_animSprite, m_animations.stateAnim1);
        break;
    case 2:
        m_animSprite->stopAllActions();
        // Coming from state 3, the trap is just stopped and stateAnim2 is left out.
        if ((from & 0xFFu) != 3) {
            RunCopy(m_animSprite, m_animations.stateAnim2);
        }
        break;
    case 3:
        // Both sprites are cleared, so neither a warning nor an earlier strike plays on beside
        // stateAnim3.
        m_animSprite->stopAllActions();
        m_warning->stopAllActions();
        RunItself(m_animSprite, m_animations.stateAnim3);
        break;
    default:
        break;
    }
}

void Scheduled1Trap2DVisualMediator::PlayVisualStateAnimation(unsigned int from, unsigned int to) {
    // The base goes first so that the opacity set below has the last word. Here `to` is compared
    // whole, not by its low byte, and values other than 0 and 1 leave the opacity as it is.
    SimpleTrap2DVisualMediator::PlayVisualStateAnimation(from, to);
    if (to == 1) {
        m_animSprite->setOpacity(0);
    } else if (to == 0) {
        m_animSprite->setOpacity(255);
    }
}
