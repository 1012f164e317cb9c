/*
 * Adds the online parts to the in-game scene: player markers, a primary HUD, the chat notices and
 * the HUDs of the race and level modes. Map elements should be processed before the notifier is
 * created, because a race element supplies the primary HUD and a level-mode element supplies the
 * star counters that the ordinary HUD is given. Creating the notifier then builds the markers,
 * fills in the ordinary HUD if there is none yet, and hands both on. The HUDs, markers and chat
 * shell are added to the engine scene, and the scene here keeps plain pointers to them.
 */
#include "game/scenes/online/KivoMultiplayerInGameScene.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/modes/AscendoMode.h"
#include "core/elements/modes/RaceMode.h"
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/MapElement.h"
#include "core/session/ZaroClientInterface.h"
#include "core/session/achievements/AchievementManager.h"
#include "core/session/records/GameInstance.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "core/view/camera/PlayerMarkerHUD.h"
#include "engine/scenes/Scene.h"
#include "game/scenes/online/AscendoModeHUD.h"
#include "game/scenes/online/ChatShell.h"
#include "game/scenes/online/KivoZaroGameNotifier.h"
#include "game/scenes/online/MultiplayerInGameHUD.h"
#include "game/scenes/online/PlayerMarkersHUD2D.h"
#include "game/scenes/online/RaceHUD.h"

#include <stdexcept>

namespace {

constexpr uint32_t kAscendoKind = 50002;
constexpr uint32_t kRaceKind = 50003;
constexpr float kMarkerViewportScale = 1.25f;

// The first numbered element whose dynamic type is `Mode`, or null when there is none. With
// several, the container's order decides. The element is not owned by the caller.
template <typename Mode> Mode* FindMode(Zaro::ZaroClientInterface& client) {
    for (const auto& [number, element] : client.GetNumberedElementManager().GetElements()) {
        if (auto* mode = dynamic_cast<Mode*>(element)) {
            return mode;
        }
    }
    return nullptr;
}

} // namespace

KivoMultiplayerInGameScene::KivoMultiplayerInGameScene(Zaro::NodeMediator* root,
                                                       Scena::Scene* engineScene,
                                                       Zaro::ZaroClientInterface* client,
                                                       std::string mapFileName)
    : KivoInGameScene(root, engineScene, client, std::move(mapFileName)) {}

KivoMultiplayerInGameScene::~KivoMultiplayerInGameScene() {
    // The two online counters leave with this game's other achievements in the base's
    // destructor: by game, not by name, so a newer game's stay.
    // The overlay reads the logic every frame; it must not outlive it on screen.
    if (m_markers != nullptr) {
        m_markers->removeFromParentAndCleanup(true);
        m_markers = nullptr;
    }
    m_markerLogic.reset();
}

void KivoMultiplayerInGameScene::Init() {
    KivoInGameScene::Init();
    Zaro::AchievementManager::AddActiveAchievementGlobal(kJoinAchievement, nullptr);
    Zaro::AchievementManager::AddActiveAchievementGlobal(kPlayedAchievement, nullptr);
}

void KivoMultiplayerInGameScene::SetExitCallback(const std::function<void()>& callback) {
    // Kept here besides the base's use of it, because CreateZaroGameNotifier passes it to the
    // notifier.
    m_killCallback = callback;
    KivoInGameScene::SetExitCallback(callback);
}

void KivoMultiplayerInGameScene::SetExitProcedure(const std::function<void()>& procedure) {
    // Without a primary HUD the procedure is dropped, not stored, so this has to be called after a
    // race element or the notifier's creation has made one.
    if (m_primaryHUD != nullptr) {
        m_primaryHUD->SetExitProcedure(procedure);
    }
}

void KivoMultiplayerInGameScene::SetSessionedInfo(unsigned int building, unsigned int floor,
                                                  const std::string& password) {
    // As with the exit procedure, the values are lost when no primary HUD exists yet.
    if (m_primaryHUD != nullptr) {
        m_primaryHUD->SetSessionedInfo(building, floor, password);
    }
}

std::unique_ptr<Zaro::ZaroGameNotifier> KivoMultiplayerInGameScene::CreateZaroGameNotifier() {
    // On a repeated call the old overlay has to go first: it reads the marker logic, which the
    // assignment below destroys.
    if (m_markers != nullptr) {
        m_markers->removeFromParentAndCleanup(true);
        m_markers = nullptr;
    }
    // The map camera is dereferenced here, so it must exist before the notifier is asked for.
    m_markerLogic = std::make_unique<Zaro::PlayerMarkerHUD>(GetClient().GetSteerableUnitManager(),
                                                            *GetMapCamera());
    m_markerLogic->SetViewportScale(kMarkerViewportScale);
    m_markers = PlayerMarkersHUD2D::create(*m_markerLogic);
    // The markers are optional: if the overlay cannot be made, the game runs without it and the
    // notifier is given null.
    if (m_markers != nullptr) {
        GetEngineScene()->addChild(m_markers);
    }
    // A race HUD made from the map, or the HUD of an earlier call, is kept; otherwise two primary
    // HUDs would lie over each other.
    if (m_primaryHUD == nullptr) {
        m_primaryHUD = CreatePrimaryHUD();
    }
    return std::make_unique<KivoZaroGameNotifier>(GetPlayers(), m_killCallback, m_primaryHUD,
                                                  m_markers);
}

// Makes the HUD for games whose map supplied none. Unlike the markers it is required, so a failure
// throws.
MultiplayerInGameBaseHUD* KivoMultiplayerInGameScene::CreatePrimaryHUD() {
    Zaro::ZaroClientInterface& client = GetClient();
    // Asked for before the HUD is built over the same interpolator. The race branch does not add
    // this score keeper.
    client.GetScoreInterpolator().AppendScoreKeeperID(Zaro::ScoreKeeperID::DeathCount);
    const Zaro::GameInstance& instance = client.GetGameInstance();
    // The last argument is the level-mode HUD's star counters if such an element has been
    // processed by now.
    MultiplayerInGameHUD* hud = MultiplayerInGameHUD::create(
        client.GetPlayerInfoManager(), instance.instanceId, instance.properties.password,
        client.GetScoreInterpolator(), m_secondaryScoreManager);
    if (hud == nullptr) {
        throw std::runtime_error("the online HUD could not be made");
    }
    GetEngineScene()->addChild(hud);
    return hud;
}

void KivoMultiplayerInGameScene::DoOtherInit() {
    ChatShell* shell = ChatShell::create(800, 500);
    // Notices are not essential, so the scene goes on without a shell rather than throwing.
    if (shell == nullptr) {
        return;
    }
    GetEngineScene()->addChild(shell);
    shell->setPosition(100.0f, 500.0f);
    m_chatShell = shell;
}

// Gives the race and level-mode elements their HUDs; elements of other kinds pass through without
// effect.
void KivoMultiplayerInGameScene::ProcessLogicalMapElement(Zaro::MapElement* element) {
    Zaro::ZaroClientInterface& client = GetClient();
    if (element->mapElementID == kRaceKind) {
        Zaro::RaceMode* race = FindMode<Zaro::RaceMode>(client);
        const Zaro::GameInstance& instance = client.GetGameInstance();
        RaceHUD* hud = RaceHUD::create(client.GetPlayerInfoManager(), instance.instanceId,
                                       instance.properties.password, client.GetScoreInterpolator(),
                                       race == nullptr ? nullptr : &race->GetRaceModeState());
        if (hud == nullptr) {
            throw std::runtime_error("the race HUD could not be made");
        }
        GetEngineScene()->addChild(hud);
        // Filling the primary HUD here is what keeps CreateZaroGameNotifier from making the
        // ordinary one.
        m_primaryHUD = hud;
    } else if (element->mapElementID == kAscendoKind) {
        // The kind number alone does not prove the record's type, so the cast is checked before
        // the record reaches the HUD.
        auto* record = dynamic_cast<Zaro::AscendoModeElement*>(element);
        if (record == nullptr) {
            throw std::runtime_error("not ascendo mode element");
        }
        Zaro::AscendoMode* mode = FindMode<Zaro::AscendoMode>(client);
        // Unlike the race, this HUD cannot do without its mode, because it reads the mode's state
        // on every frame.
        if (mode == nullptr) {
            throw std::runtime_error("no level mode for the level-mode element");
        }
        // The HUD keeps a pointer to the state inside the mode, so the mode must outlive it.
        AscendoModeHUD* hud = AscendoModeHUD::create(record, &mode->GetAscendoModeState());
        if (hud == nullptr) {
            throw std::runtime_error("the level-mode HUD could not be made");
        }
        GetEngineScene()->addChild(hud);
        // Set only once the HUD is in the scene; the HUD clears it itself on leaving.
        g_ascendoModeHUD = hud;
        // Points inside the HUD, so it is valid only while the engine scene keeps the HUD alive.
        m_secondaryScoreManager = &hud->GetStarCounters();
    }
}
