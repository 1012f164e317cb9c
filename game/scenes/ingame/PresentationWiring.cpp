/*
 * Connects the core's element code to the game's visuals by installing creator functions in shared
 * tables, and answers the element factory's questions about player sprites.
 * LendPresentationCreators must run before map elements ask for a HUD or dust; KivoInGameScene
 * calls it in its constructor.
 */
#include "game/scenes/ingame/PresentationWiring.h"

#include "core/elements/modes/AscendoMode.h"
#include "core/elements/modes/RaceMode.h"
#include "core/session/ZaroClientInterface.h"
#include "core/session/records/GameInstance.h"
#include "engine/scenes/Director.h"
#include "game/bosses/boss/KivoBossTrapCreators.h"
#include "game/bosses/setpieces/SetPieceCreators.h"
#include "game/characters/Character2D.h"
#include "game/characters/DustCreator.h"
#include "game/characters/KivoSteerableXDManager.h"
#include "game/elements/factory/ElementHooks.h"
#include "game/scenes/online/AscendoModeHUD.h"
#include "game/scenes/online/RaceHUD.h"

namespace {

// On failure it returns before touching the global or the slot, so both keep their old values.
Scena::Node* CreateAscendoHUD(Zaro::AscendoModeElement& element, Zaro::AscendoMode& mode,
                              MultiplayerSecondaryScoreManager** scoreSlot) {
    AscendoModeHUD* hud = AscendoModeHUD::create(&element, &mode.GetAscendoModeState());
    if (hud == nullptr) {
        return nullptr;
    }
    g_ascendoModeHUD = hud;
    // The slot is optional. It points at counters inside the HUD, so it is valid only while the
    // HUD lives.
    if (scoreSlot != nullptr) {
        *scoreSlot = &hud->GetStarCounters();
    }
    return hud;
}

// Builds the HUD from the client's player records and game instance and the race's own state; the
// slot is written only on success.
Scena::Node* CreateRaceHUD(Zaro::ZaroClientInterface& client, Zaro::RaceMode& race,
                           MultiplayerInGameBaseHUD** hudSlot) {
    const Zaro::GameInstance& instance = client.GetGameInstance();
    RaceHUD* hud = RaceHUD::create(client.GetPlayerInfoManager(), instance.instanceId,
                                   instance.properties.password, client.GetScoreInterpolator(),
                                   &race.GetRaceModeState());
    if (hud == nullptr) {
        return nullptr;
    }
    if (hudSlot != nullptr) {
        *hudSlot = hud;
    }
    return hud;
}

} // namespace

// Plain assignments to shared tables: a later scene sets the same dust and HUD functions again.
void LendPresentationCreators() {
    KivoBossTrapCreators::Install();
    SetPieces::LendSetPieceCreators();
    ElementDust() = DustMakers{&DustCreator::CreateDustDirectionalSmall,
                               &DustCreator::CreateDustDirectionalLarge};
    LogicalHuds() = LogicalHudCreators{&CreateAscendoHUD, &CreateRaceHUD};
}

// Can be null when the client has no character, a case KivoInGameScene::Init tests for.
Scena::Node* KivoPlayerSprites::GetCharacterNode(uint32_t clientId) {
    return m_players.GetCharacter2D(clientId);
}

Scena::Node* KivoPlayerSprites::GetClosestCharacterNode(const Scena::Vec2& worldPoint) {
    return m_players.GetClosestSteerable(worldPoint);
}

Zaro::SteerableXDManager& KivoPlayerSprites::GetSteerableXDManager() {
    return m_players;
}
