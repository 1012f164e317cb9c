#pragma once

#include "engine/nodes/Sprite.h"
#include "game/bosses/boss/PlayerSpriteLocator.h"

#include <memory>

namespace Zaro {
class Boss;
class Boss2D;
class NodeGridTracker;
class NodeMediator;
class ZOrderManager;
} // namespace Zaro

class Boss2DVisualMediator;
class BossEye;
class BossEyeBrow;
class BossHealth;
class KivoNode1Mediator;

// The boss of a boss floor on screen: a picture-less sprite holding two eyes and the eyebrow,
// and from the first frame of the fight on a health bar in the running scene. Positions are
// in the node's own space, in which a map tile measures 160. Main thread only.
class BossKivo2D : public Scena::Sprite {
public:
    // The trap factory's creator: the character manager answers which player sprite is
    // nearest; it is not owned and outlives the node.
    template <typename Manager>
    static BossKivo2D* create(int bossNumber, Zaro::Boss* boss, Zaro::NodeGridTracker& tracker,
                              Zaro::ZOrderManager& zOrders, Manager& characters) {
        return CreateWithLocator(bossNumber, boss, tracker, zOrders,
                                 std::make_unique<ManagerSpriteLocator<Manager>>(characters));
    }
    // Null when the node cannot be built; a null locator means no player sprites.
    static BossKivo2D* CreateWithLocator(int bossNumber, Zaro::Boss* boss,
                                         Zaro::NodeGridTracker& tracker,
                                         Zaro::ZOrderManager& zOrders,
                                         std::unique_ptr<PlayerSpriteLocator> players);

    BossKivo2D();
    ~BossKivo2D() override;
    using Scena::Sprite::init;
    bool init(int bossNumber, Zaro::Boss* boss, Zaro::NodeGridTracker& tracker,
              Zaro::ZOrderManager& zOrders, std::unique_ptr<PlayerSpriteLocator> players);
    void update(float dt) override;

    // Null when there is none.
    Zaro::NodeMediator* GetMediator() const;
    void UpdateHealth();
    // With no player sprite the eyes keep their last follow point.
    void UpdateEyeFollowPos();
    void AddHealthBar();

    BossEye* GetLeftEye() const { return m_left; }
    BossEye* GetRightEye() const { return m_right; }
    BossEyeBrow* GetBrow() const { return m_brow; }
    BossHealth* GetHealthBar() const { return m_health; }
    Boss2DVisualMediator* GetVisualMediator() const { return m_visual.get(); }

private:
    int m_bossNumber = 1;
    Zaro::Boss* m_boss = nullptr;
    std::unique_ptr<PlayerSpriteLocator> m_players;
    BossEye* m_left = nullptr;
    BossEye* m_right = nullptr;
    BossEyeBrow* m_brow = nullptr;
    // Held by the node from its creation on, so that a node destroyed before the bar joins the
    // scene gives it up.
    BossHealth* m_health = nullptr;
    std::unique_ptr<KivoNode1Mediator> m_nodeMediator;
    std::unique_ptr<Boss2DVisualMediator> m_visual;
    std::unique_ptr<Zaro::Boss2D> m_element;
};
