#pragma once

#include "core/view/factories/Trap2DFactory.h"
#include "game/elements/traps/TrapAnimationFactoryImpl.h"

class KivoSteerableXDManager;

namespace Zaro {
class BaseIntervalTrap;
}

// Makes the engine node of every trap kind of a level, with its node and visual mediators,
// drawn at the asset scale (the spawning traps' invisible anchors keep the scale 1). The
// kinds of the boss floors come from the bosses' creators (g_bossTrapCreators). A kind
// without a presentation, or a trap of the wrong core class for its kind, throws
// std::runtime_error with the kind's message and creates nothing. One per level, main thread
// only; it must outlive the spawning traps' presentations, which call it again during play.
class KivoTrap2DFactory final : public Zaro::Trap2DFactory {
public:
    // `players` is handed on to the boss presentations; not owned, may be null.
    KivoTrap2DFactory(Zaro::TrapSpawner& spawner, Zaro::GridMap& grid,
                      Zaro::NodeGridTracker& tracker, Zaro::ZOrderCalculator& zOrders,
                      KivoSteerableXDManager* players);

    TrapAnimationFactoryImpl& GetAnimationFactory() { return m_animations; }
    // The spike or red/green trap whose creation ran last; scratch state, null before.
    Zaro::BaseIntervalTrap* GetCurrentIntervalTrap() const { return m_currentIntervalTrap; }

protected:
    Zaro::NodeMediator* DoCreate(Zaro::Trap* trap) override;

private:
    Zaro::NodeMediator* CreateSpikes(Zaro::Trap* trap);
    Zaro::NodeMediator* CreateScheduledSpikes(Zaro::Trap* trap);
    Zaro::NodeMediator* CreateRatTrap(Zaro::Trap* trap);
    Zaro::NodeMediator* CreateRedGreenSign(Zaro::Trap* trap);
    Zaro::NodeMediator* CreateBossTrap(Zaro::Trap* trap, uint32_t kind);
    template <typename Sprite, typename Trap>
    Zaro::NodeMediator* CreateTrapDoor(Zaro::Trap* trap, const char* notOfClass);
    template <typename Sprite, typename Visual, typename Trap>
    Sprite* CreateSpikeSprite(Trap* trap);
    template <typename Sprite, typename Trap>
    Zaro::NodeMediator* CreateSpawningTrap(Zaro::Trap* trap, const char* notOfClass);

    Zaro::BaseIntervalTrap* m_currentIntervalTrap = nullptr;
    TrapAnimationFactoryImpl m_animations;
    KivoSteerableXDManager* m_players;
};
