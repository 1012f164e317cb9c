#pragma once

#include <vector>

namespace Scena {

class Node;

// The visible nodes under `root` (itself included) in the order they are drawn: by global z,
// and within one global z in tree order: a node's children of negative local z, the node,
// then its other children, each group by local z and then arrival. Touches are offered in
// the reverse order, topmost first. A hidden node hides its subtree.
std::vector<Node*> collectDrawOrder(Node& root);

// The nodes under `root`, hidden ones included, front to back: the order in which
// scene-graph listeners hear input.
std::vector<Node*> collectDispatchOrder(Node& root);

} // namespace Scena
