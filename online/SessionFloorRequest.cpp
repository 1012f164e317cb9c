/*
 * Turns a story floor number into a lobby request and, in the scene-swap variant, drives the lobby
 * client from a scheduled poll until the game is there. The request goes to the lobby client as a
 * local command; each poll then calls Update and reads the client's state. Once that is GameLoaded
 * or Simulating, the loader's scene replaces the running one. Success, failure and giving up all
 * end in EndPoll, which stops the poll.
 */
#include "online/SessionFloorRequest.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/TextConversions.h"
#include "online/ConnectionHelpers.h"
#include "online/CreateGameHeader.h"
#include "online/KivoClientGameLoader.h"
#include "online/LobbyCommandID.h"
#include "online/LobbyMessageQueue.h"
#include "online/OnlineSceneDirector.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kSessionPlayerLimit = 16;
constexpr float kPollSeconds = 0.03f;
constexpr float kFadeSeconds = 0.5f;

void LogError(const std::string& text) {
    Zavediduver::Logger().Log(Zavediduver::Logger::ERROR, text);
}

// Ends the poll; a failure is logged and told to the player.
void EndPoll(OnlineSceneDirector& director, const std::string& failure) {
    director.Unschedule(kSessionFloorPollKey);
    if (!failure.empty()) {
        LogError(failure);
        ZaroLobby::g_lobbyMessageQueue.push("Could not connect to game!");
    }
}

void SwapToGameScene(OnlineSceneDirector& director) {
    // The cast gives null for a missing loader as well as for one of another type, so both end as
    // a failure.
    auto* loader = dynamic_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
    OnlinePlayScene* scene = loader == nullptr ? nullptr : loader->GetGameScene();
    if (scene == nullptr) {
        EndPoll(director, "The lobby loaded a session floor but no scene was made for it");
        return;
    }
    // An empty failure text stops the poll without a log line or a message to the player.
    EndPoll(director, {});
    // The director takes its own reference here before the loader lets go of the scene; in the
    // other order the last reference could go and free it.
    director.ReplaceWithFade(scene, kFadeSeconds);
    loader->ReleaseGameScene();
}

} // namespace

bool CreateOrJoinSessionedGameLevel(int floor) {
    const std::vector<Zaro::BestScoreEntry>& floors = Zaro::g_bestScoreEntries;
    // The sign is tested first, since a negative floor cast to size_t would turn into a huge
    // index.
    if (floor < 0 || static_cast<std::size_t>(floor) >= floors.size()) {
        LogError("Refused the session floor " + std::to_string(floor));
        return false;
    }
    if (!g_lobbyClient) {
        LogError("No lobby to ask for a session floor");
        return false;
    }
    const Zaro::MapHashDictionary catalogue;
    const uint32_t hash =
        catalogue.GetMapHashByMapName(floors[static_cast<std::size_t>(floor)].mapPath + ".map");
    ZaroLobby::CreateGameHeader header;
    header.maxPlayerCount = kSessionPlayerLimit;
    header.map = catalogue.GetMapMetadata(hash);
    header.player = g_lobbyClient->GetClientStatus().player;
    Zavediduver::BinaryStream bytes;
    header.Serialize(bytes);
    g_lobbyClient->InsertLocalCommand(ZaroLobby::CommandID::CreateOrJoinSessionedGame,
                                      bytes.MoveBuffer());
    return true;
}

void CreateOrJoinSessionedGameLevelWithSceneSwap(int floor) {
    OnlineSceneDirector* director = g_onlineSceneDirector;
    if (director == nullptr) {
        LogError("No director to swap to a session floor");
        return;
    }
    if (!CreateOrJoinSessionedGameLevel(floor)) {
        return;
    }
    // Cleared before the poll is scheduled: a leftover true would make each poll return early,
    // with neither a swap nor a timeout.
    g_isJoiningGameServer = false;
    // The count sits behind a shared pointer because the lambda cannot change its own captures,
    // and copies of the callback then share one total.
    auto polls = std::make_shared<uint32_t>(0);
    director->Schedule(kSessionFloorPollKey, kPollSeconds, [director, polls] {
        if (!g_lobbyClient) {
            EndPoll(*director, "The lobby connection went while waiting for a session floor");
            return;
        }
        g_lobbyClient->Update();
        const ZaroLobby::LobbyState state = g_lobbyClient->GetClientStatus().state;
        if (g_isJoiningGameServer) {
            return;
        }
        if (state != ZaroLobby::LobbyState::GameLoaded &&
            state != ZaroLobby::LobbyState::Simulating) {
            if (++*polls >= kSessionFloorPolls) {
                EndPoll(*director, "The lobby handed out no session floor in " +
                                       Zavediduver::ToString(kSessionFloorPolls) + " polls");
            }
            return;
        }
        g_isJoiningGameServer = true;
        SwapToGameScene(*director);
    });
}
