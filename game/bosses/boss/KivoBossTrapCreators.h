#pragma once

#include "game/elements/traps/BossTrapCreators.h"

// The bosses' presentations as the trap factory asks for them: the boss face, its cannons, its
// arms and its bombs, each scaled by the asset scale. Main thread only.
class KivoBossTrapCreators final : public BossTrapCreators {
public:
    // Each throws std::runtime_error "trap sprite could not be made" when its node cannot be
    // built (a missing frame).
    Zaro::NodeMediator* CreateBoss(int bossNumber, Zaro::Boss& boss, Zaro::NodeGridTracker& tracker,
                                   Zaro::ZOrderManager& zOrders,
                                   KivoSteerableXDManager* players) override;
    Zaro::NodeMediator* CreateCannonBeam(int bossNumber, Zaro::IntervalTrap& trap,
                                         Zaro::ZOrderManager& zOrders,
                                         Zaro::NodeGridTracker& tracker) override;
    Zaro::NodeMediator* CreateFollowHitTrap(Zaro::FollowHitTrap& trap, Zaro::ZOrderManager& zOrders,
                                            int phase, bool offFlipped,
                                            KivoSteerableXDManager* players) override;
    Zaro::NodeMediator* CreateBomb(Zaro::Bomb& bomb, Zaro::ZOrderManager& zOrders,
                                   Zaro::NodeGridTracker& tracker) override;

    // Makes the process's creators the trap factory's (g_bossTrapCreators); the launch calls
    // it once before the first level is built.
    static void Install();
};
