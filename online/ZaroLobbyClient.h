#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/commands/SingleClientCommandScheduler.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientCommandFactory.h"
#include "online/ClientGameLoader.h"
#include "online/ClientLocalCommandFactory.h"
#include "online/ClientStatus.h"
#include "online/GameRoom.h"
#include "online/GameSession.h"
#include "online/LobbyCommandID.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZaroLobby {

// The protocol side of online play: the own lobby status, the current room and story session
// and the lobby's version text. It turns the screens' requests into numbered records on the
// outgoing queue and the lobby's records from the incoming queue into state changes and
// answers; it knows nothing of sockets. Everything runs on the main thread; the queues cross
// to the network threads.
class ZaroLobbyClient {
public:
    // None is owned; all three outlive the client.
    ZaroLobbyClient(Zavediduver::ClientDataQueue& incoming, Zavediduver::ClientDataQueue& outgoing,
                    Halvo::CommandManager& commands);
    ZaroLobbyClient(const ZaroLobbyClient&) = delete;
    ZaroLobbyClient& operator=(const ZaroLobbyClient&) = delete;

    // Received records become commands (at most 256 per call) and run in command-number
    // order, then the queued requests run in the order queued.
    void Update();

    // A fresh member under that id: idle, number 0, no room. Session and version stay.
    void SetClient(uint32_t id);
    // Platform, nickname and character; the own id stays.
    void SetPreferredPlayerInfo(const Zaro::PlayerInfo& player);
    // Idle; everything else stays.
    void ResetLobbyStatus();

    // The request runs at the next Update; an id the request factory does not make queues
    // nothing.
    void InsertLocalCommand(CommandID id);
    void InsertLocalCommand(CommandID id, const Zavediduver::Buffer& bytes);

    // Not owned; handed to the commands made afterwards.
    void SetGameLoader(ClientGameLoader* loader);

    const ClientStatus& GetClientStatus() const { return m_status; }
    const GameSession& GetGameSession() const { return m_session; }
    const std::string& GetVersionString() const { return m_version; }
    // Null when not in a room. Valid until a later room arrives or SetClient drops it, so
    // callers fetch it again each frame.
    const GameRoom* GetGameRoom() const { return m_room.get(); }

private:
    Zavediduver::Logger m_logger;
    std::string m_version;
    ClientStatus m_status;
    GameSession m_session;
    std::unique_ptr<GameRoom> m_room;
    Halvo::CommandPusher m_pusher;
    Halvo::CommandManager& m_commands;
    Halvo::SingleClientCommandScheduler m_scheduler;
    Halvo::CommandExecutor m_executor;
    ClientCommandFactory m_incomingFactory;
    ClientLocalCommandFactory m_requestFactory;
};

} // namespace ZaroLobby
