// The unit, input and player-management records of the game protocol against their exact
// bytes, and the game command table.
#include "core/session/protocol/AddPlayerHeader.h"
#include "core/session/protocol/ClientAddPlayerHeader.h"
#include "core/session/protocol/GameCommandTable.h"
#include "core/session/protocol/KickPlayersHeader.h"
#include "core/session/records/AckedInputTicks.h"
#include "core/session/records/ClientState.h"
#include "core/session/records/InputState.h"
#include "core/session/tests/GoldenBytes.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using testing::Bytes;
using testing::ExpectGoldenRows;
using testing::Golden;
using Zavediduver::Buffer;
using Zavediduver::ByteReader;
using Zavediduver::ReadError;

// The coordinates are all exact in binary floating point, so the expected F32 bytes involve no
// rounding.
ClientState MovingUnit() {
    ClientState state;
    state.clientId = 3;
    state.overtakeState = PlayerState::Exit;
    // Each listed state is written as a four-byte number in this order: RatTrapped as 10, then
    // SugarRush as 24. The overtake state Exit is written separately as 17.
    state.playerStates = {PlayerState::RatTrapped, PlayerState::SugarRush};
    state.position = FPoint(1.5f, -2.0f);
    state.velocity = FPoint(0.25f, 0.0f);
    state.steering = FPoint(-1.0f, 4.0f);
    state.character = Character(0, Hat{6}, 2);
    return state;
}

// A client state is a state count (4), id (4), overtake state (4), three float points (24) and
// character (3): 39 bytes, plus 4 for each listed state, so the moving unit takes 47.
TEST(ProtocolRecords, WriteAndReadTheirExactBytes) {
    // The add-player records pack a position into four bytes, y in the low half and x in the high
    // half. FPoint(100.9, 64.2) is cut, not rounded, to 100 and 64 and gives 64, 0, 100, 0.
    // Point(300, 7) gives 7, 0, 0x2C, 0x01, as 300 is 0x012C. Input kind 200 has to pass through
    // unchanged even though it is not a listed kind.
    ExpectGoldenRows({
        Golden("client state without player states is 39 bytes, count first", ClientState(),
               Buffer(39)),
        Golden("client state: state list, id, overtake, points, character", MovingUnit(),
               Bytes()
                   .U32(2)
                   .U32(10)
                   .U32(24)
                   .U32(3)
                   .U32(17)
                   .F32(1.5f)
                   .F32(-2.0f)
                   .F32(0.25f)
                   .F32(0.0f)
                   .F32(-1.0f)
                   .F32(4.0f)
                   .Append({0, 6, 2})),
        Golden("input is kind then point", InputData(InputID::MoveTo, FPoint(2.0f, 0.5f)),
               Bytes().U8(1).F32(2.0f).F32(0.5f)),
        Golden("an input kind outside the list is carried", InputData(InputID{200}, FPoint()),
               Bytes().U8(200).F32(0.0f).F32(0.0f)),
        Golden("input state with two inputs",
               InputState(7, 40,
                          {InputData(InputID::StepUp, FPoint()),
                           InputData(InputID::Joystick, FPoint(-1.0f, 1.0f))}),
               Bytes().U32(7).U32(40).U32(2).U8(4).F32(0.0f).F32(0.0f).U8(13).F32(-1.0f).F32(1.0f)),
        Golden("input state without inputs", InputState(1, 2, {}), Bytes().U32(1).U32(2).U32(0)),
        Golden("acknowledged input ticks", AckedInputTicks(5, {8, 9}),
               Bytes().U32(5).U32(2).U32(8).U32(9)),
        Golden("kick of nobody is a zero count", KickPlayersHeader(), {0, 0, 0, 0}),
        Golden("kick of 3 and 7", KickPlayersHeader({3, 7}), {2, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0}),
        Golden("client add-player: player, then x high and y low of the truncated position",
               ClientAddPlayerHeader(PlayerInfo(2, 5, "z"), FPoint(100.9f, 64.2f)),
               Bytes().U32(2).U8(5).Text("z").Append({0, 0, 0}).Append({64, 0, 100, 0})),
        Golden("add-player: spawn type, position, player",
               AddPlayerHeader(2, Point(300, 7), PlayerInfo(9, 0, "")),
               Bytes().U8(2).Append({7, 0, 0x2C, 0x01}).U32(9).U8(0).Text("").Append({0, 0, 0})),
    });
}

// Bytes for at least one item follow each bad count, so the reader has something to read and the
// row does not fail just because the buffer ends at the count. An allocation error in place of
// ReadError fails the row.
TEST(ProtocolRecords, CountsBeyondTheBytesAreRefusedBeforeAllocating) {
    struct Row {
        const char* name;
        Buffer bytes;
        std::function<void(ByteReader&)> read;
    };
    const Row rows[] = {
        {"player-state count", Bytes().U32(0xFFFFFFFF).Append(Buffer(39)),
         [](ByteReader& in) { ClientState::Deserialize(in); }},
        {"input count", Bytes().U32(1).U32(1).U32(0xFFFFFFFF).Append(Buffer(9)),
         [](ByteReader& in) { InputState::Deserialize(in); }},
        {"acknowledged tick count", Bytes().U32(1).U32(0xFFFFFFFF).U32(1),
         [](ByteReader& in) { AckedInputTicks::Deserialize(in); }},
        {"kicked id count", Bytes().U32(0xFFFFFFFF).U32(3),
         [](ByteReader& in) { KickPlayersHeader::Deserialize(in); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ByteReader in(row.bytes.data(), row.bytes.size());
        EXPECT_THROW(row.read(in), ReadError);
    }
}

// Positions, velocities and steering are compared with a tolerance per coordinate: 0.19 still
// matches, 0.21 does not. Id, overtake state and character must match exactly. Such an equality is
// not transitive: x values 0, 0.15 and 0.30 match pairwise in sequence, but the first and last do
// not match.
TEST(ProtocolRecords, ClientStatesMatchWithinAFifthOfAPixelAndIgnoreTheirStateLists) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(ClientState&);
        bool equal;
    } rows[] = {
        {"player states differ", [](ClientState& s) { s.playerStates.clear(); }, true},
        {"position x off by 0.19", [](ClientState& s) { s.position.x += 0.19f; }, true},
        {"position y off by 0.21", [](ClientState& s) { s.position.y -= 0.21f; }, false},
        {"velocity off by 0.3", [](ClientState& s) { s.velocity.x += 0.3f; }, false},
        {"steering y off by 0.1", [](ClientState& s) { s.steering.y += 0.1f; }, true},
        {"steering x off by 0.5", [](ClientState& s) { s.steering.x += 0.5f; }, false},
        {"client id", [](ClientState& s) { s.clientId = 4; }, false},
        {"overtake state", [](ClientState& s) { s.overtakeState = PlayerState::None; }, false},
        {"colour", [](ClientState& s) { s.character.colour = 1; }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new unit for each row keeps the changes from adding up.
        ClientState changed = MovingUnit();
        row.change(changed);
        EXPECT_EQ(changed == MovingUnit(), row.equal);
    }
}

// The state list comes first and varies in length, so its count is what lets a reader find the id
// without decoding the states.
TEST(ProtocolRecords, AReaderSkippingTheStateListByItsCountLandsOnTheClientId) {
    const Buffer bytes = testing::BytesOf(MovingUnit());
    ByteReader in(bytes.data(), bytes.size());
    // Reading the count moves the reader past it before the skip happens. Here the count is 2, so
    // 8 bytes are skipped and the next four hold client id 3.
    in.Skip(4 * in.Read<uint32_t>("count"), "states");
    EXPECT_EQ(in.Read<uint32_t>("id"), 3u);
}

// The header is built from a raw byte, and SpawnAs maps it to a type on request. Bytes 1, 2 and 3
// have their own meaning; 0, 7 and 255 fall back to the default instead of raising an error.
TEST(ProtocolRecords, SpawnTypesOutsideOneToThreeSpawnAtTheDefaultCell) {
    using Spawn = AddPlayerHeader::SpawnType;
    const struct {
        uint8_t byte;
        Spawn as;
    } rows[] = {{0, Spawn::DefaultSpawn}, {1, Spawn::OnFirstUnit},  {2, Spawn::AtPosition},
                {3, Spawn::AtCheckpoint}, {7, Spawn::DefaultSpawn}, {255, Spawn::DefaultSpawn}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.byte);
        EXPECT_EQ(AddPlayerHeader(row.byte, Point(), PlayerInfo()).SpawnAs(), row.as);
    }
}

TEST(GameCommandTable, FlagsHeaderSourcesAndAnswersOfTheCommandsSentHere) {
    using enum GameEndpoint;
    // A command is looked up by id and sender together. PlayerExit shows why: from the client it
    // has no payload, from the server it carries a Uint32.
    const struct {
        CommandID id;
        GameEndpoint from;
        uint8_t flag;
        HeaderSource source;
        bool respondsToRequest;
        CommandPayload payload;
    } rows[] = {
        {CommandID::StateUpdate, Client, 0, HeaderSource::SenderID, false,
         CommandPayload::GameState},
        {CommandID::Input, Client, 0, HeaderSource::SenderID, false, CommandPayload::GameState},
        {CommandID::StateSyncResponse, Server, 0, HeaderSource::RequestSource, true,
         CommandPayload::GameStateWithScores},
        {CommandID::AddPlayer, Server, 1, HeaderSource::ReceiverID, false,
         CommandPayload::ClientAddPlayerHeader},
        {CommandID::PlayerExit, Client, 1, HeaderSource::SenderID, false, CommandPayload::None},
        {CommandID::PlayerExit, Server, 1, HeaderSource::ReceiverID, false, CommandPayload::Uint32},
        {CommandID::GameInstanceRequest, Client, 1, HeaderSource::SenderID, false,
         CommandPayload::None},
        {CommandID::GameInstanceResponse, Server, 1, HeaderSource::ReceiverID, false,
         CommandPayload::GameInstance},
        {CommandID::KickPlayers, Server, 1, HeaderSource::ReceiverID, false,
         CommandPayload::KickPlayersHeader},
        {CommandID::ExitConfirmed, Server, 1, HeaderSource::ReceiverID, false,
         CommandPayload::None},
        {CommandID::ServerStarted, Server, 1, HeaderSource::Zero, false, CommandPayload::Uint32},
        {CommandID::GameHostIDSet, Server, 1, HeaderSource::Zero, true, CommandPayload::None},
        {CommandID::GameInstanceEnded, Server, 1, HeaderSource::HostID, false,
         CommandPayload::None},
        {CommandID::GameInstanceChanged, Server, 1, HeaderSource::HostID, false,
         CommandPayload::GameInstance},
        {CommandID::GameReadyConfirmed, Server, 1, HeaderSource::HostID, false,
         CommandPayload::GameInstance},
        {CommandID::PlayerAdded, Server, 1, HeaderSource::HostID, true, CommandPayload::Uint32},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<uint32_t>(row.id));
        const GameCommandRow* found = FindGameCommand(row.id, row.from);
        // Fatal, unlike the checks below, because they dereference the row.
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->sent);
        EXPECT_EQ(found->flag, row.flag);
        EXPECT_EQ(found->source, row.source);
        EXPECT_EQ(found->respondsToRequest, row.respondsToRequest);
        EXPECT_EQ(found->payload, row.payload);

        // The 6 and the 2 come back unchanged for every row, even ServerStarted, whose source is
        // Zero, and rows that answer no request. The table's source and respondsToRequest thus
        // describe what the caller should pass; MakeGameCommandHeader does not apply them.
        const Halvo::CommandHeader header = MakeGameCommandHeader(row.id, row.from, 6, 2);
        EXPECT_EQ(header.commandId, static_cast<uint32_t>(row.id));
        EXPECT_EQ(header.flag, row.flag);
        EXPECT_EQ(header.source, 6u);
        EXPECT_EQ(header.respondsTo, 2u);
    }
    // Ties the table to this test: 16 rows here and 6 without a sender make 22, so adding a
    // command to the table means adding it here or raising the 6.
    EXPECT_EQ(GameCommandTable().size(), std::size(rows) + 6) << "six rows have no sender here";
}

// There are more pairs here than the table's six unsent rows, so a pair that has no row for that
// sender is refused with the same error as a row that is not sent.
TEST(GameCommandTable, CommandsWithoutASenderHereGetNoHeader) {
    using enum GameEndpoint;
    const struct {
        CommandID id;
        GameEndpoint from;
    } rows[] = {{CommandID::StateSync, Server},   {CommandID::AddPlayer, Host},
                {CommandID::SetGameHostID, Host}, {CommandID::KickPlayers, Host},
                {CommandID::KickPlayers, Client}, {CommandID::GameReady, Host},
                {CommandID::StateUpdate, Server}, {CommandID::ServerStarted, Client}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<uint32_t>(row.id));
        EXPECT_THROW(MakeGameCommandHeader(row.id, row.from, 0), std::runtime_error);
    }
}

// Some ids, such as 8, 9 and 13, are accepted by both sides. The loop runs well past the highest
// known id, 15, so an unknown id must be answered with false.
TEST(GameCommandTable, EachSideAcceptsOnlyItsOwnIds) {
    const std::set<uint32_t> client = {0, 3, 8, 9, 12, 13, 14};
    const std::set<uint32_t> server = {1, 2, 8, 9, 10, 11, 13, 15};
    for (uint32_t id = 0; id < 64; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ClientAcceptsCommand(id), client.contains(id));
        EXPECT_EQ(ServerAcceptsCommand(id), server.contains(id));
    }
    // The largest id would break a lookup that indexed an array or shifted a mask by the id
    // without checking its range first.
    EXPECT_FALSE(ClientAcceptsCommand(0xFFFFFFFF));
    EXPECT_FALSE(ServerAcceptsCommand(0xFFFFFFFF));
    // What each side receives is what the other side's rows send to it.
    for (const GameCommandRow& row : GameCommandTable()) {
        SCOPED_TRACE(static_cast<uint32_t>(row.id));
        const auto id = static_cast<uint32_t>(row.id);
        // The check goes one way: a row sent to a side must be accepted there, but an accepted id
        // needs no row. Rows addressed to neither the client nor the server pass both conditions
        // by.
        if (row.to == GameEndpoint::Client) {
            EXPECT_TRUE(ClientAcceptsCommand(id));
        }
        if (row.to == GameEndpoint::Server) {
            EXPECT_TRUE(ServerAcceptsCommand(id));
        }
    }
}

} // namespace
} // namespace Zaro
