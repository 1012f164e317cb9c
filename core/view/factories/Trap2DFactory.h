#pragma once

namespace Zaro {

class GridMap;
class NodeGridTracker;
class NodeMediator;
class Trap;
class TrapSpawner;
class ZOrderCalculator;

// Makes the node of a trap. The engine side chooses the sprite, mediators and presentation of
// a kind (DoCreate, which throws for kinds it does not know); this places the node on the
// trap's cell.
class Trap2DFactory {
public:
    Trap2DFactory(TrapSpawner& spawner, GridMap& grid, NodeGridTracker& tracker,
                  ZOrderCalculator& zOrders);
    virtual ~Trap2DFactory() = default;

    Trap2DFactory(const Trap2DFactory&) = delete;
    Trap2DFactory& operator=(const Trap2DFactory&) = delete;

    // The node that holds the whole map; not owned.
    void SetGridMapMediator(NodeMediator* gridMap) { m_gridMap = gridMap; }
    // The placed node; the caller adds it to its parent.
    NodeMediator* Create(Trap* trap);

protected:
    virtual NodeMediator* DoCreate(Trap* trap) = 0;

    TrapSpawner& m_spawner;
    GridMap& m_grid;
    NodeGridTracker& m_tracker;
    ZOrderCalculator& m_zOrders;
    NodeMediator* m_gridMap = nullptr;
};

} // namespace Zaro
