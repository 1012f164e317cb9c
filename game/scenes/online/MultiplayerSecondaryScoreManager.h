#pragma once

namespace Scena {
class Node;
}

// A second score shown by each player's avatar (the stars of a level-mode map). The HUD asks
// for one node per player it lists and places it; the node belongs to the HUD's tree.
class MultiplayerSecondaryScoreManager {
public:
    virtual ~MultiplayerSecondaryScoreManager() = default;
    virtual Scena::Node* Create(unsigned int clientId) = 0;
    // Forgets the player's node; the HUD removes it.
    virtual void Remove(unsigned int clientId) = 0;
};
