#pragma once

#include "engine/base/Geometry.h"

namespace Scena {
class Node;
}

// What a figure that watches the players asks of the level's character sprites: the player
// sprite nearest to a world point, or null when there is none. The character manager answers
// it for a level; a scene without players can hand a figure nothing.
class ClosestPlayerLocator {
public:
    virtual ~ClosestPlayerLocator() = default;
    virtual Scena::Node* GetClosestSteerable(const Scena::Vec2& worldPoint) const = 0;
};
