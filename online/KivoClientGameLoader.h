#pragma once

#include "core/level/catalogue/MapHashDictionary.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientGameLoader.h"
#include "online/OnlineSceneDirector.h"

#include <cstdint>
#include <memory>
#include <string>

class NetworkedZaroClient;

// The online game loader of custom games and quick joins: for each game the lobby hands out it
// builds a networked game client from the instance, then the play scene, which takes the
// client over and connects it. Main thread only, like the lobby client that calls it.
class KivoClientGameLoader : public ZaroLobby::ClientGameLoader {
public:
    // Gives up the reference it holds to its scene and destroys a client it still owns.
    ~KivoClientGameLoader() override;

    // Refuses (throws) a map the catalogue does not hold before anything is built. A game
    // loaded before is given up: its client, if still here, and the reference to its scene.
    void Load(const Zaro::GameInstance& instance, uint32_t clientId) override;
    // Starts the client the loader still owns; the lobby never calls it.
    void StartGame(const Zaro::GameInstance& instance) override;
    // The custom or quick-join scene for the map.
    void CreateInGameScene(const std::string& mapName) override;

    // The scene made for the last game, or null. It stays the loader's game scene after the
    // loader gave its reference away, so it may be compared with the running scene then but
    // not used.
    OnlinePlayScene* GetGameScene() const { return m_scene; }
    // The director holds the scene now: the loader gives up its reference.
    void ReleaseGameScene();
    // Whether the loader still holds its reference to the game scene, so that the scene may
    // be handed over.
    bool HoldsGameScene() const { return m_holdsScene; }
    // The last game's client until a scene takes it over; null then.
    NetworkedZaroClient* GetClient() const { return m_client.get(); }

protected:
    void CreateScene(OnlinePlayScene::Kind kind, const std::string& mapName);

    std::unique_ptr<NetworkedZaroClient> m_client;

private:
    OnlinePlayScene* m_scene = nullptr;
    bool m_holdsScene = false;
    Zaro::MapHashDictionary m_catalogue;
    Zavediduver::Logger m_logger;
};
