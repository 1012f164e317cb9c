#pragma once

#include "online/ClientGameLoader.h"
#include "online/ConnectThread.h"
#include "online/NetworkedZaroLobbyClient.h"

#include <cstdint>
#include <functional>
#include <memory>

class NetworkedZaroClient;

// Which online game loader the process uses: the plain one of custom games and quick joins,
// or the one of online story sessions. Other values name no loader.
enum class ClientLoaderType : uint8_t {
    None = 0,
    Plain = 1,
    Sessioned = 2,
};

// The process's one lobby connection and one online game loader, with the connect threads
// that run their TCP connects. Main thread only, like everything below; the connect threads
// only post to it.
extern std::unique_ptr<NetworkedZaroLobbyClient> g_lobbyClient;
extern std::unique_ptr<ZaroLobby::ClientGameLoader> g_clientGameLoader;
// The kind last asked of CreateClientLoader.
extern ClientLoaderType g_clientLoaderType;
extern ConnectThread g_lobbyClientIOServiceThread;
extern ConnectThread g_gameClientIOServiceThread;
// Set once the swap to a session floor's scene has begun.
extern bool g_isJoiningGameServer;

// A new loader of that kind replaces the current one, unless that kind is current already;
// any other kind leaves the loader as it is. The kind asked for becomes current either way. A
// lobby client takes the new loader at once.
void CreateClientLoader(ClientLoaderType type);

// How long a lobby connect may take before it is given up as failed.
constexpr float LobbyConnectDeadlineSeconds = 5.0f;

// A lobby client that is missing or not connected (also one whose version check has not
// passed) is replaced by a fresh one; then the client gets the current loader and connects to
// the gateway of the "GATEWAY_INDEX" setting. The lobby message queue tells how it went; a
// TCP connect still pending after LobbyConnectDeadlineSeconds is cancelled and reported failed.
void ConnectToLobbyAsync();
// Nothing while the lobby client is connected. Otherwise the asynchronous connect to the
// gateway on a new lobby connect thread; the callbacks run there.
void ConnectToLobby(std::function<void()> succeeded, std::function<void()> failed);
void DisplayConnectionError();

// Connects the game client on a new game connect thread (a connect still pending on the one
// before is cancelled first); once connected, the client is started on the main thread. A
// failed connect says "Could not connect to game!". What the connect posts for the client does
// nothing once the client is gone.
void ConnectToGameServer(NetworkedZaroClient* client);
void DisplayGameConnectionError();
