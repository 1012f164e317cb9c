#pragma once

#include "engine/nodes/Sprite.h"
#include "game/bosses/boss/PlayerSpriteLocator.h"

#include <memory>

namespace Zaro {
class FollowHitTrap;
class FollowHitTrap2D;
class NodeMediator;
class ZOrderManager;
} // namespace Zaro

class BossArm;
class FollowHitTrapVisualMediator;
class KivoNode1Mediator;

// The trap node of a boss arm: holds the arm, feeds it the core's aim point every frame and
// owns the arm's mediators and the core presentation element. Main thread only.
class FollowHitTrapKivo2D : public Scena::Sprite {
public:
    // Null when the node cannot be built.
    static FollowHitTrapKivo2D* create(Zaro::FollowHitTrap* trap, Zaro::ZOrderManager& zOrders);
    FollowHitTrapKivo2D();
    ~FollowHitTrapKivo2D() override;
    using Scena::Sprite::init;
    bool init(Zaro::FollowHitTrap* trap, Zaro::ZOrderManager& zOrders);
    void update(float dt) override;

    void SetOffFlipped();
    void SetPhase(int phase);
    // The level's character manager, which answers the nearest player sprite; not owned.
    template <typename Manager> void SetSteerableManager(Manager* characters) {
        SetPlayerLocator(characters == nullptr
                             ? nullptr
                             : std::make_unique<ManagerSpriteLocator<Manager>>(*characters));
    }
    void SetPlayerLocator(std::unique_ptr<PlayerSpriteLocator> players);

    // Null when there is none.
    Zaro::NodeMediator* GetMediator() const;
    BossArm* GetArm() const { return m_arm; }
    FollowHitTrapVisualMediator* GetVisualMediator() const { return m_visual.get(); }

private:
    BossArm* m_arm = nullptr;
    Zaro::FollowHitTrap* m_trap = nullptr;
    Zaro::ZOrderManager* m_zOrders = nullptr;
    std::unique_ptr<PlayerSpriteLocator> m_players;
    // Destroyed in this order: the visual mediator, the node mediator, the core element.
    std::unique_ptr<FollowHitTrapVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_nodeMediator;
    std::unique_ptr<Zaro::FollowHitTrap2D> m_element;
};
