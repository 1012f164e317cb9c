#pragma once

#include "core/view/units/SteerableXDManager.h"
#include "engine/base/Geometry.h"
#include "game/characters/Character2DFactory.h"
#include "game/characters/Character2DReplacer.h"

#include <boost/bimap.hpp>
#include <boost/bimap/unordered_set_of.hpp>
#include <cstdint>

class Character2D;

namespace Zaro {
struct SteerableUnit;
}

// The players' character sprites of one level: one per player unit, made from the player's
// character record, with the questions the presentation asks of them (the sprite of a unit,
// the sprite nearest a point). The sprites belong to the scene graph; the manager holds a
// reference on each it knows, so that none it answers with has gone. Main thread only.
//
// A record of a kind no sprite exists for (a newer or a bad peer) is drawn as kind 0 with a
// warning, so one bad peer does not stop the level for everyone. A sprite whose unit leaves
// is detached first: it no longer reads the player's record or unit, which may then go.
class KivoSteerableXDManager final : public Zaro::SteerableXDManager, public Character2DReplacer {
public:
    KivoSteerableXDManager(Zaro::SteerableUnitManager& units, Zaro::PlayerInfoManager& players,
                           Zaro::ZOrderManager& zOrders);
    ~KivoSteerableXDManager() override;

    // Null for a unit without a sprite.
    Character2D* GetCharacter2D(uint32_t clientId) const;
    Zaro::SteerableUnit& GetByIndex(int index);
    // Measured from each sprite's own origin (the bottom-left corner of its frame) in world
    // space; the first of equally near ones; null without players.
    Character2D* GetClosestSteerable(const Scena::Vec2& worldPoint) const;

    // Swaps a registered sprite for one made from its unit's current player info.
    void Replace(Scena::Sprite* sprite, const Zaro::Character& character) override;

protected:
    Zaro::SteerableXD* CreateSteerableXD(uint32_t clientId) override;
    void DoRemove(uint32_t clientId) override;
    void DoAdd(uint32_t) override {}

private:
    using Sprites = boost::bimap<boost::bimaps::unordered_set_of<uint32_t>,
                                 boost::bimaps::unordered_set_of<Character2D*>>;

    // Takes the entry out and detaches its sprite.
    void Forget(uint32_t clientId);

    Sprites m_sprites;
    Character2DFactory m_factory;
};
