#pragma once

namespace Scena {
class Node;
} // namespace Scena

// Puts the node just right of the anchor, the gap between their bounding boxes, at the
// anchor's height.
void PlaceNextTo(Scena::Node* node, const Scena::Node* anchor, float gap);
