#pragma once

namespace Scena {
class Sprite;
}

namespace Zaro {
class Character;
}

// Swaps a character sprite for one of the kind its player's character now names.
class Character2DReplacer {
public:
    virtual ~Character2DReplacer() = default;
    virtual void Replace(Scena::Sprite* sprite, const Zaro::Character& character) = 0;
};
