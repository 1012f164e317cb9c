/*
 * Decodes one server record into one command: the header is read first, its id picks the case, and
 * the rest of the payload is read from the same reader. The player commands receive a copy of the
 * pointers held at that moment, so the input manager and notifier must be set before records
 * arrive, and a later setter call does not reach commands already made. Decoding changes nothing
 * in the game world, which waits for Execute, but a game-instance answer already stops the pending
 * request here.
 */
#include "core/session/client/ClientIncomingCommandFactory.h"

#include "core/session/client/ClientPlayerCommands.h"
#include "core/session/client/GameInstanceRequest.h"
#include "core/session/client/StateSyncCommand.h"
#include "core/session/protocol/CommandID.h"
#include "core/units/SteerableSimulator.h"
#include "foundation/utilities/Exceptions.h"
#include "foundation/utilities/TextConversions.h"

#include <stdexcept>

namespace Zaro {

ClientIncomingCommandFactory::ClientIncomingCommandFactory(
    GameInstance& instance, GameStateBufferManager& buffer, InputSendTracker& sent,
    SteerableUnitManager& units, SteerableSimulator& simulator, ScoreInterpolator& scores,
    PlayerInfoManager& players, MapStateReaders readers)
    : m_instance(instance), m_buffer(buffer), m_sent(sent), m_units(units), m_simulator(simulator),
      m_scores(scores), m_players(players), m_readers(readers) {}

std::unique_ptr<Zavediduver::Command>
ClientIncomingCommandFactory::Create(const Zavediduver::ClientData& data) {
    Zavediduver::ByteReader in(data.payload.data(), data.payload.size());
    const Halvo::CommandHeader header = Halvo::CommandHeader::DeserializeReceived(data, in);
    switch (static_cast<CommandID>(header.commandId)) {
    case CommandID::StateSync:
    case CommandID::StateSyncResponse: {
        // The state is read before the command is built, because the constructor is handed the
        // same reader, by then standing after the state.
        GameState state = GameState::Deserialize(in, m_readers);
        return std::make_unique<StateSyncCommand>(CommandData(header, std::move(state)), in,
                                                  m_buffer, m_simulator, m_sent, m_scores);
    }
    case CommandID::AddPlayer:
        AssertInputManager();
        return std::make_unique<ClientAddPlayerCommand>(header, in, Parts());
    case CommandID::PlayerExit:
        AssertInputManager();
        return std::make_unique<ClientPlayerExitCommand>(header, in, Parts());
    case CommandID::GameInstanceResponse: {
        AssertInputManager();
        auto answer = std::make_unique<GameInstanceConfirmCommand>(header, in, Parts());
        // Reached only once the answer has been decoded: if reading it throws, the request stays
        // waiting and is sent again.
        if (m_instanceRequest != nullptr) {
            m_instanceRequest->Answered();
        }
        return answer;
    }
    case CommandID::KickPlayers:
        AssertInputManager();
        return std::make_unique<ClientKickPlayersCommand>(header, in, Parts());
    case CommandID::ExitConfirmed:
        // Needs no input manager, since it carries only the notifier, and its Execute accepts a
        // null one.
        return std::make_unique<ClientExitGameConfirmCommand>(header, m_notifier);
    default:
        m_logger.Log(Zavediduver::Logger::CRITICAL,
                     "Invalid incoming client command data from client " +
                         Zavediduver::ToString(header.source));
        throw Zavediduver::InvalidCommandDataException();
    }
}

// AddPlayer would skip a null input manager and leave the new player without an input entry, so
// the player commands are refused up front.
void ClientIncomingCommandFactory::AssertInputManager() const {
    if (m_inputs == nullptr) {
        throw std::runtime_error("Command factory cannot create if InputManager is null");
    }
}

ClientWorldParts ClientIncomingCommandFactory::Parts() const {
    return {m_instance, m_notifier, m_units, m_simulator, m_inputs, m_players};
}

} // namespace Zaro
