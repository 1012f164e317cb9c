#pragma once

#include "core/session/client/ClientWorldParts.h"
#include "core/session/protocol/ClientAddPlayerHeader.h"
#include "core/session/protocol/KickPlayersHeader.h"
#include "core/session/records/GameInstance.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <string>

namespace Zaro {

class PlayerInfo;

// The joining of a player to the client's world, shared by the server's join notice (8) and
// its game-instance answer (12).
class ClientAddPlayerCommandBase {
public:
    explicit ClientAddPlayerCommandBase(const ClientWorldParts& parts) : m_parts(parts) {}

    // A player whose unit exists already is left alone, with a WARN.
    void AddPlayer(const PlayerInfo& player);

protected:
    ClientWorldParts m_parts;
    Zavediduver::Logger m_logger;
};

// Command 8: a player joined; its unit is placed where the server says.
class ClientAddPlayerCommand : public Halvo::IncomingCommand, public ClientAddPlayerCommandBase {
public:
    ClientAddPlayerCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                           const ClientWorldParts& parts)
        : IncomingCommand(header), ClientAddPlayerCommandBase(parts),
          m_added(ClientAddPlayerHeader::Deserialize(payload)) {}

    void Execute() override;

private:
    ClientAddPlayerHeader m_added;
};

// Command 12: the game instance as the server holds it; players the client lacks are added,
// then the client's instance is replaced.
class GameInstanceConfirmCommand : public Halvo::IncomingCommand,
                                   public ClientAddPlayerCommandBase {
public:
    GameInstanceConfirmCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                               const ClientWorldParts& parts)
        : IncomingCommand(header), ClientAddPlayerCommandBase(parts),
          m_received(GameInstance::Deserialize(payload)) {}

    void Execute() override;

private:
    GameInstance m_received;
};

// Removes a player from the client's world; false, with a WARN, when it has none. The
// notifier hears of it while the unit still exists.
bool RemoveClientPlayer(const ClientWorldParts& parts, uint32_t clientId, const std::string& notice,
                        const Zavediduver::Logger& logger);

// Command 9: a player left.
class ClientPlayerExitCommand : public Halvo::IncomingCommand {
public:
    ClientPlayerExitCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                            const ClientWorldParts& parts)
        : IncomingCommand(header), m_parts(parts),
          m_leaving(payload.Read<uint32_t>("leaving client id")) {}

    void Execute() override;

private:
    ClientWorldParts m_parts;
    uint32_t m_leaving;
    Zavediduver::Logger m_logger;
};

// Command 13: players were kicked. An id without a unit is skipped with a WARN and the rest
// are still removed: one stale id must not keep kicked players in the game.
class ClientKickPlayersCommand : public Halvo::IncomingCommand {
public:
    ClientKickPlayersCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                             const ClientWorldParts& parts)
        : IncomingCommand(header), m_parts(parts),
          m_kicked(KickPlayersHeader::Deserialize(payload)) {}

    void Execute() override;

private:
    ClientWorldParts m_parts;
    KickPlayersHeader m_kicked;
    Zavediduver::Logger m_logger;
};

// Command 14: the server confirmed the local player's exit.
class ClientExitGameConfirmCommand : public Halvo::IncomingCommand {
public:
    ClientExitGameConfirmCommand(const Halvo::CommandHeader& header, ZaroGameNotifier* notifier)
        : IncomingCommand(header), m_notifier(notifier) {}

    void Execute() override;

private:
    ZaroGameNotifier* m_notifier;
};

} // namespace Zaro
