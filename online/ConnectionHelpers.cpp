#include "online/ConnectionHelpers.h"

#include "foundation/utilities/Logger.h"
#include "online/KivoClientGameLoader.h"
#include "online/KivoSessionClientGameLoader.h"
#include "online/LobbyGateways.h"
#include "online/LobbyMessageQueue.h"
#include "online/NetworkedZaroClient.h"
#include "online/OnlineSceneDirector.h"

#include <exception>
#include <string>
#include <thread>

// The clients come before the threads that run them, so that at process exit the threads are
// joined first.
std::unique_ptr<NetworkedZaroLobbyClient> g_lobbyClient;
std::unique_ptr<ZaroLobby::ClientGameLoader> g_clientGameLoader;
ClientLoaderType g_clientLoaderType = ClientLoaderType::None;
ConnectThread g_lobbyClientIOServiceThread;
ConnectThread g_gameClientIOServiceThread;
bool g_isJoiningGameServer = false;

namespace {

void LogError(const std::string& text) {
    Zavediduver::Logger().Log(Zavediduver::Logger::ERROR, text);
}

OnlineSceneDirector* Director(const char* what) {
    if (g_onlineSceneDirector == nullptr) {
        LogError(std::string("No main thread to ") + what + " on");
    }
    return g_onlineSceneDirector;
}

// On the main thread, in the work a connect thread posted: that thread is joined, unless a
// later connect has replaced it already.
void JoinIfStill(ConnectThread& thread, std::thread::id connectThread) {
    if (thread.joinable() && thread.get_id() == connectThread) {
        thread.join();
    }
}

// A connect thread whose body is the client's run of its I/O context, and which is joined
// after `cancel` made that run end. Nothing may leave the body.
template <typename Client>
void StartConnectThread(ConnectThread& thread, const char* name, Client* client,
                        void (Client::*run)(), void (Client::*cancel)()) {
    thread.Start(
        [name, client, run] {
            try {
                (client->*run)();
            } catch (const std::exception& error) {
                LogError(std::string(name) + " connect thread stopped: " + error.what());
            }
        },
        [client, cancel, life = client->GetLifeHandle()] {
            if (!life.expired()) {
                (client->*cancel)();
            }
        });
}

// The lobby connect under way: its number, and whether its end is still to come. A connect
// past its deadline is given up, and an end that arrives for it later does nothing.
const char* const kLobbyConnectDeadlineKey = "lobby connect deadline";
uint64_t g_lobbyConnectAttempt = 0;
bool g_lobbyConnectPending = false;

void GiveUpLobbyConnect(OnlineSceneDirector* director, uint64_t attempt) {
    director->Unschedule(kLobbyConnectDeadlineKey);
    if (attempt != g_lobbyConnectAttempt || !g_lobbyConnectPending) {
        return;
    }
    ++g_lobbyConnectAttempt;
    g_lobbyConnectPending = false;
    LogError("The lobby connect took too long: given up");
    // Cancels the connect still pending, so nothing waits for the system's TCP timeout.
    g_lobbyClientIOServiceThread.join();
    DisplayConnectionError();
}

const Zaro::Gateway& ChosenGateway(const OnlineSceneDirector& director) {
    const uint32_t index = director.GetGatewayIndex();
    return Zaro::g_lobbyIPs[index < Zaro::g_lobbyIPs.size() ? index : 0];
}

// The lobby connect's completions, on the lobby connect thread: each posts its end to the
// main thread, for this lobby client only.
std::function<void()> LobbyConnectEnd(OnlineSceneDirector* director, bool succeeded) {
    NetworkedZaroLobbyClient* client = g_lobbyClient.get();
    const uint64_t attempt = g_lobbyConnectAttempt;
    return [director, client, life = client->GetLifeHandle(), succeeded, attempt] {
        const std::thread::id connectThread = std::this_thread::get_id();
        director->Post([director, client, life, connectThread, succeeded, attempt] {
            if (life.expired() || attempt != g_lobbyConnectAttempt) {
                return;
            }
            g_lobbyConnectPending = false;
            director->Unschedule(kLobbyConnectDeadlineKey);
            client->StopIoService();
            JoinIfStill(g_lobbyClientIOServiceThread, connectThread);
            if (!succeeded) {
                DisplayConnectionError();
                return;
            }
            client->Start();
            client->InsertLocalCommand(ZaroLobby::CommandID::VersionCheck);
            ZaroLobby::g_lobbyMessageQueue.push("Verifying version...");
        });
    };
}

std::function<void()> GameConnectEnd(OnlineSceneDirector* director, NetworkedZaroClient* client,
                                     bool succeeded) {
    return [director, client, life = client->GetLifeHandle(), succeeded] {
        const std::thread::id connectThread = std::this_thread::get_id();
        director->Post([client, life, connectThread, succeeded] {
            if (life.expired()) {
                return;
            }
            client->StopIOService();
            JoinIfStill(g_gameClientIOServiceThread, connectThread);
            if (succeeded) {
                client->Start();
            } else {
                DisplayGameConnectionError();
            }
        });
    };
}

} // namespace

void CreateClientLoader(ClientLoaderType type) {
    if (type == g_clientLoaderType) {
        return;
    }
    g_clientLoaderType = type;
    switch (type) {
    case ClientLoaderType::Sessioned:
        g_clientGameLoader = std::make_unique<KivoSessionClientGameLoader>();
        break;
    case ClientLoaderType::Plain:
        g_clientGameLoader = std::make_unique<KivoClientGameLoader>();
        break;
    default:
        return;
    }
    // The lobby client must not keep the loader just destroyed.
    if (g_lobbyClient) {
        g_lobbyClient->SetGameLoader(g_clientGameLoader.get());
    }
}

void ConnectToLobbyAsync() {
    OnlineSceneDirector* director = Director("connect to the lobby");
    if (director == nullptr) {
        return;
    }
    if (!g_lobbyClient || !g_lobbyClient->IsConnected()) {
        if (g_lobbyClient) {
            g_lobbyClient->StopIoService();
        }
        g_lobbyClientIOServiceThread.join();
        g_lobbyClient = std::make_unique<NetworkedZaroLobbyClient>(0, *director);
        g_lobbyClient->SetClientID(0);
    }
    g_lobbyClient->SetGameLoader(g_clientGameLoader.get());
    if (g_lobbyClient->IsConnected()) {
        return;
    }
    // A new attempt: the end of one before it no longer counts.
    const uint64_t attempt = ++g_lobbyConnectAttempt;
    ConnectToLobby(LobbyConnectEnd(director, true), LobbyConnectEnd(director, false));
    g_lobbyConnectPending = true;
    director->Schedule(kLobbyConnectDeadlineKey, LobbyConnectDeadlineSeconds,
                       [director, attempt] { GiveUpLobbyConnect(director, attempt); });
}

void ConnectToLobby(std::function<void()> succeeded, std::function<void()> failed) {
    OnlineSceneDirector* director = Director("connect to the lobby");
    if (director == nullptr || !g_lobbyClient || g_lobbyClient->IsConnected()) {
        return;
    }
    NetworkedZaroLobbyClient* client = g_lobbyClient.get();
    client->SetTCPConnectCallbacks(std::move(succeeded), std::move(failed));
    client->ConnectAsync(ChosenGateway(*director).address, Zaro::g_lobbyServerPort);
    client->StopIoService();
    StartConnectThread(g_lobbyClientIOServiceThread, "Lobby", client,
                       &NetworkedZaroLobbyClient::RunIoService,
                       &NetworkedZaroLobbyClient::StopIoService);
}

void DisplayConnectionError() {
    if (g_lobbyClient) {
        g_lobbyClient->StopIoService();
    }
    ZaroLobby::g_lobbyMessageQueue.push("Could not connect to lobby! Try again later.");
}

void ConnectToGameServer(NetworkedZaroClient* client) {
    OnlineSceneDirector* director = Director("connect to the game server");
    if (director == nullptr || client == nullptr) {
        return;
    }
    // Before this connect touches the client: the thread may still run it.
    g_gameClientIOServiceThread.join();
    client->SetTCPConnectCallbacks(GameConnectEnd(director, client, true),
                                   GameConnectEnd(director, client, false));
    client->ConnectToGameServerAsync();
    client->StopIOService();
    client->ExpectRun();
    StartConnectThread(g_gameClientIOServiceThread, "Game", client,
                       &NetworkedZaroClient::RunIOService,
                       &NetworkedZaroClient::CancelPendingConnect);
}

void DisplayGameConnectionError() {
    ZaroLobby::g_lobbyMessageQueue.push("Could not connect to game!");
}
