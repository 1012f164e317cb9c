/*
 * Holds the game protocol as one constant table and answers lookups on it. Header building goes
 * through the table, so a command's flag is set in its row and nowhere else here. The two accept
 * lists are kept by hand beside the table and are not derived from it, so a new command may need a
 * change in both places.
 */
#include "core/session/protocol/GameCommandTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Zaro {
namespace {

using enum GameEndpoint;
using enum HeaderSource;
using enum GameRoute;
using Payload = CommandPayload;

// The protocol's command table; the ids, flags and payloads are what peers speak.
constexpr std::array<GameCommandRow, 22> kRows = {{
    {CommandID::StateSync, Server, Client, false, 0, RequestSource, true, HostToClient,
     Payload::GameStateWithScores},
    {CommandID::StateUpdate, Client, Server, true, 0, SenderID, false, ClientToHost,
     Payload::GameState},
    {CommandID::Input, Client, Server, true, 0, SenderID, false, ClientToHost, Payload::GameState},
    {CommandID::StateSyncResponse, Server, Client, true, 0, RequestSource, true, HostToClient,
     Payload::GameStateWithScores},
    {CommandID::AddPlayer, Host, Server, false, 0, SenderID, false, ClientToHost,
     Payload::AddPlayerHeader},
    {CommandID::AddPlayer, Server, Client, true, 1, ReceiverID, false, HostToClient,
     Payload::ClientAddPlayerHeader},
    {CommandID::PlayerExit, Client, Server, true, 1, SenderID, false, ClientToHost, Payload::None},
    {CommandID::PlayerExit, Server, Client, true, 1, ReceiverID, false, HostToClient,
     Payload::Uint32},
    {CommandID::SetGameHostID, Host, Server, false, 0, SenderID, false, ClientToHost,
     Payload::Uint32},
    {CommandID::GameInstanceRequest, Client, Server, true, 1, SenderID, false, ClientToHost,
     Payload::None},
    {CommandID::GameInstanceResponse, Server, Client, true, 1, ReceiverID, false, HostToClient,
     Payload::GameInstance},
    {CommandID::KickPlayers, Client, Server, false, 0, SenderID, false, ClientToHost,
     Payload::None},
    {CommandID::KickPlayers, Host, Server, false, 0, SenderID, false, ClientToHost, Payload::None},
    {CommandID::KickPlayers, Server, Client, true, 1, ReceiverID, false, HostToClient,
     Payload::KickPlayersHeader},
    {CommandID::ExitConfirmed, Server, Client, true, 1, ReceiverID, false, HostToClient,
     Payload::None},
    {CommandID::GameReady, Host, Server, false, 0, SenderID, false, ClientToHost,
     Payload::GameInstance},
    {CommandID::ServerStarted, Server, Host, true, 1, Zero, false, ZeroToZero, Payload::Uint32},
    {CommandID::GameHostIDSet, Server, Host, true, 1, Zero, true, NewHostToRequester,
     Payload::None},
    {CommandID::GameInstanceEnded, Server, Host, true, 1, HostID, false, HostToZero, Payload::None},
    {CommandID::GameInstanceChanged, Server, Host, true, 1, HostID, false, HostToZero,
     Payload::GameInstance},
    {CommandID::GameReadyConfirmed, Server, Host, true, 1, HostID, false, HostToZero,
     Payload::GameInstance},
    {CommandID::PlayerAdded, Server, Host, true, 1, HostID, true, HostToZero, Payload::Uint32},
}};

// Each list holds the distinct ids of the rows addressed to that endpoint. Id 13 has two rows to
// the server, one from a client and one from the host, but appears once.
constexpr uint32_t kClientAccepts[] = {0, 3, 8, 9, 12, 13, 14};
constexpr uint32_t kServerAccepts[] = {1, 2, 8, 9, 10, 11, 13, 15};

} // namespace

// The span views static storage, so it and the row pointers from FindGameCommand stay valid for
// the whole run.
std::span<const GameCommandRow> GameCommandTable() {
    return kRows;
}

// Id and sender together pick out a single row: id 13 occurs three times, from Client, Host and
// Server. A second row with the same pair would never be found, as the search stops at the first
// match.
const GameCommandRow* FindGameCommand(CommandID id, GameEndpoint from) {
    const auto found = std::ranges::find_if(
        kRows, [&](const GameCommandRow& row) { return row.id == id && row.from == from; });
    return found == kRows.end() ? nullptr : &*found;
}

// Takes the raw number rather than a CommandID, so an id outside the enum, such as 7, can be
// tested and simply gives false.
bool ClientAcceptsCommand(uint32_t commandId) {
    return std::ranges::find(kClientAccepts, commandId) != std::end(kClientAccepts);
}

bool ServerAcceptsCommand(uint32_t commandId) {
    return std::ranges::find(kServerAccepts, commandId) != std::end(kServerAccepts);
}

Halvo::CommandHeader MakeGameCommandHeader(CommandID id, GameEndpoint from, uint32_t source,
                                           uint32_t respondsTo) {
    const GameCommandRow* row = FindGameCommand(id, from);
    // Rows that are listed but not sent are refused like absent ones: AddPlayer from Server gets a
    // header with flag 1, while AddPlayer from Host throws.
    if (row == nullptr || !row->sent) {
        throw std::runtime_error("no such game command");
    }
    // The source is used as given and not compared with the row's HeaderSource, so the caller has
    // to pass the id that the row calls for.
    return Halvo::CommandHeader(source, static_cast<uint32_t>(id), 0, respondsTo, row->flag);
}

} // namespace Zaro
