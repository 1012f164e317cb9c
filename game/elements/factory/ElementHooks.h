#pragma once

#include "core/level/elements/ElementDictionaries.h"
#include "core/view/nodes/VariadicNodeMediator.h"

#include <functional>
#include <map>

class MapElementKivo2DFactory;

namespace Scena {
class FiniteTimeAction;
class Node;
} // namespace Scena

namespace Zaro {
class AscendoMode;
class AscendoModeElement;
class FreeMapElement;
class RaceMode;
class WholeTileMapElement;
class ZaroClientInterface;
} // namespace Zaro

class MultiplayerInGameBaseHUD;
class MultiplayerSecondaryScoreManager;

// The creators that other presentation libraries lend the map element factory: set pieces,
// achievement plaques and the like (kinds keyed here by the library that draws
// them), the dust puffs of doors and the elevator, and the HUDs of the in-map modes. Each table
// is filled once, before a level is built, and read only afterwards. A kind without a creator
// is drawn as plain decor (free kinds) or a plain tile (tile kinds); a missing dust maker gives a
// puff that goes at once; a missing HUD creator gives no HUD. Main thread only.

// Makes the element's node and returns its node mediator; the factory gives it the scale and
// the speaker registration through its own public operations.
using FreeElementCreator = std::function<Zaro::SpriteMediator*(
    MapElementKivo2DFactory&, const Zaro::FreeElementProperties&, Zaro::FreeMapElement*)>;
using TileElementCreator = std::function<Zaro::SpriteMediator*(
    MapElementKivo2DFactory&, const Zaro::TileElementProperties&, Zaro::WholeTileMapElement*)>;

std::map<Zaro::MapElementID, FreeElementCreator>& LentFreeElementCreators();
std::map<Zaro::MapElementID, TileElementCreator>& LentTileElementCreators();

// The directional dust puffs of the character library, for the empty sprite that runs them;
// each ends by removing that sprite.
struct DustMakers {
    std::function<Scena::FiniteTimeAction*()> small;
    std::function<Scena::FiniteTimeAction*()> large;
};
DustMakers& ElementDust();
Scena::FiniteTimeAction* CreateDustDirectionalSmall();
Scena::FiniteTimeAction* CreateDustDirectionalLarge();

// The HUDs of the Ascendo and race modes, made by the scene library. Each returns the HUD
// node (null when it could not be made) and fills the slot it serves.
struct LogicalHudCreators {
    std::function<Scena::Node*(Zaro::AscendoModeElement&, Zaro::AscendoMode&,
                               MultiplayerSecondaryScoreManager** scoreSlot)>
        ascendo;
    std::function<Scena::Node*(Zaro::ZaroClientInterface&, Zaro::RaceMode&,
                               MultiplayerInGameBaseHUD** hudSlot)>
        race;
};
LogicalHudCreators& LogicalHuds();
