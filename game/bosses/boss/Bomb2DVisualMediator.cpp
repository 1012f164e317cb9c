/*
 * Turns a bomb's new state number into what its node plays, ignoring the old state; unlisted
 * numbers change nothing.
 */
#include "game/bosses/boss/Bomb2DVisualMediator.h"

#include "engine/actions/Action.h"
#include "game/bosses/boss/KivoBomb.h"

Bomb2DVisualMediator::Bomb2DVisualMediator(KivoBomb* bomb, Zaro::ZOrderManager& zOrders)
    : m_bomb(bomb), m_zOrders(zOrders) {}

void Bomb2DVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    switch (to) {
    case 0:
        m_bomb->runAction(m_bomb->GetFallAnim());
        break;
    case 1:
        // Must precede the explosion's runAction: called after it, this would stop the explosion
        // too.
        m_bomb->stopAllActions();
        m_bomb->runAction(m_bomb->GetExplosionAnim());
        break;
    case 5:
        m_bomb->SetShouldFallIn(true);
        break;
    default:
        break;
    }
}
