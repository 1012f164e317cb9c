#pragma once

#include "foundation/commands/CommandPusher.h"
#include "foundation/utilities/CommandFactory.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientGameLoader.h"
#include "online/ClientStatus.h"
#include "online/GameRoom.h"
#include "online/GameSession.h"

#include <memory>
#include <string>

namespace ZaroLobby {

// Turns each record the lobby sends into the command of its id, on the main thread during the
// lobby client's update. Everything a command keeps is read from the payload's own bytes when
// it is made: a payload too short for its record throws ReadError, and the scheduler logs and
// drops the record. Owns nothing.
class ClientCommandFactory : public Zavediduver::CommandFactory {
public:
    ClientCommandFactory(std::string& version, ClientStatus& status, GameSession& session,
                         std::unique_ptr<GameRoom>& room, const Halvo::CommandPusher& pusher)
        : m_version(version), m_status(status), m_session(session), m_room(room), m_pusher(pusher) {
    }

    // Null, with a warning, for an id the lobby does not send.
    std::unique_ptr<Zavediduver::Command> Create(const Zavediduver::ClientData& data) override;
    // Not owned; used by the commands made afterwards.
    void SetGameLoader(ClientGameLoader* loader) { m_loader = loader; }

private:
    std::string& m_version;
    ClientStatus& m_status;
    GameSession& m_session;
    std::unique_ptr<GameRoom>& m_room;
    const Halvo::CommandPusher& m_pusher;
    ClientGameLoader* m_loader = nullptr;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
