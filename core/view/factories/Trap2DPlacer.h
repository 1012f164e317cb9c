#pragma once

#include <memory>
#include <vector>

namespace Zaro {

class NodeMediator;
class Trap;
class Trap2DFactory;

// Gives every trap of a map its node under the map node.
class Trap2DPlacer {
public:
    // None of the three is owned.
    Trap2DPlacer(std::vector<std::unique_ptr<Trap>>& traps, NodeMediator* gridMap,
                 Trap2DFactory& factory)
        : m_traps(traps), m_gridMap(gridMap), m_factory(factory) {}

    // In list order.
    void PlaceAll();

private:
    std::vector<std::unique_ptr<Trap>>& m_traps;
    NodeMediator* m_gridMap;
    Trap2DFactory& m_factory;
};

} // namespace Zaro
