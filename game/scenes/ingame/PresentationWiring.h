#pragma once

#include "game/elements/factory/ElementPlayerSprites.h"

class KivoSteerableXDManager;

// The presentation libraries stand side by side under the play scenes, so what one draws for
// another comes in through creators lent before the first level: the bosses' trap nodes and
// the set pieces, the characters' dust puffs, and the in-map modes' HUDs of this library.
// Lends them all; once is enough, again changes nothing. Main thread only.
void LendPresentationCreators();

// The level's player sprites as the element presentations ask for them.
class KivoPlayerSprites final : public ElementPlayerSprites {
public:
    // Not owned; outlives this.
    explicit KivoPlayerSprites(KivoSteerableXDManager& players) : m_players(players) {}

    Scena::Node* GetCharacterNode(uint32_t clientId) override;
    Scena::Node* GetClosestCharacterNode(const Scena::Vec2& worldPoint) override;
    Zaro::SteerableXDManager& GetSteerableXDManager() override;

private:
    KivoSteerableXDManager& m_players;
};
