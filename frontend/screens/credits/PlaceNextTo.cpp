/*
 * Puts a node to the right of another at the same height, with a gap between their bounding boxes.
 */
#include "frontend/screens/credits/PlaceNextTo.h"

#include "engine/nodes/Node.h"

void PlaceNextTo(Scena::Node* node, const Scena::Node* anchor, float gap) {
    if (node == nullptr || anchor == nullptr) {
        return;
    }
    // The half widths suit nodes anchored at their centres: widths 40 and 60 with a gap of 10 put
    // them 60 apart.
    node->setPosition(anchor->getPosition() +
                      Scena::Vec2(node->getBoundingBox().size.width / 2.0f +
                                      anchor->getBoundingBox().size.width / 2.0f + gap,
                                  0.0f));
}
