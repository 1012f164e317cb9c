#pragma once

class KivoSteerableXDManager;

namespace Zaro {
class Bomb;
class Boss;
class FollowHitTrap;
class IntervalTrap;
class NodeGridTracker;
class NodeMediator;
class ZOrderManager;
} // namespace Zaro

// The presentations of the boss floors' traps, which the bosses' library makes: the boss, its
// cannon, its arm and its bombs. The trap factory has checked each trap's class before it
// asks. Each returns the node mediator of a new engine node, handed to the engine's reference
// counting and not yet parented.
class BossTrapCreators {
public:
    // Boss number 1 to 4.
    virtual Zaro::NodeMediator* CreateBoss(int bossNumber, Zaro::Boss& boss,
                                           Zaro::NodeGridTracker& tracker,
                                           Zaro::ZOrderManager& zOrders,
                                           KivoSteerableXDManager* players) = 0;
    virtual Zaro::NodeMediator* CreateCannonBeam(int bossNumber, Zaro::IntervalTrap& trap,
                                                 Zaro::ZOrderManager& zOrders,
                                                 Zaro::NodeGridTracker& tracker) = 0;
    // Phase 1 to 4; a flipped arm strikes from the other side.
    virtual Zaro::NodeMediator* CreateFollowHitTrap(Zaro::FollowHitTrap& trap,
                                                    Zaro::ZOrderManager& zOrders, int phase,
                                                    bool offFlipped,
                                                    KivoSteerableXDManager* players) = 0;
    virtual Zaro::NodeMediator* CreateBomb(Zaro::Bomb& bomb, Zaro::ZOrderManager& zOrders,
                                           Zaro::NodeGridTracker& tracker) = 0;

protected:
    ~BossTrapCreators() = default;
};

// The creators the trap factory uses; null until the bosses' library installs its own, and
// while it is null the factory shows each of these traps as an empty placeholder node of the
// trap's size. Not owned; main thread only.
inline BossTrapCreators* g_bossTrapCreators = nullptr;
