/*
 * Plays a cannon's trap states on two sprites: the eye acts in states 0, 2 and 3, the beam in
 * state 1. The beam starts as a child of the trap node and is moved to the map when it first
 * fires. From then on the mediator shares ownership of it until its destructor runs.
 */
#include "game/bosses/boss/LineIntervalTrap2DVisualMediator.h"

#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "game/bosses/boss/BossActions.h"
#include "game/bosses/boss/BossEye.h"
#include "game/bosses/boss/CannonBeam.h"

using namespace Scena;

LineIntervalTrap2DVisualMediator::LineIntervalTrap2DVisualMediator(
    CannonBeam* beam, BossEye* eye, const Zaro::LineIntervalTrapElement* element,
    Zaro::ZOrderManager& zOrders)
    : m_beam(beam), m_eye(eye), m_element(element), m_zOrders(zOrders) {}

LineIntervalTrap2DVisualMediator::~LineIntervalTrap2DVisualMediator() {
    // Balances the retain in PlaceBeam; a beam that was never moved has no reference to give back.
    if (m_placed) {
        m_beam->release();
    }
}

float LineIntervalTrap2DVisualMediator::TransitionTime() const {
    return BossActions::NonNegative(m_element->transitionDuration);
}

float LineIntervalTrap2DVisualMediator::ActiveTime() const {
    return BossActions::NonNegative(m_element->activeDuration);
}

void LineIntervalTrap2DVisualMediator::PlaceBeam() {
    Node* trapNode = m_beam->getParent();
    Node* map = trapNode != nullptr ? trapNode->getParent() : nullptr;
    // Without a map nothing changes and m_placed stays false, so the next firing tries again.
    if (m_placed || map == nullptr) {
        return;
    }
    // Worked out while the beam is still in the trap node, whose space its position refers to.
    const Vec2 at = map->convertToNodeSpace(trapNode->convertToWorldSpace(m_beam->getPosition()));
    // Taken before the removal, which could otherwise drop the last reference and destroy the
    // beam.
    m_beam->retain();
    // Outside the trap node the beam no longer inherits its scale, so it takes the scale over as
    // its own.
    m_beam->setScale(trapNode->getScaleX(), trapNode->getScaleY());
    m_beam->removeFromParentAndCleanup(false);
    map->addChild(m_beam, m_beam->getLocalZOrder());
    m_beam->setPosition(at);
    m_placed = true;
}

void LineIntervalTrap2DVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    // A transitionDuration of 0.8 gives each pop movement 0.4.
    const float half = TransitionTime() / 2.0f;
    switch (to) {
    case 0:
        m_eye->ShowGeneric();
        m_eye->runAction(m_eye->PlayCannonPopUp(half));
        break;
    case 1:
        PlaceBeam();
        m_beam->setVisible(true);
        // The beam's animation is shorter than the active time: 1.8 for an active duration of 2.0.
        m_beam->runAction(m_beam->GetFireAnim(0.9f * ActiveTime()));
        break;
    case 2:
        m_eye->runAction(m_eye->PlayCannonPopDown(half));
        break;
    case 3: {
        // Clears a pop-up or pop-down still running, so that it cannot compete with this one; the
        // eye is hidden only after the cannon is down.
        m_eye->stopAllActions();
        BossEye* eye = m_eye;
        m_eye->runAction(
            Sequence::create({m_eye->PlayCannonPopDown(half), CallFunc::create([eye] { eye->HideEye(); })}));
        break;
    }
    default:
        break;
    }
}
