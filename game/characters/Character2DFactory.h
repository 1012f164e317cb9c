#pragma once

namespace Zaro {
class Character;
class Steerable;
class ZOrderManager;
} // namespace Zaro

class Character2D;
class Character2DReplacer;

// Makes the sprite of a character record; every sprite gets the factory's z-order manager.
class Character2DFactory {
public:
    explicit Character2DFactory(Zaro::ZOrderManager& zOrders) : m_zOrders(zOrders) {}

    // Autoreleased and without a parent. Throws std::runtime_error "no such character type"
    // for a kind other than 0; null when the sprite cannot be initialised.
    Character2D* Create(const Zaro::Character& character, Zaro::Steerable& unit,
                        Character2DReplacer* replacer);
    // The same, but a kind it cannot draw is drawn as kind 0 with a warning: records come
    // from peers and files.
    Character2D* CreateOrDefault(const Zaro::Character& character, Zaro::Steerable& unit,
                                 Character2DReplacer* replacer);

    static bool IsKnownKind(unsigned char kind) { return kind == 0; }

private:
    Zaro::ZOrderManager& m_zOrders;
};
