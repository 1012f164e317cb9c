#pragma once

#include "core/view/nodes/NullVisualNodeMediator.h"
#include "core/view/spawning/FollowSpawningTrap2D.h"
#include "core/view/spawning/TrapSpawningTrap2D.h"
#include "engine/nodes/Sprite.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <memory>

// The invisible anchor of a spawning trap. It draws nothing; its 2D element asks the trap
// factory for a node for every trap the core trap spawns, adds it to the map node and removes
// it again. Trap is the core spawning trap, Element2D its 2D element. The factory, the map
// node's mediator and the spawner must outlive it.
template <typename Trap, typename Element2D>
class GenericSpawningTrapKivo2D final : public Scena::Sprite {
public:
    static GenericSpawningTrapKivo2D* create(Zaro::NodeMediator& gridMap,
                                             Zaro::Trap2DFactory& factory,
                                             Zaro::TrapSpawner& spawner, Trap* trap,
                                             Zaro::NodeGridTracker& tracker,
                                             Zaro::ZOrderManager& zOrders, Zaro::GridMap& grid) {
        return Scena::createWith<GenericSpawningTrapKivo2D>([&](GenericSpawningTrapKivo2D& sprite) {
            return sprite.init(gridMap, factory, spawner, trap, tracker, zOrders, grid);
        });
    }

    ~GenericSpawningTrapKivo2D() override {
        m_visual.reset();
        m_mediator.reset();
        m_element.reset();
    }

    void update(float) override { m_element->Update(); }

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    Element2D& GetElement2D() const { return *m_element; }

private:
    using Scena::Sprite::init;

    bool init(Zaro::NodeMediator& gridMap, Zaro::Trap2DFactory& factory, Zaro::TrapSpawner& spawner,
              Trap* trap, Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders,
              Zaro::GridMap& grid) {
        if (!Scena::Sprite::init()) {
            return false;
        }
        scheduleUpdate();
        m_visual = std::make_unique<Zaro::NullVisualNodeMediator>();
        m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
        m_element = std::make_unique<Element2D>(gridMap, factory, spawner, trap, m_mediator.get(),
                                                tracker, zOrders, grid);
        m_element->Init();
        return true;
    }

    std::unique_ptr<Zaro::NullVisualNodeMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Element2D> m_element;
};

using FollowSpawningTrapKivo2D =
    GenericSpawningTrapKivo2D<Zaro::FollowSpawningTrap, Zaro::FollowSpawningTrap2D>;
using TrapSpawningTrapKivo2D =
    GenericSpawningTrapKivo2D<Zaro::TrapSpawningTrap, Zaro::TrapSpawningTrap2D>;
