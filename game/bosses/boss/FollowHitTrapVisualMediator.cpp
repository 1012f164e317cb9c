/*
 * Runs actions on a boss arm according to the number of the state being entered; the state being
 * left is ignored. The arm comes to the front in state 1 and returns to its rest z-order at the
 * end of state 0. States 6 and 9 belong together: the grab tags a player sprite and hides it, and
 * the escape finds it by that tag and shows it again. Numbers without a case leave the arm as it
 * is.
 */
#include "game/bosses/boss/FollowHitTrapVisualMediator.h"

#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/bosses/boss/BossArm.h"
#include "game/bosses/boss/PlayerSpriteLocator.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"

using namespace Scena;

FollowHitTrapVisualMediator::FollowHitTrapVisualMediator(BossArm* arm,
                                                         const Zaro::FollowHitTrapState* state,
                                                         const Zaro::DelayedTrapElement* element)
    : KivoVisualNodeMediator(arm), m_arm(arm), m_state(state), m_element(element) {
    // Read once, so a later change of the parent's z-order does not reach m_restZOrder.
    if (arm->getParent() != nullptr) {
        m_restZOrder = static_cast<float>(KivoZOrderHelper::GetLocalZOrder(*arm->getParent()));
    }
}

void FollowHitTrapVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    switch (to) {
    case 0: {
        m_arm->stopAllActions();
        m_arm->SetIdle();
        // The callback captures copies instead of this, so it does not depend on the mediator
        // still existing when the despawn ends.
        const float rest = m_restZOrder;
        BossArm* arm = m_arm;
        // Restoring the z-order comes second in the sequence, so the arm stays in front until the
        // despawn has finished.
        m_arm->runAction(Sequence::create({m_arm->PlayDespawn(), CallFunc::create([arm, rest] {
                                               KivoZOrderHelper::SetLocalZOrder(*arm, rest);
                                           })}));
        break;
    }
    case 1: {
        BossArm* arm = m_arm;
        m_arm->runAction(Spawn::create(
            {CallFunc::create([arm] { KivoZOrderHelper::SetLocalZOrder(*arm, kFrontZOrder); }),
             m_arm->PlaySpawn(0.4f)}));
        break;
    }
    case 2:
        m_arm->StartFollow();
        m_arm->runAction(m_arm->PlayIdle());
        break;
    case 3:
        m_arm->StopIdle();
        m_arm->StopFollow();
        // A holdDuration of 1.0 passes 0.6 to the slam.
        m_arm->runAction(m_arm->PlaySlam(m_element->holdDuration - 0.4f));
        break;
    case 5:
        // Being hurt cuts off whatever the arm is doing, including a grab's pending hide of the
        // player.
        m_arm->stopAllActions();
        m_arm->runAction(m_arm->PlayHurt());
        break;
    case 6:
        Grab();
        break;
    case 7:
        m_arm->runAction(m_arm->PlayIdle());
        m_arm->runAction(m_arm->PlayGrabViz());
        break;
    case 8:
        m_arm->runAction(m_arm->PlayVizSmash());
        break;
    case 9: {
        // The arm's grandparent is searched, and getChildByTag looks at direct children, so the
        // player must sit directly in that node to be found. The escape plays either way.
        Node* map = m_arm->getParent() != nullptr ? m_arm->getParent()->getParent() : nullptr;
        if (Node* grabbed = map != nullptr ? map->getChildByTag(kGrabbedTag) : nullptr) {
            grabbed->setVisible(true);
        }
        m_arm->runAction(m_arm->PlayEscape());
        break;
    }
    default:
        break;
    }
}

// Picks the player nearest to the arm's origin in world space. With no locator or no player it
// returns before starting any action.
void FollowHitTrapVisualMediator::Grab() {
    Node* player = m_players != nullptr
                       ? m_players->GetClosestSteerable(m_arm->convertToWorldSpace(Vec2(0.0f, 0.0f)))
                       : nullptr;
    if (player == nullptr) {
        return;
    }
    player->setTag(kGrabbedTag);
    // The player and the arm may have different parents, so the position goes through world space
    // into the space in which the arm itself is placed.
    const Vec2 world = player->getParent() != nullptr
                           ? player->getParent()->convertToWorldSpace(player->getPosition())
                           : player->getPosition();
    const Vec2 grab =
        m_arm->getParent() != nullptr ? m_arm->getParent()->convertToNodeSpace(world) : world;
    // Relative to where the arm is now: from (80, 0) a mirrored arm carries to (-240, 320), an
    // unmirrored one to (1040, 320).
    const Vec2 carry =
        m_arm->getPosition() + (m_arm->IsMirrored() ? Vec2(-320.0f, 320.0f) : Vec2(960.0f, 320.0f));
    m_arm->runAction(m_arm->PlayIdle());
    // TargetedAction lets the arm's own action hide the player one second in; stopping the arm's
    // actions before then cancels the hide too.
    m_arm->runAction(Spawn::create(
        {m_arm->PlayGrabVivav(grab, carry),
         Sequence::create({DelayTime::create(1.0f), TargetedAction::create(player, Hide::create())})}));
}
