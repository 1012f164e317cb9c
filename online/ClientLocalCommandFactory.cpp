/*
 * Maps request ids to commands through two overloads of Create, split by whether the request
 * brings bytes of its own. The commands all get the same status and pusher, so a command that
 * moves the lobby state on decides what the next one may do. Both overloads end in Refuse for an
 * id they do not handle.
 */
#include "online/ClientLocalCommandFactory.h"

#include "foundation/utilities/TextConversions.h"
#include "online/ClientCreateGameCommand.h"
#include "online/ClientCreateRoomCommand.h"
#include "online/ClientJoinInstanceCommand.h"
#include "online/ClientJoinRoomCommand.h"
#include "online/ClientPlayerReadyCommand.h"
#include "online/ClientQuickJoinCommand.h"
#include "online/ClientSimpleCommand.h"
#include "online/LobbyCommandID.h"
#include "online/StartGameCommand.h"

namespace ZaroLobby {

// An id that needs bytes is refused here even though the other overload makes it: CreateRoom
// without a buffer gives null.
std::unique_ptr<Zavediduver::Command> ClientLocalCommandFactory::Create(unsigned int id) {
    switch (const auto request = static_cast<CommandID>(id)) {
    case CommandID::JoinRoom:
        return std::make_unique<ClientJoinRoomCommand>(m_status, m_pusher);
    case CommandID::PlayerReady:
        return std::make_unique<ClientPlayerReadyCommand>(m_status, m_pusher);
    case CommandID::StartGame:
        return std::make_unique<StartGameCommand>(m_status, m_pusher);
    // The three ids share one command class, so the id is passed along for the command to send as
    // its own.
    case CommandID::QuickJoin:
    case CommandID::CoopQuickJoin:
    case CommandID::RaceQuickJoin:
        return std::make_unique<ClientQuickJoinCommand>(m_status, m_pusher, request);
    case CommandID::ExitSession:
        return std::make_unique<ClientExitSessionCommand>(m_status, m_pusher);
    case CommandID::VersionCheck:
        return std::make_unique<ClientSimpleCommand>(m_status, m_pusher, request);
    default:
        return Refuse(id);
    }
}

std::unique_ptr<Zavediduver::Command>
ClientLocalCommandFactory::Create(unsigned int id, const Zavediduver::Buffer& bytes) {
    // The bytes are passed on unread, so the caller must have built them for this very id.
    switch (const auto request = static_cast<CommandID>(id)) {
    case CommandID::CreateRoom:
        return std::make_unique<ClientCreateRoomCommand>(m_status, m_pusher, bytes);
    case CommandID::JoinInstance:
        return std::make_unique<ClientJoinInstanceCommand>(m_status, m_pusher, bytes);
    case CommandID::CreateGame:
        // This command stores its id instead of fixing it in Execute, so it has to be told which
        // one to send.
        return std::make_unique<ClientCreateGameCommand>(m_status, m_pusher, request, bytes);
    case CommandID::CreateGameSession:
        return std::make_unique<ClientCreateGameSessionCommand>(m_status, m_pusher, bytes);
    case CommandID::JoinGameSession:
    case CommandID::JoinOpenSession:
        return std::make_unique<ClientJoinGameSessionCommand>(m_status, m_pusher, request, bytes);
    case CommandID::CreateOrJoinSessionedGame:
        return std::make_unique<ClientCreateOrJoinSessionedGameCommand>(m_status, m_pusher, bytes);
    default:
        return Refuse(id);
    }
}

// Logs the number as it was asked for, before any cast. Callers of either overload must check for
// null before running the result.
std::unique_ptr<Zavediduver::Command> ClientLocalCommandFactory::Refuse(unsigned int id) const {
    m_logger.Log(Zavediduver::Logger::WARN,
                 "Invalid lobby client commandID " + Zavediduver::ToString(id));
    return nullptr;
}

} // namespace ZaroLobby
