// The player and game-instance records against their exact bytes, and the per-client player
// records of a server or client.
#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/tests/GoldenBytes.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Zaro {
namespace {

using testing::Bytes;
using testing::ExpectGoldenRows;
using testing::Golden;
using Zavediduver::Buffer;
using Zavediduver::ByteReader;
using Zavediduver::ReadError;

// The character is assigned after construction because the constructor used here takes just the
// id, platform and nickname.
PlayerInfo Player(uint32_t id, uint8_t platform, const std::string& nick, Character look) {
    PlayerInfo info(id, platform, nick);
    info.character = look;
    return info;
}

// The neighbouring one-byte options hold 1 and 0xFE, so a writer or reader that swapped them would
// no longer match the expected bytes.
GameInstance FilledInstance() {
    GameInstance instance;
    instance.instanceId = 0x01020304;
    instance.hostId = 77;
    instance.flag = 2;
    instance.serverAddress = "1.2.3.4:5";
    // Listed as 9 then 3, while the expected bytes hold 3 then 9: client ids are written in
    // ascending order, whatever order they were added in.
    instance.clientIds = {9, 3};
    instance.properties.mapHash = 0xAABBCCDD;
    instance.properties.playerLimit = 4;
    instance.properties.firstOption = 1;
    instance.properties.secondOption = 0xFE;
    instance.properties.password = "pw";
    instance.properties.players = {Player(3, 5, "a", Character(0, Hat{4}, 2)),
                                   Player(9, 0, "", Character())};
    return instance;
}

// The bytes of FilledInstance()'s properties; both players' records follow in list order.
Buffer FilledPropertiesBytes() {
    // Text stands for a four-byte length and then the characters, so "pw" takes 6 bytes. The part
    // before the first player is 20 bytes, player 3 adds 13 and player 9, with no nickname, adds
    // 12: 45 in all.
    return Bytes()
        .U32(0xAABBCCDD)
        .U32(4)
        .U8(1)
        .U8(0xFE)
        .Text("pw")
        .U32(2)
        .U32(3)
        .U8(5)
        .Text("a")
        .Append({0, 4, 2})
        .U32(9)
        .U8(0)
        .Text("")
        .Append({0, 0, 0});
}

// Integers are little-endian, so id 0x0A0B0C0D starts with 0x0D. A player is id (4), platform (1),
// nickname length (4), nickname and character (3), hence 12 bytes plus the nickname. The default
// instance is 17 bytes up to the client-id count and 18 for the properties; the limit 16 therefore
// sits at offset 21, after the four-byte map hash.
TEST(PlayerRecords, WriteAndReadTheirExactBytes) {
    ExpectGoldenRows({
        Golden("default character", Character(), {0, 0, 0}),
        Golden("character kind, hat, colour in order", Character(1, Hat{31}, 5), {1, 31, 5}),
        Golden("player with an empty nickname is 12 bytes", PlayerInfo(),
               {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        Golden("player nickname at 9 to 11, character at 12 to 14",
               Player(0x0A0B0C0D, 5, "abc", Character(0, Hat{7}, 3)),
               {0x0D, 0x0C, 0x0B, 0x0A, 5, 3, 0, 0, 0, 'a', 'b', 'c', 0, 7, 3}),
        Golden("default game instance is 35 bytes with player limit 16", GameInstance(),
               {0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        Golden("filled game instance", FilledInstance(),
               Bytes()
                   .U32(0x01020304)
                   .U32(77)
                   .U8(2)
                   .Text("1.2.3.4:5")
                   .U32(2)
                   .U32(3)
                   .U32(9)
                   .Append(FilledPropertiesBytes())),
        Golden("properties alone", FilledInstance().properties, FilledPropertiesBytes()),
    });
}

TEST(PlayerRecords, ADefaultInstanceReadsBackWithLimitSixteenAndAllElseEmpty) {
    const Buffer bytes = testing::BytesOf(GameInstance());
    ASSERT_EQ(bytes.size(), 35u);
    ByteReader in(bytes.data(), bytes.size());
    const GameInstance read = GameInstance::Deserialize(in);
    EXPECT_EQ(read.properties.playerLimit, 16u);
    EXPECT_EQ(read.instanceId, 0u);
    EXPECT_EQ(read.hostId, 0u);
    EXPECT_TRUE(read.serverAddress.empty());
    EXPECT_TRUE(read.clientIds.empty());
    EXPECT_TRUE(read.properties.password.empty());
    EXPECT_TRUE(read.properties.players.empty());
}

// The stream announces two ids and holds 6 twice. Both values must be consumed although one is
// kept; a reader that stopped after the first would take the second 6 for the map hash.
TEST(PlayerRecords, ARepeatedClientIdIsKeptOnceAndThePropertiesFollowBothValues) {
    GameInstance expected;
    expected.clientIds = {6};
    // A non-zero hash marks where the properties begin, so a reader that is four bytes off shows
    // up in the comparison.
    expected.properties.mapHash = 0x11223344;
    const Buffer bytes = Bytes().U32(0).U32(0).U8(0).Text("").U32(2).U32(6).U32(6).Append(
        testing::BytesOf(expected.properties));
    ByteReader in(bytes.data(), bytes.size());
    EXPECT_EQ(GameInstance::Deserialize(in), expected);
    EXPECT_TRUE(in.AtEnd());
}

// Each row must end in ReadError. A std::bad_alloc or std::length_error from trying to make room
// for 0xFFFFFFFF items would not match that type and would fail the row.
TEST(PlayerRecords, CountsAndLengthsBeyondTheBytesAreRefusedBeforeAllocating) {
    struct Row {
        const char* name;
        Buffer bytes;
        std::function<void(ByteReader&)> read;
    };
    auto readInstance = [](ByteReader& in) { GameInstance::Deserialize(in); };
    auto readPlayer = [](ByteReader& in) { PlayerInfo::Deserialize(in); };
    // The bytes before each bad count are well formed, so the reader really gets as far as that
    // count. In the last row, 17 bytes of instance fields and 14 of properties come first.
    const Row rows[] = {
        {"nickname length all ones", Bytes().U32(1).U8(0).U32(0xFFFFFFFF).Append({1, 2, 3}),
         readPlayer},
        {"server address length all ones", Bytes().U32(1).U32(2).U8(0).U32(0xFFFFFFFF),
         readInstance},
        {"client-id count all ones",
         Bytes().U32(1).U32(2).U8(0).Text("").U32(0xFFFFFFFF).U32(1).U32(2), readInstance},
        {"player count all ones",
         Bytes().U32(0).U32(0).U8(0).Text("").U32(0).U32(0).U32(16).U8(0).U8(0).Text("").U32(
             0xFFFFFFFF),
         readInstance},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ByteReader in(row.bytes.data(), row.bytes.size());
        EXPECT_THROW(row.read(in), ReadError);
    }
}

// Each row changes one field of the base, so leaving a field out of the comparison fails the row
// that carries its name.
TEST(PlayerRecords, PlayersDifferingInAnyFieldAreNotEqual) {
    const PlayerInfo base = Player(1, 5, "abc", Character(0, Hat{2}, 1));
    const struct {
        const char* name;
        PlayerInfo other;
    } rows[] = {
        {"colour", Player(1, 5, "abc", Character(0, Hat{2}, 2))},
        {"hat", Player(1, 5, "abc", Character(0, Hat{3}, 1))},
        {"character kind", Player(1, 5, "abc", Character(1, Hat{2}, 1))},
        {"nickname", Player(1, 5, "abd", Character(0, Hat{2}, 1))},
        {"platform", Player(1, 0, "abc", Character(0, Hat{2}, 1))},
        {"client id", Player(2, 5, "abc", Character(0, Hat{2}, 1))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Written as a negated == so that the equality operator itself is called; EXPECT_NE would
        // go through != instead.
        EXPECT_FALSE(base == row.other);
    }
    // Without this check, an operator that returned false for everything would pass all the rows
    // above.
    EXPECT_TRUE(base == Player(1, 5, "abc", Character(0, Hat{2}, 1)));
}

// The standard leaves a moved-from std::string valid but unspecified, so an empty source is a
// stronger promise that the move assignment of GameInstance has to keep.
TEST(PlayerRecords, MovingAnInstanceLeavesTheSourceEmpty) {
    GameInstance source = FilledInstance();
    GameInstance target;
    target = std::move(source);
    EXPECT_EQ(target, FilledInstance());
    EXPECT_TRUE(source.serverAddress.empty());
    EXPECT_TRUE(source.clientIds.empty());
    EXPECT_TRUE(source.properties.players.empty());
}

TEST(PlayerInfoManager, CreatesOneRecordPerIdAndKeepsAnExistingOne) {
    PlayerInfoManager manager;
    manager.Create(4);
    EXPECT_TRUE(manager.HasPlayerInfo(4));
    EXPECT_EQ(manager.GetPlayerInfo(4), PlayerInfo(4, 0, ""));

    // GetPlayerInfo returns a reference into the manager, so the assignment below changes the
    // stored record itself.
    PlayerInfo& kept = manager.GetPlayerInfo(4);
    kept = Player(4, 5, "kept", Character(0, Hat{9}, 3));
    // With nicknames on, a second Create that replaced the record would leave the name "Player#4"
    // instead of "kept".
    manager.EnableNicknames();
    manager.Create(4);
    EXPECT_EQ(manager.GetPlayerInfo(4), Player(4, 5, "kept", Character(0, Hat{9}, 3)));
    EXPECT_EQ(manager.GetCount(), 1u);

    manager.Remove(4);
    // Removing an id that is already gone has no effect and raises no error.
    manager.Remove(4);
    EXPECT_FALSE(manager.HasPlayerInfo(4));
    EXPECT_EQ(manager.GetCount(), 0u);
}

// The switch matters at the moment of Create. Id 7 stays unnamed when nicknames are turned on
// later, and 12 keeps its name after they are turned off. Id 0 is named like the others.
TEST(PlayerInfoManager, NamesNewRecordsOnlyWithNicknamesOn) {
    PlayerInfoManager manager;
    manager.Create(7);
    manager.EnableNicknames();
    manager.Create(0);
    manager.Create(12);
    manager.DisableNicknames();
    manager.Create(13);
    EXPECT_EQ(manager.GetPlayerInfo(7).nickname, "");
    EXPECT_EQ(manager.GetPlayerInfo(0).nickname, "Player#0");
    EXPECT_EQ(manager.GetPlayerInfo(12).nickname, "Player#12");
    EXPECT_EQ(manager.GetPlayerInfo(13).nickname, "");
    EXPECT_EQ(manager.GetRaw().size(), 4u);
}

TEST(PlayerInfoManager, AnUnknownIdIsARuntimeError) {
    PlayerInfoManager manager;
    // One record exists, so the lookup has to miss by id and not merely because the manager is
    // empty.
    manager.Create(1);
    try {
        manager.GetPlayerInfo(2);
        // Reached if the lookup returns, for example because it added a blank record for the
        // unknown id.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such player info");
    }
}

} // namespace
} // namespace Zaro
