// The lobby's wire records against their exact bytes, and the rooms that hold the members.
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "core/session/tests/GoldenBytes.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/ClientStatus.h"
#include "online/CreateGameHeader.h"
#include "online/CreateGameSessionHeader.h"
#include "online/CreateRoomHeader.h"
#include "online/EnterSessionHeader.h"
#include "online/GameRoom.h"
#include "online/GameSession.h"
#include "online/JoinGameSessionHeader.h"
#include "online/JoinInstanceHeader.h"
#include "online/PlayerReadyHeader.h"
#include "online/QuickJoinHeader.h"
#include "online/RoomEnteredHeader.h"
#include "online/VerifyMapHeader.h"

#include <gtest/gtest.h>
#include <string>

namespace ZaroLobby {
namespace {

using Zaro::testing::Bytes;
using Zaro::testing::BytesOf;
using Zaro::testing::ExpectGoldenRows;
using Zaro::testing::GoldenRow;
using Zavediduver::Buffer;
using Zavediduver::ByteReader;
using Zavediduver::ReadError;

// A record whose class has no equality: it reads back when the copy writes the same bytes.
template <typename Record> GoldenRow Row(std::string name, Record record, Buffer bytes) {
    // Builds one golden row from a record. Each lambda captures its own copy, so a row stays
    // usable after the caller's local is gone; a record type must therefore be copyable.
    return {std::move(name), [record] { return BytesOf(record); },
            [record] { return record.GetReadSize(); }, std::move(bytes),
            [record](ByteReader& in) {
                // Some records' Deserialize returns a smart pointer and others return the value,
                // so the branch is picked at compile time by whether the result can be
                // dereferenced. The requires expression is unevaluated and takes no bytes from the
                // reader; the one real read happens in the chosen branch.
                if constexpr (requires { *Record::Deserialize(in); }) {
                    return BytesOf(*Record::Deserialize(in)) == BytesOf(record);
                } else {
                    return BytesOf(Record::Deserialize(in)) == BytesOf(record);
                }
            }};
}

// GameRoom is not copied; rows hold rooms built the same way.
struct RoomRecord {
    // Shared because Row copies the record into several lambdas; the copies point at one room and
    // keep it alive as long as a row needs it.
    std::shared_ptr<GameRoom> room;
    // Returns the room itself in a unique_ptr, not a RoomRecord, which sends Row down its
    // dereferencing branch. The comparison still holds because a RoomRecord writes exactly what
    // its room writes.
    static std::unique_ptr<GameRoom> Deserialize(ByteReader& in) {
        return GameRoom::Deserialize(in);
    }
    void Serialize(Zavediduver::BinaryStream& stream) const { room->Serialize(stream); }
    uint32_t GetReadSize() const { return room->GetReadSize(); }
};

Zaro::PlayerInfo Player(uint32_t id, uint8_t platform, const std::string& nickname) {
    Zaro::PlayerInfo player(id, platform, nickname);
    // The parts 0, 3 and 2 all differ, so two of them swapped on the wire would change the bytes.
    // PlayerBytes ends with the same three values; change both together.
    player.character = Zaro::Character(0, Zaro::Hat{3}, 2);
    return player;
}

// Spells the layout out by hand instead of serializing a Player, so that a changed writer shows
// up. The size is 4 + 1 + 4 + nickname + 3: 12 bytes for an empty nickname, 14 for "me".
Buffer PlayerBytes(uint32_t id, uint8_t platform, const std::string& nickname) {
    return Bytes().U32(id).U8(platform).Text(nickname).Append({0, 3, 2});
}

GameSession FilledSession() {
    GameSession session;
    session.number = 12;
    session.carry = 1;
    session.password = "pw";
    session.members = {7, 3};
    session.levelMarks = {40};
    return session;
}

// Member 9 is added before member 4 while the expected bytes list 4 first, so the row shows that
// members go out by id and not by arrival. The four different bytes of 0x0A0B0C0D would give away
// a wrong byte order.
RoomRecord TwoMemberRoom() {
    auto room = std::make_shared<GameRoom>(0x0A0B0C0D);
    room->SetMaxPlayerCount(8);
    room->SetMap(1337);
    room->SetHost(9);
    room->AddPlayerClientSide(ClientStatus(LobbyState::Ready, 0x0A0B0C0D, Player(9, 5, "b")));
    room->AddPlayerClientSide(ClientStatus(LobbyState::InRoom, 0x0A0B0C0D, Player(4, 0, "a")));
    return {room};
}

TEST(LobbyRecords, WriteAndReadTheirExactBytes) {
    // The story floor 40 as the session's level select asks for it: by its map's name.
    Zaro::MapHashDictionary catalogue;
    // The path in the table lacks the extension the lookup needs. The row expects the hash 40 as a
    // literal but takes metadataA and metadataB from this same value, so it pins their places in
    // the record and not their numbers.
    const Zaro::MapMetadata floor40 = catalogue.GetMapMetadata(
        catalogue.GetMapHashByMapName(Zaro::g_bestScoreEntries[40].mapPath + ".map"));

    CreateGameHeader sessionLevel;
    sessionLevel.maxPlayerCount = 16;
    sessionLevel.map = floor40;
    sessionLevel.player = Player(7, 5, "vivav");

    CreateGameSessionHeader createSession;
    createSession.carry = 1;
    createSession.player = Zaro::PlayerInfo(0, 5, "me");
    createSession.password = "secret";

    JoinGameSessionHeader joinSession;
    joinSession.sessionNumber = 12;
    joinSession.player = Zaro::PlayerInfo(0, 5, "me");
    joinSession.password = "pw";

    JoinInstanceHeader joinInstance;
    joinInstance.instanceId = 0x01020304;
    joinInstance.platform = 5;
    joinInstance.nickname = "me";
    joinInstance.password = "pw";

    CreateRoomHeader createRoom;
    createRoom.maxPlayerCount = 4;
    createRoom.map = Zaro::MapMetadata(1337, 117, 128);

    RoomEnteredHeader entered;
    entered.roomNumber = 3;
    entered.player = Player(7, 5, "me");

    VerifyMapHeader verify;
    verify.map = Zaro::MapMetadata(1, 2, 3);

    PlayerReadyHeader ready;
    ready.clientId = 0x11223344;

    EnterSessionHeader enterSession;
    enterSession.player = Player(7, 5, "me#2");
    // The row takes the session's expected bytes from BytesOf, so it checks the session's place
    // after the player; the inner layout is spelled out in the row for FilledSession. The instance
    // in the quick load row is handled the same way.
    enterSession.session = FilledSession();

    QuickJoinHeader quickLoad;
    quickLoad.player = Player(7, 5, "me");
    quickLoad.text = "x";
    quickLoad.instance.instanceId = 2;

    // The nickname rows probe a limit counted in bytes, not characters. After 35 letters a
    // two-byte character would fill bytes 36 and 37, so it is dropped and 35 remain; after 32
    // letters a four-byte one ends exactly at 36 and is kept; after 34 it would end at 38, so 34
    // remain. Forty stray continuation bytes offer no character boundary and are cut at 36 flat.
    ExpectGoldenRows({
        Row("a status with an empty nickname is 17 bytes", ClientStatus(),
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        Row("a status: state, number, then the player",
            ClientStatus(LobbyState::Ready, 0x01020304, Player(9, 5, "ab")),
            Bytes().U8(5).U32(0x01020304).Append(PlayerBytes(9, 5, "ab"))),
        Row("a status keeps a state the client never sets", ClientStatus(LobbyState{6}, 0, {}),
            Bytes().U8(6).U32(0).Append({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
        Row("an empty room is 20 bytes with the default limit 4",
            RoomRecord{std::make_shared<GameRoom>(3)}, Bytes().U32(3).U32(4).U32(0).U32(0).U32(0)),
        Row("a room: number, limit, count, map, host, then members by id", TwoMemberRoom(),
            Bytes()
                .U32(0x0A0B0C0D)
                .U32(8)
                .U32(2)
                .U32(1337)
                .U32(9)
                .U8(2)
                .U32(0x0A0B0C0D)
                .Append(PlayerBytes(4, 0, "a"))
                .U8(5)
                .U32(0x0A0B0C0D)
                .Append(PlayerBytes(9, 5, "b"))),
        Row("an empty session is 17 bytes", GameSession(),
            Bytes().U32(0).U8(0).U32(0).U32(0).U32(0)),
        Row("a session: number, carry, password, members, marks", FilledSession(),
            Bytes().U32(12).U8(1).Text("pw").U32(2).U32(3).U32(7).U32(1).U32(40)),
        Row("quick join with a 40-byte nickname carries its first 36 bytes",
            ClientQuickJoinHeader(5, std::string(36, 'n') + "tail"),
            Bytes().U8(5).Text(std::string(36, 'n'))),
        Row("a two-byte character across byte 36 is left out whole",
            ClientQuickJoinHeader(5, std::string(35, 'n') + "\xC3\xA9x"),
            Bytes().U8(5).Text(std::string(35, 'n'))),
        Row("a four-byte character ending at byte 36 stays",
            ClientQuickJoinHeader(5, std::string(32, 'n') + "\xF0\x9F\x98\x80tail"),
            Bytes().U8(5).Text(std::string(32, 'n') + "\xF0\x9F\x98\x80")),
        Row("a four-byte character across byte 36 is left out whole",
            ClientQuickJoinHeader(5, std::string(34, 'n') + "\xF0\x9F\x98\x80"),
            Bytes().U8(5).Text(std::string(34, 'n'))),
        Row("bytes that are no UTF-8 are cut at byte 36",
            ClientQuickJoinHeader(5, std::string(40, '\x80')),
            Bytes().U8(5).Text(std::string(36, '\x80'))),
        Row("quick join with an empty nickname sends the count 0", ClientQuickJoinHeader(5, ""),
            Bytes().U8(5).U32(0)),
        Row("the create-game request of a session level", sessionLevel,
            Bytes()
                .U32(16)
                .U32(40)
                .U32(floor40.metadataA)
                .U32(floor40.metadataB)
                .Append(PlayerBytes(7, 5, "vivav"))
                .Text("")),
        Row("create session: carry, player, password", createSession,
            Bytes().U8(1).U32(0).U8(5).Text("me").Append({0, 0, 0}).Text("secret")),
        Row("join session: number, player, password", joinSession,
            Bytes().U32(12).U32(0).U8(5).Text("me").Append({0, 0, 0}).Text("pw")),
        Row("join instance: id, platform, nickname, password", joinInstance,
            Bytes().U32(0x01020304).U8(5).Text("me").Text("pw")),
        Row("create room: limit and the map identity", createRoom,
            Bytes().U32(4).U32(1337).U32(117).U32(128)),
        Row("room entered: number and player", entered,
            Bytes().U32(3).Append(PlayerBytes(7, 5, "me"))),
        Row("verify map: the three values", verify, Bytes().U32(1).U32(2).U32(3)),
        Row("player ready: the client id", ready, {0x44, 0x33, 0x22, 0x11}),
        Row("enter session: player, then the session", enterSession,
            Bytes().Append(PlayerBytes(7, 5, "me#2")).Append(BytesOf(FilledSession()))),
        Row("quick load: player, text, game instance", quickLoad,
            Bytes().Append(PlayerBytes(7, 5, "me")).Text("x").Append(BytesOf(quickLoad.instance))),
    });
}

TEST(LobbyRecords, OversizedCountsAreRefusedBeforeAnythingIsRead) {
    // Room and session counts are followed by bytes that hold several items: a reader that
    // believed the count would read them and only fail at the end. Where the reader stands
    // after the refusal shows that it refused before an item was read.
    Buffer statuses;
    // Eight statuses with empty nicknames, the smallest a status can be, make 8 * 17 = 136 bytes.
    // The room claiming nine gets four bytes more, 140 in all, still short of the 9 * 17 = 153 it
    // would need at least.
    for (int i = 0; i < 8; ++i) {
        const Buffer one = BytesOf(ClientStatus());
        statuses.insert(statuses.end(), one.begin(), one.end());
    }
    struct Case {
        const char* name;
        Buffer bytes;
        std::function<void(ByteReader&)> read;
        // Bytes consumed when the refusal comes. A room stops after five 4-byte fields, at 20; a
        // session password after 4 + 1 + 4 = 9; session members at 9 + 4 = 13, the password being
        // empty; a quick-join text after a 12-byte player and its own count, at 16.
        std::size_t stopsAt;
    };
    // The member count 0x40000000 times four bytes per id is 2^32, which wraps to 0 in 32 bits, so
    // a size check done in that width would let it through. The 37-byte nickname is the odd case:
    // its bytes are all present and are read, 1 + 4 + 37 = 42, before the limit of 36 refuses it.
    const Case cases[] = {
        {"a room claiming more members than 17-byte statuses could fit",
         Bytes().U32(1).U32(4).U32(0xFFFFFFFF).U32(0).U32(0).Append(statuses),
         [](ByteReader& in) { GameRoom::Deserialize(in); }, 20},
        {"a room claiming nine members with bytes for eight",
         Bytes().U32(1).U32(4).U32(9).U32(0).U32(0).Append(statuses).U32(0),
         [](ByteReader& in) { GameRoom::Deserialize(in); }, 20},
        {"a session password longer than the bytes left",
         Bytes().U32(1).U8(0).U32(0x7FFFFFFF).Text(""),
         [](ByteReader& in) { GameSession::Deserialize(in); }, 9},
        {"session members beyond the bytes left",
         Bytes().U32(1).U8(0).Text("").U32(0x40000000).Append(Buffer(64)),
         [](ByteReader& in) { GameSession::Deserialize(in); }, 13},
        {"a quick-join nickname over 36 bytes", Bytes().U8(5).Text(std::string(37, 'n')),
         [](ByteReader& in) { ClientQuickJoinHeader::Deserialize(in); }, 42},
        {"a quick-join text longer than the bytes left",
         Bytes().Append(PlayerBytes(1, 0, "")).U32(1000),
         [](ByteReader& in) { QuickJoinHeader::Deserialize(in); }, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader in(c.bytes.data(), c.bytes.size());
        EXPECT_THROW(c.read(in), ReadError);
        EXPECT_EQ(in.Position(), c.stopsAt);
    }
}

TEST(LobbyRecords, SessionsCompareTheirSetsAsSets) {
    const Buffer forwardBytes = Bytes().U32(5).U8(0).Text("").U32(2).U32(1).U32(2).U32(0);
    ByteReader forward(forwardBytes.data(), forwardBytes.size());
    // The count 3 covers the ids 2, 1, 2 as sent; the repeated 2 collapses on reading, leaving the
    // same two members as in the forward bytes.
    const Buffer backwardBytes = Bytes().U32(5).U8(0).Text("").U32(3).U32(2).U32(1).U32(2).U32(0);
    ByteReader backward(backwardBytes.data(), backwardBytes.size());
    const GameSession a = GameSession::Deserialize(forward);
    const GameSession b = GameSession::Deserialize(backward);
    EXPECT_EQ(a, b) << "the same ids in another order, one repeated";
    GameSession c = a;
    c.carry = 1;
    EXPECT_FALSE(a == c);
}

TEST(LobbyRecords, StatusesCompareEveryField) {
    const ClientStatus base(LobbyState::InRoom, 3, Player(9, 5, "a"));
    ClientStatus copy = base;
    EXPECT_EQ(copy, base);
    EXPECT_EQ(copy.GetClientID(), 9u) << "the status's id is its player's";
    // 1 is none of the values 0, 3 and 2 that Player puts into the character, so the change is
    // real. The status comparison has to reach through the player into its character to see it.
    copy.player.character.colour = 1;
    EXPECT_NE(copy, base);
    copy = base;
    copy.number = 4;
    EXPECT_NE(copy, base);
    copy = base;
    copy.state = LobbyState::Ready;
    EXPECT_NE(copy, base);
}

TEST(GameRoom, MembersComeAndGoClientSide) {
    GameRoom room(1);
    EXPECT_TRUE(room.CanAddMorePlayer());
    room.AddPlayerClientSide(ClientStatus(LobbyState::InRoom, 1, Player(5, 0, "a")));
    room.AddPlayerClientSide(ClientStatus(LobbyState::Ready, 1, Player(5, 0, "other")));
    ASSERT_EQ(room.GetPlayerCount(), 1u);
    EXPECT_EQ(room.GetClientStatusesReadOnly().at(5)->state, LobbyState::InRoom)
        << "the first status under an id stays";

    // The first status under an id wins, so anything left behind for id 5 would make the next add
    // keep the old "a" instead of "new".
    room.RemovePlayer(5);
    EXPECT_EQ(room.GetPlayerCount(), 0u);
    room.AddPlayerClientSide(ClientStatus(LobbyState::Ready, 1, Player(5, 0, "new")));
    EXPECT_EQ(room.GetClientStatusesReadOnly().at(5)->player.nickname, "new")
        << "removing dropped the copy too";
    room.RemovePlayer(77);

    // Member 5 is already in, so the room holds 1, 2 and 3 members at the three checks and reaches
    // the default limit of 4 with id 8.
    for (uint32_t id = 6; id <= 8; ++id) {
        EXPECT_TRUE(room.CanAddMorePlayer()) << id;
        room.AddPlayerClientSide(ClientStatus(LobbyState::InRoom, 1, Player(id, 0, "")));
    }
    EXPECT_FALSE(room.CanAddMorePlayer()) << "four members fill a default room";
    EXPECT_EQ(room.GetClients(), (std::vector<uint32_t>{5, 6, 7, 8}));
    EXPECT_EQ(room.GetPlayerInfos().at(1).clientId, 6u);
}

TEST(GameRoom, ServerSideNamesNewcomersAndKeepsRegisteredIds) {
    GameRoom room(1);
    ClientStatus first(LobbyState::InRoom, 1, Player(1, 0, "A"));
    ClientStatus second(LobbyState::InRoom, 1, Player(2, 0, "A"));
    ClientStatus again(LobbyState::InRoom, 1, Player(1, 0, "A#2"));
    // Server side the room keeps the caller's pointer rather than a copy, and writes the chosen
    // nickname back into that status. The status must therefore stay alive while the room uses it.
    room.AddPlayerServerSide(&first);
    room.AddPlayerServerSide(&second);
    EXPECT_EQ(first.player.nickname, "A");
    EXPECT_EQ(second.player.nickname, "A#2");
    // Id 1 is taken, so this status is not registered, yet its name is still made unique: "A#2"
    // already belongs to the second member, which gives "A#2#2".
    room.AddPlayerServerSide(&again);
    EXPECT_EQ(again.player.nickname, "A#2#2") << "renamed all the same";
    EXPECT_EQ(room.GetPlayerCount(), 2u);
    EXPECT_EQ(room.GetClientStatusesReadOnly().at(1), &first) << "the id keeps its pointer";
}

} // namespace
} // namespace ZaroLobby
