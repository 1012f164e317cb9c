#pragma once

#include "engine/base/Geometry.h"

namespace Scena {
class Node;
} // namespace Scena

// Whether a world point, taken into the node's parent's space, lies inside the node's
// bounding box: the hit test of the toolkit's buttons.
bool IsPointOnNode(const Scena::Node& node, const Scena::Vec2& worldPoint);
