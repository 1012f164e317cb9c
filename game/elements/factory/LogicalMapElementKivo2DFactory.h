#pragma once

#include <cstdint>

class MultiplayerInGameBaseHUD;
class MultiplayerSecondaryScoreManager;

namespace Scena {
class Node;
}

namespace Zaro {
class MapElement;
class ZaroClientInterface;
} // namespace Zaro

// Builds the HUDs of the two in-map modes that a map carries as logical elements: the Ascendo
// climb (kind 50002) and the race (50003), through the HUD creators the scene library lends
// (ElementHooks.h). Main thread only.
class LogicalMapElementKivo2DFactory {
public:
    static constexpr uint32_t kAscendoKind = 50002;
    static constexpr uint32_t kRaceKind = 50003;

    // None is owned; the slots are the scene's, which this factory fills.
    LogicalMapElementKivo2DFactory(Zaro::ZaroClientInterface* client,
                                   MultiplayerInGameBaseHUD** hudSlot,
                                   MultiplayerSecondaryScoreManager** scoreSlot);

    // The mode's HUD node for kinds 50002 and 50003, null for any other kind (and when the
    // scene library lent no creator), leaving the slots alone then. Throws std::runtime_error
    // "not ascendo mode element" or "not race mode element" for a record of the wrong class, and
    // the element manager's errors for a number that names no such mode.
    Scena::Node* CreateKivoOnly(Zaro::MapElement* element);

private:
    Scena::Node* CreateAscendoModeHUD(Zaro::MapElement* element);
    Scena::Node* CreateRaceHUD(Zaro::MapElement* element);

    Zaro::ZaroClientInterface* m_client;
    MultiplayerInGameBaseHUD** m_hudSlot;
    MultiplayerSecondaryScoreManager** m_scoreSlot;
};
