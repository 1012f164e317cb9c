/*
 * Splits one trap's animation over two sprites: the warning sprite carries the shake of the
 * waiting phase, the animation sprite the spikes themselves. PlayStateAnimation chooses the sprite
 * by the state being entered, and PlayActive takes over from the warning by hiding and stopping it
 * before it starts the spikes. Showing and hiding the whole trap goes through
 * PlayVisualStateAnimation, which adds its own handling of both sprites to that of the base class.
 */
#include "game/elements/traps/DelayedTrap2DVisualMediator.h"

#include "core/level/traps/TrapElement.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/traps/PreparedActions.h"
#include "game/scenes/nodes/MediatedSprite.h"

DelayedTrap2DVisualMediator::DelayedTrap2DVisualMediator(MediatedSprite* animSprite,
                                                         const Zaro::TrapElement* element,
                                                         const TrapAnimations& animations,
                                                         Zaro::ZOrderManager& zOrders)
    : SimpleTrap2DVisualMediator(animSprite, element, animations, zOrders),
      m_warning(AddWarningSprite(animSprite)) {
    // Opacity set on this sprite in PlayVisualStateAnimation then reaches its children too.
    m_animSprite->setCascadeOpacityEnabled(true);
}

void DelayedTrap2DVisualMediator::PlayActive(unsigned int from) {
    m_warning->setVisible(false);
    m_warning->stopAllActions();
    // Straight from idle the warning never played, so its shake stands in for it; the
    // instant spikes (10022) have no warning to give.
    const bool warnFirst = (from & 0xFFu) == 3 && m_animations.stateAnim0 != nullptr &&
                           m_element->mapElementID != 10022;
    // From 0 to 1 this plays stateAnim1; from 3 to 1 it plays stateAnim0 if there is one.
    RunItself(m_animSprite, warnFirst ? m_animations.stateAnim0 : m_animations.stateAnim1);
}

void DelayedTrap2DVisualMediator::PlayStateAnimation(unsigned int from, unsigned int to) {
    switch (to & 0xFFu) {
    case 0:
        if (m_animations.stateAnim0 != nullptr) {
            m_warning->setVisible(true);
            RunCopy(m_warning, m_animations.stateAnim0);
        } else {
            // With no warning animation there is nothing to wait for on screen, so the active
            // phase shows at once.
            PlayActive(from);
        }
        break;
    case 1:
        PlayActive(from);
        break;
    case 2:
        // Coming straight from idle, no spikes stand that could retract.
        if ((from & 0xFFu) != 3) {
            RunCopy(m_animSprite, m_animations.stateAnim2);
        }
        break;
    case 3:
        m_warning->setVisible(false);
        m_warning->stopAllActions();
        m_animSprite->stopAllActions();
        RunItself(m_animSprite, m_animations.stateAnim3);
        break;
    default:
        break;
    }
}

void DelayedTrap2DVisualMediator::PlayVisualStateAnimation(unsigned int from, unsigned int to) {
    SimpleTrap2DVisualMediator::PlayVisualStateAnimation(from, to);
    if (to == 1) {
        m_animSprite->setOpacity(0);
        // The shake stops before the frame is blanked, as an action still running could put
        // another picture back.
        m_warning->stopAllActions();
        m_warning->setSpriteFrame("blank.png");
    } else if (to == 0) {
        m_animSprite->setOpacity(255);
    }
}
