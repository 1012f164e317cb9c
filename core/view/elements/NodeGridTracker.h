#pragma once

#include "core/view/nodes/VariadicNodeMediator.h"
#include "foundation/geometry/Point.h"

#include <unordered_map>
#include <vector>

namespace Zaro {

// Which floor nodes lie on which grid cell, so that a trap or tile element can hide, show or
// cross-fade the floor beneath it. The element factory fills it; nodes are not owned.
class NodeGridTracker {
public:
    using Nodes = std::vector<SpriteMediator*>;

    // In the order added.
    void AddNode(const GeometryLib::Point& cell, SpriteMediator* node);
    // An empty list for a cell without nodes; asking adds no entry.
    const Nodes& GetNodes(const GeometryLib::Point& cell) const;

private:
    std::unordered_map<GeometryLib::Point, Nodes> m_nodes;
    Nodes m_empty;
};

} // namespace Zaro
