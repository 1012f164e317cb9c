/*
 * Turns a received record into a server command in three stages. Create is the outer guard that
 * turns a failure into a log line and a null result; Build reads the header and decides whether
 * the sender may speak; BuildFor picks the command by its id and hands it references to the
 * server's parts. Two kinds of command are not returned but queued on the master command manager,
 * so a null result can mean refused, failed or already queued.
 */
#include "core/session/server/ServerCommandFactory.h"

#include "core/level/format/MapComponents.h"
#include "core/session/input/InputConfirmationCommand.h"
#include "core/session/protocol/CommandData.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/server/AddPlayerCommand.h"
#include "core/session/server/ClientGameReadyConfirmCommand.h"
#include "core/session/server/GameInstanceUpdateCommand.h"
#include "core/session/server/KickPlayersCommand.h"
#include "core/session/server/PlayerExitCommand.h"
#include "core/session/server/SetGameFromIDCommand.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/commands/FailureOf.h"
#include "foundation/commands/MultiClientCommandManager.h"
#include "foundation/commands/SenderIdentity.h"
#include "foundation/utilities/Exceptions.h"
#include "foundation/utilities/TextConversions.h"

#include <stdexcept>
#include <string>

namespace Zaro {

// Null without an ERROR line here means that Build returned null itself, after a refusal it logged
// or after queueing the command. Only a failure inside Build reaches the log call below, which
// names the record's source, not the header's.
std::unique_ptr<Zavediduver::Command>
ServerCommandFactory::Create(const Zavediduver::ClientData& record) {
    std::unique_ptr<Zavediduver::Command> command;
    if (const std::string error = Halvo::FailureOf([&] { command = Build(record); });
        !error.empty()) {
        m_logger.Log(Zavediduver::Logger::ERROR, "dropped command record from client " +
                                                     Zavediduver::ToString(record.source) + ": " +
                                                     error);
        return nullptr;
    }
    return command;
}

std::unique_ptr<Zavediduver::Command>
ServerCommandFactory::Build(const Zavediduver::ClientData& record) {
    Zavediduver::ByteReader in(record.payload.data(), record.payload.size());
    // Reading the header moves the reader on, and BuildFor continues from that point, so the
    // header has to be read exactly once and first. The reader works on the record's own bytes,
    // which must stay alive until the command is built.
    const Halvo::CommandHeader header = Halvo::CommandHeader::DeserializeReceived(record, in);
    // A remote sender speaks only as the client bound to its source, before anything is
    // built: commands 9 and 13 act as soon as they are built.
    if (const std::string refusal =
            m_parts.identity.Refusal(record.source, header.source, header.commandId);
        !refusal.empty()) {
        m_logger.Log(Zavediduver::Logger::WARN, refusal);
        return nullptr;
    }
    // A remote record whose header names client 5 is dropped here when client 5 has no unit, for
    // instance after its removal. A local record skips the test, so its header may name a source
    // that has no unit.
    if (!Halvo::SenderIdentity::IsLocal(record.source) && !m_parts.units.HasClient(header.source)) {
        m_logger.Log(Zavediduver::Logger::WARN, "invalid clientID " +
                                                    Zavediduver::ToString(header.source) +
                                                    " attempting to execute command, thus blocked");
        return nullptr;
    }
    // Chosen by the header's source, which is why it comes after both checks. Commands such as
    // SetGameFromIDCommand keep this reference, so the pusher must outlive them.
    Halvo::CommandPusher& replies = m_parts.pushers.GetPusher(header.source);
    return BuildFor(record, header, in, replies);
}

std::unique_ptr<Zavediduver::Command>
ServerCommandFactory::BuildFor(const Zavediduver::ClientData& record,
                               const Halvo::CommandHeader& header, Zavediduver::ByteReader& in,
                               Halvo::CommandPusher& replies) {
    switch (static_cast<CommandID>(header.commandId)) {
    case CommandID::StateUpdate:
    case CommandID::Input: {
        // Throwing is how BuildFor refuses: Create logs the text and drops the record, and the
        // server thread goes on. Input that arrives before SetMapComponents ends here.
        if (m_map == nullptr) {
            throw std::runtime_error("no map to move units on");
        }
        GameState state = GameState::Deserialize(in, m_parts.readers);
        const InputConfirmationCommand::Parts parts{
            m_parts.instance,        m_parts.updater,     m_parts.units,
            m_parts.players,         m_parts.dialogs,     m_map->gridMapComponents,
            m_map->blockableManager, m_parts.inputEvents, m_parts.acks,
            m_parts.packer};
        return std::make_unique<InputConfirmationCommand>(CommandData(header, std::move(state)),
                                                          replies, parts);
    }
    case CommandID::AddPlayer: {
        // Only a warning: the command is still built, with a null endpoint changer among its
        // parts.
        if (m_endpoints == nullptr) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "cannot add player without endpointAdder on network");
        }
        const AddPlayerCommand::Parts parts{
            m_parts.instance, m_endpoints,   m_parts.units,   m_parts.clients,  m_parts.checkpoints,
            m_parts.players,  m_parts.ticks, m_parts.pushers, &m_parts.identity};
        return std::make_unique<AddPlayerCommand>(header, Halvo::IncomingCommand::RestOf(in),
                                                  parts);
    }
    case CommandID::PlayerExit: {
        const PlayerExitCommand::Parts parts{m_parts.instance, m_parts.clients, m_parts.pushers,
                                             m_parts.ticks,    m_endpoints,     &m_parts.identity};
        // ZaroServer registers its command managers with the client creator, so removing a client
        // reaches that client's own manager as well. The exit is therefore queued on the master
        // manager, not on the leaver's, and null tells the caller that nothing is left to
        // schedule.
        m_parts.commands.GetMasterCommandManager().InsertLocalCommand(
            std::make_unique<PlayerExitCommand>(header, parts));
        return nullptr;
    }
    case CommandID::SetGameHostID:
        return std::make_unique<SetGameFromIDCommand>(header, Halvo::IncomingCommand::RestOf(in),
                                                      m_parts.instance, replies);
    case CommandID::GameInstanceRequest:
        return std::make_unique<GameInstanceUpdateCommand>(header, m_parts.instance, m_parts.ticks,
                                                           replies);
    case CommandID::KickPlayers:
        m_parts.commands.GetMasterCommandManager().InsertLocalCommand(
            std::make_unique<KickPlayersCommand>(std::vector<uint32_t>{record.source},
                                                 m_parts.instance, m_parts.clients, m_endpoints,
                                                 m_parts.pushers));
        return nullptr;
    case CommandID::GameReady:
        return std::make_unique<ClientGameReadyConfirmCommand>(
            header, Halvo::IncomingCommand::RestOf(in), m_parts.instance, m_endpoints,
            m_parts.clients, replies);
    // An unknown id gives two log lines, the CRITICAL one here and the ERROR one in Create, and
    // then a null command.
    default:
        m_logger.Log(Zavediduver::Logger::CRITICAL, "Invalid commandID from packet data " +
                                                        Zavediduver::ToString(header.commandId));
        throw Zavediduver::InvalidCommandDataException();
    }
}

} // namespace Zaro
