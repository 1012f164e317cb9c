/*
 * Reads the command header from the front of a received payload and picks the command to build by
 * its id. The same reader then goes to the commands that have a body, which read on from where the
 * header ended. The commands work on the status, room, session and version that the factory refers
 * to, so what one changes there the next one finds.
 */
#include "online/ClientCommandFactory.h"

#include "foundation/commands/CommandHeader.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/TextConversions.h"
#include "online/ClientErrorMessageCommand.h"
#include "online/ClientLoadGameCommand.h"
#include "online/ClientSyncSessionCommand.h"
#include "online/ClientVersionCheckCommand.h"
#include "online/EnterRoomCommand.h"
#include "online/EnterSessionCommand.h"
#include "online/LobbyCommandID.h"
#include "online/PlayerReadyConfirmCommand.h"
#include "online/QuickLoadGameCommand.h"
#include "online/RoomSyncCommand.h"
#include "online/StartSimulationCommand.h"
#include "online/VerifyMapCommand.h"

namespace ZaroLobby {

std::unique_ptr<Zavediduver::Command>
ClientCommandFactory::Create(const Zavediduver::ClientData& data) {
    // The reader lives only for this call, so a command has to take what it needs from it while
    // being constructed.
    Zavediduver::ByteReader in(data.payload.data(), data.payload.size());
    // Must come before the switch: it yields the id and moves the reader on to the command's body.
    const Halvo::CommandHeader header = Halvo::CommandHeader::DeserializeReceived(data, in);
    switch (static_cast<CommandID>(header.commandId)) {
    case CommandID::EnterRoom:
        // m_room refers to the owning pointer itself, so a room put there after the factory was
        // made is the one passed on.
        return std::make_unique<EnterRoomCommand>(header, in, m_status, m_room, m_pusher);
    case CommandID::VerifyMap:
        return std::make_unique<VerifyMapCommand>(header, in, m_status, m_pusher);
    case CommandID::MapError:
        // The three error ids share one command and differ only in the text; they read nothing
        // beyond the header.
        return std::make_unique<ClientErrorMessageCommand>(header, m_status, "Error loading map");
    case CommandID::NoSuchInstance:
        return std::make_unique<ClientErrorMessageCommand>(header, m_status, "No such instance");
    case CommandID::InvalidBuilding:
        return std::make_unique<ClientErrorMessageCommand>(header, m_status, "Invalid building");
    case CommandID::LoadGame:
        // The command gets the loader set at this moment, which is null before SetGameLoader.
        // Setting one later does not reach commands already made.
        return std::make_unique<ClientLoadGameCommand>(header, in, m_status, m_loader, m_pusher);
    case CommandID::PlayerReadyConfirm:
        return std::make_unique<PlayerReadyConfirmCommand>(header, in, m_status, m_room);
    case CommandID::StartSimulation:
        return std::make_unique<StartSimulationCommand>(header, m_status, m_pusher);
    case CommandID::RoomSync:
        return std::make_unique<RoomSyncCommand>(header, in, m_status, m_room);
    case CommandID::QuickLoadGame:
        return std::make_unique<QuickLoadGameCommand>(header, in, m_status, m_loader, m_pusher);
    case CommandID::EnterSession:
        return std::make_unique<EnterSessionCommand>(header, in, m_status, m_session);
    case CommandID::SyncSession:
        return std::make_unique<ClientSyncSessionCommand>(header, in, m_session);
    case CommandID::VersionCheck:
        return std::make_unique<ClientVersionCheckCommand>(header, in, m_version);
    default:
        m_logger.Log(Zavediduver::Logger::WARN, "Invalid lobby client command data commandID " +
                                                    Zavediduver::ToString(header.commandId) +
                                                    " from clientID " +
                                                    Zavediduver::ToString(header.source));
        return nullptr;
    }
}

} // namespace ZaroLobby
