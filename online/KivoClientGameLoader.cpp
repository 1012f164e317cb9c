#include "online/KivoClientGameLoader.h"

#include "core/session/records/GameInstance.h"
#include "online/ConnectionHelpers.h"
#include "online/NetworkedZaroClient.h"
#include "online/NetworkedZaroLobbyClient.h"

#include <stdexcept>

namespace {

// The loader's own completions, for a client connected while no scene has taken it over; the
// scenes set their own before connecting. They run on the connect thread and keep nothing of
// the loader, which may be gone by then.
void LogGameConnect() {
    Zavediduver::Logger().Log(Zavediduver::Logger::INFO, "Connected to the game server");
}

// No game: the lobby is told the player is free again, and the main menu comes down.
void LeaveForMainMenu() {
    PostToSceneDirector("Could not reach the game server, with no scenes to leave",
                        [](OnlineSceneDirector& director) {
                            if (g_lobbyClient) {
                                g_lobbyClient->ResetLobbyStatus();
                            }
                            director.ShowMainMenu();
                        });
}

} // namespace

KivoClientGameLoader::~KivoClientGameLoader() {
    ReleaseGameScene();
}

void KivoClientGameLoader::Load(const Zaro::GameInstance& instance, uint32_t clientId) {
    // The lobby names the map; one we do not have cannot be played.
    const std::string mapName = m_catalogue.GetMapFileName(instance.properties.mapHash);
    OnlineSceneDirector* director = g_onlineSceneDirector;
    if (director == nullptr) {
        throw std::runtime_error("no scenes to load a game into");
    }
    ReleaseGameScene();
    m_scene = nullptr;
    m_client = std::make_unique<NetworkedZaroClient>(instance.serverAddress, 0, clientId);
    m_client->SetInputLatency(director->GetNetworkLatency());
    Zaro::GameInstance joined = instance;
    joined.clientIds.insert(clientId);
    m_client->SetGameInstance(joined);
    m_client->SetTCPConnectCallbacks(LogGameConnect, LeaveForMainMenu);
    CreateInGameScene(mapName);
}

void KivoClientGameLoader::StartGame(const Zaro::GameInstance& /*instance*/) {
    if (m_client == nullptr) {
        m_logger.Log(Zavediduver::Logger::WARN, "No game client left to start");
        return;
    }
    m_client->Start();
}

void KivoClientGameLoader::CreateInGameScene(const std::string& mapName) {
    CreateScene(OnlinePlayScene::Kind::Multiplayer, mapName);
}

void KivoClientGameLoader::CreateScene(OnlinePlayScene::Kind kind, const std::string& mapName) {
    OnlineSceneDirector* director = g_onlineSceneDirector;
    if (director == nullptr) {
        m_logger.Log(Zavediduver::Logger::ERROR, "No scenes to play " + mapName + " in");
        return;
    }
    ReleaseGameScene();
    m_scene = director->CreatePlayScene(kind, mapName, m_client);
    m_holdsScene = m_scene != nullptr;
    if (m_scene == nullptr) {
        m_logger.Log(Zavediduver::Logger::ERROR, "Could not create the scene of " + mapName);
    }
}

void KivoClientGameLoader::ReleaseGameScene() {
    if (m_holdsScene) {
        m_holdsScene = false;
        m_scene->Release();
    }
}
