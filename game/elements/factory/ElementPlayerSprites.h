#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>

namespace Scena {
class Node;
}

namespace Zaro {
class SteerableXDManager;
}

// What the element presentations ask of the level's player sprites: the elevator car carries
// a player's sprite away, the cat and the big window watch the players. The character library's
// per-level sprite manager answers it; nothing here is owned. Main thread only.
class ElementPlayerSprites {
public:
    // The sprite of a client's unit, or null when the client has none.
    virtual Scena::Node* GetCharacterNode(uint32_t clientId) = 0;
    // The player sprite closest to a world point, or null when there is no player.
    virtual Scena::Node* GetClosestCharacterNode(const Scena::Vec2& worldPoint) = 0;
    // The core side of the same sprites, whose updates a departing elevator stops.
    virtual Zaro::SteerableXDManager& GetSteerableXDManager() = 0;

protected:
    ~ElementPlayerSprites() = default;
};
