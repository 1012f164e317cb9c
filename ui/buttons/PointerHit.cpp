/*
 * Converts the world point into the space the bounding box is given in; without a parent, world
 * coordinates are used as they are.
 */
#include "ui/buttons/PointerHit.h"

#include "engine/nodes/Node.h"

bool IsPointOnNode(const Scena::Node& node, const Scena::Vec2& worldPoint) {
    const Scena::Node* parent = node.getParent();
    const Scena::Vec2 point =
        parent != nullptr ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    return node.getBoundingBox().containsPoint(point);
}
