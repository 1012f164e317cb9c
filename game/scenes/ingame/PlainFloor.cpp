/*
 * Draws one opaque rectangle over the map node's content size, as it is at the call, and adds it
 * at the lowest z-order.
 */
#include "game/scenes/ingame/PlainFloor.h"

#include "engine/nodes/DrawNode.h"

#include <limits>

void AddPlainFloor(Scena::Node& mapNode) {
    const Scena::Size size = mapNode.getContentSize();
    Scena::DrawNode* floor = Scena::DrawNode::create();
    floor->drawSolidRect(Scena::Vec2(0.0f, 0.0f), Scena::Vec2(size.width, size.height),
                         Scena::Color4F{232.0f / 255.0f, 217.0f / 255.0f, 181.0f / 255.0f, 1.0f});
    mapNode.addChild(floor, std::numeric_limits<int>::min());
}
