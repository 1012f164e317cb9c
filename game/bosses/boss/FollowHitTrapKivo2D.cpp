/*
 * Connects a boss arm sprite to its core trap. init builds a chain in which each part takes the
 * one before it: arm, visual mediator, node mediator, core element. Each frame, update converts
 * the core's aim point into this node's space for the arm and then advances the element. The
 * setters and update use the arm and mediators unchecked, so they may be called only after init
 * has succeeded.
 */
#include "game/bosses/boss/FollowHitTrapKivo2D.h"

#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/view/elements/FollowHitTrap2D.h"
#include "game/bosses/boss/BossArm.h"
#include "game/bosses/boss/FollowHitTrapVisualMediator.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

using namespace Scena;

FollowHitTrapKivo2D* FollowHitTrapKivo2D::create(Zaro::FollowHitTrap* trap,
                                                 Zaro::ZOrderManager& zOrders) {
    return createWith<FollowHitTrapKivo2D>(
        [&](FollowHitTrapKivo2D& node) { return node.init(trap, zOrders); });
}

FollowHitTrapKivo2D::FollowHitTrapKivo2D() = default;

FollowHitTrapKivo2D::~FollowHitTrapKivo2D() {
    // m_players is destroyed after this body, so the visual mediator's raw pointer to the locator
    // stays valid until the mediator is gone.
    m_visual.reset();
    m_nodeMediator.reset();
    m_element.reset();
}

bool FollowHitTrapKivo2D::init(Zaro::FollowHitTrap* trap, Zaro::ZOrderManager& zOrders) {
    if (trap == nullptr || !Sprite::init()) {
        return false;
    }
    m_trap = trap;
    m_zOrders = &zOrders;
    m_arm = BossArm::create();
    if (m_arm == nullptr) {
        return false;
    }
    m_arm->SetPositionTileAligned(Vec2(80.0f, 0.0f));
    m_arm->SetOff();
    // Must come before the visual mediator is made: its constructor reads the z-order of the arm's
    // parent and keeps 0 when there is none.
    addChild(m_arm);
    m_visual = std::make_unique<FollowHitTrapVisualMediator>(m_arm, trap->GetFollowHitTrapState(),
                                                             trap->GetDelayedTrapElement());
    m_nodeMediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    m_element = std::make_unique<Zaro::FollowHitTrap2D>(trap, *m_nodeMediator, zOrders);
    m_element->Init();
    return true;
}

void FollowHitTrapKivo2D::SetOffFlipped() { m_arm->SetOffFlipped(); }

void FollowHitTrapKivo2D::SetPhase(int phase) { m_arm->SetPhase(phase); }

void FollowHitTrapKivo2D::SetPlayerLocator(std::unique_ptr<PlayerSpriteLocator> players) {
    m_players = std::move(players);
    // The move above has already destroyed any earlier locator, so the mediator must get the new
    // pointer at once. Null is allowed.
    m_visual->SetSteerableManager(m_players.get());
}

Zaro::NodeMediator* FollowHitTrapKivo2D::GetMediator() const { return m_nodeMediator.get(); }

void FollowHitTrapKivo2D::update(float) {
    const GeometryLib::Point aim = m_element->GetArmPos();
    const Vec2 inMap(static_cast<float>(aim.x), static_cast<float>(aim.y));
    // The aim point is in the parent's space; without a parent it is taken as a world point.
    const Vec2 world = getParent() != nullptr ? getParent()->convertToWorldSpace(inMap) : inMap;
    // The offset is added after the conversion, so it is in this node's units: at a scale of 0.5
    // it covers 80 units of the parent.
    m_arm->SetFollowPos(convertToNodeSpace(world) + Vec2(0.0f, 160.0f));
    m_element->Update();
}
