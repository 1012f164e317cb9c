// Game states, their map states and the command data that carries them, against their exact
// bytes and text forms; and the refusals of payloads that do not hold what they announce.
#include "core/session/records/GameState.h"

#include "core/session/protocol/CommandData.h"
#include "core/session/tests/GoldenBytes.h"
#include "testsupport/session/KnownNumbers.h"

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using testing::Bytes;
using testing::ExpectGoldenRows;
using testing::Golden;
using Testing::OnOff;
using Zavediduver::Buffer;
using Zavediduver::ByteReader;
using Zavediduver::ReadError;

// The readers of a world that holds traps 5 and 6 and elements 40 and 41.
struct Readers {
    // The refusal rows use number 77 because neither set contains it.
    Testing::KnownNumbers<TrapStateFactory> traps = Testing::KnownTraps({5, 6});
    Testing::KnownNumbers<NumberedElementStateFactory> elements = Testing::KnownElements({40, 41});
    // Hands out pointers to the members, so this object must outlive each use of the result.
    MapStateReaders Get() { return {&traps, &elements}; }
};

// Takes 23 bytes: the 13-byte head, 4 for the trap number, 2 for its record and 4 for the dialogue
// number, which is written because a dialogue is playing.
MapState TrapAndDialogue() {
    MapState state;
    state.trapStates.emplace(5, OnOff(EOnOffState::Off));
    state.dialoguePlaying = 1;
    state.dialogueNumber = 9;
    return state;
}

// Takes 31 bytes: the 13-byte head and three entries of 6. A record's first byte is the second
// OnOff argument, 0 if left out; its second byte is 0 for On and 1 for Off. Trap 6 is therefore
// {1, 0} and element 41 is {0, 1}.
MapState DeltaWithElements() {
    MapState state;
    state.baseTick = 7;
    state.trapStates.emplace(6, OnOff(EOnOffState::On, 1));
    state.elementStates.emplace(40, OnOff(EOnOffState::On));
    state.elementStates.emplace(41, OnOff(EOnOffState::Off));
    return state;
}

// Holds one entry in each list, so that each part of the layout has bytes to check. SnapshotBytes
// spells out the same values by hand, and a change here must be made there too.
GameState Snapshot() {
    GameState state;
    state.tick = 300;
    ClientState unit;
    unit.clientId = 2;
    unit.position = FPoint(8.0f, 16.0f);
    unit.playerStates = {PlayerState::SugarRush};
    state.clientStates.push_back(unit);
    state.inputStates.push_back(InputState(2, 11, {InputData(InputID::StepLeft, FPoint())}));
    state.ackedInputTicks.push_back(AckedInputTicks(2, {11}));
    state.mapState = TrapAndDialogue();
    return state;
}

// Adds up to 115 bytes: 16 of head, 43 of client state, 21 of input state, 12 of acknowledgement
// and 23 of map state. Only the map state comes from the code under test, and its layout is pinned
// by a golden row of its own.
Buffer SnapshotBytes() {
    return Bytes()
        .U32(300)
        .U32(1)
        .U32(1)
        .U32(1)
        .U32(1)
        .U32(24)
        .U32(2)
        .U32(0)
        .F32(8.0f)
        .F32(16.0f)
        .Append(Buffer(16))
        .Append({0, 0, 0})
        .U32(2)
        .U32(11)
        .U32(1)
        .U8(10)
        .F32(0.0f)
        .F32(0.0f)
        .U32(2)
        .U32(1)
        .U32(11)
        .Append(testing::BytesOf(TrapAndDialogue()));
}

// The parameters follow the order in which the head is written, with the one-byte dialogue mark
// last.
MapStateHeader MapHead(uint32_t traps, uint32_t elements, uint32_t baseTick, uint8_t dialogue) {
    MapStateHeader header;
    header.trapCount = traps;
    header.elementCount = elements;
    header.baseTick = baseTick;
    header.dialoguePlaying = dialogue;
    return header;
}

// Command data has no equality of its own: what it reads back is compared by its bytes.
testing::GoldenRow CommandRow(Readers& readers) {
    // The arguments are source, command id, number, the command responded to and the flag. Four
    // numbers of 4 bytes and a one-byte flag make the 17 header bytes, so the whole row is 132
    // bytes.
    const CommandData command(Halvo::CommandHeader(4, 3, 12, 2, 0), Snapshot());
    const Buffer bytes = Bytes().U32(4).U32(3).U32(12).U32(2).U8(0).Append(SnapshotBytes());
    return {"command data: the 17 header bytes, then the game state",
            [command] { return testing::BytesOf(command); },
            [command] { return command.GetReadSize(); }, bytes,
            [&readers, bytes](ByteReader& in) {
                // Writes the result out again and compares that. The readers are held by reference
                // and must still exist when the row runs.
                return testing::BytesOf(CommandData::Deserialize(in, readers.Get())) == bytes;
            }};
}

TEST(GameState, WritesAndReadsItsExactBytes) {
    Readers readers;
    // Map and game states need the readers to decode their entries, so both lambdas supply them.
    // The rows for the heads alone pass no read function, as a head holds only counts and plain
    // values.
    auto readMap = [&](ByteReader& in) { return MapState::Deserialize(in, readers.Get()); };
    auto readGame = [&](ByteReader& in) { return GameState::Deserialize(in, readers.Get()); };
    // An empty game state is its 16-byte head plus the 13-byte map state head, which is where 29
    // comes from. Each row is also read from each shorter prefix, so a longer row costs many more
    // reads.
    ExpectGoldenRows({
        Golden("empty map state is its 13-byte head", MapState(), Buffer(13), readMap),
        Golden("one 2-byte trap record and a dialogue is 23 bytes, dialogue number last",
               TrapAndDialogue(),
               {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0, 0, 1, 9, 0, 0, 0}, readMap),
        Golden("delta: traps, then elements in number order, no dialogue number",
               DeltaWithElements(),
               Bytes()
                   .U32(1)
                   .U32(2)
                   .U32(7)
                   .U8(0)
                   .U32(6)
                   .Append({1, 0})
                   .U32(40)
                   .Append({0, 0})
                   .U32(41)
                   .Append({0, 1}),
               readMap),
        Golden("empty game state is 29 bytes", GameState(), Buffer(29), readGame),
        Golden("snapshot: head, units, inputs, acknowledgements, map state", Snapshot(),
               SnapshotBytes(), readGame),
        Golden("game state head alone", Snapshot().GetHeader(),
               Bytes().U32(300).U32(1).U32(1).U32(1)),
        Golden("map state head alone", MapHead(2, 3, 4, 1), Bytes().U32(2).U32(3).U32(4).U8(1)),
        CommandRow(readers),
    });
}

TEST(GameState, ThePartWritersWriteWhatSerializeWrites) {
    const GameState state = Snapshot();
    Zavediduver::BinaryStream parts;
    // The calls must follow the layout, since each part is appended where the last one ended. The
    // map state has no part writer on the game state and writes itself.
    state.SerializeHeader(parts);
    state.SerializeClientStates(parts);
    state.SerializeInputStates(parts);
    state.SerializeAckedInputTicks(parts);
    state.mapState.Serialize(parts);
    EXPECT_EQ(parts.GetBuffer(), SnapshotBytes());
}

TEST(GameState, ACommandDataKeepsItsHeaderAndLeavesTheScoreBlocksUnread) {
    Readers readers;
    CommandData sent(Halvo::CommandHeader(4, 3, 12, 2, 1), Snapshot());
    // Set to a value other than 0 to show that the route is not part of the written bytes: it
    // reads back as 0.
    sent.header.routeSource = 8;
    const Buffer scores = {0xAA, 0xBB, 0xCC};
    // Three bytes that belong to no command data stand behind it. Reading must succeed with them
    // there and stop in front of them, at position 132.
    const Buffer bytes = Bytes().Append(testing::BytesOf(sent)).Append(scores);
    EXPECT_EQ(sent.GetReadSize(), sent.state.GetReadSize() + 17);

    ByteReader in(bytes.data(), bytes.size());
    const CommandData read = CommandData::Deserialize(in, readers.Get());
    EXPECT_EQ(read.header.source, 4u);
    EXPECT_EQ(read.header.commandId, 3u);
    EXPECT_EQ(read.header.number, 12u);
    EXPECT_EQ(read.header.respondsTo, 2u);
    EXPECT_EQ(read.header.flag, 1u);
    EXPECT_EQ(read.header.routeSource, 0u);
    EXPECT_EQ(read.header.routeDestination, 0u);
    EXPECT_EQ(read.state, sent.state);
    EXPECT_EQ(in.Position(), sent.GetReadSize()) << "the first score block starts here";
    // Reads on with the same cursor, as a reader of the scores would.
    EXPECT_EQ(in.Read<uint8_t>("score"), 0xAA);
}

TEST(GameState, PrintsItsTextForms) {
    std::ostringstream command;
    // The command id 3 and the number 12 differ, so the text shows that commandNumber prints the
    // number. The game state does not appear in it.
    command << CommandData(Halvo::CommandHeader(4, 3, 12, 0, 1), GameState());
    EXPECT_EQ(command.str(), "clientID: 4 commandNumber: 12 responseRequired: 1 responseTo: 0");

    GameState state = Snapshot();
    state.clientStates[0].velocity = FPoint(-1.5f, 0.25f);
    state.mapState = DeltaWithElements();
    // Added after trap 6 but printed before it, since the traps come out in number order. Elements
    // 40 and 41 are in the state as well, and the text leaves them out.
    state.mapState.trapStates.emplace(5, OnOff(EOnOffState::On));
    std::ostringstream text;
    text << state;
    EXPECT_EQ(text.str(), "Tick 300\n"
                          "clientID: 2 position: (8,16) velocity: (-1.5,0.25)\n"
                          "Trap numbers: 5 6 \n"
                          "input state clientIDs: 2 ");
}

TEST(GameState, AMapStateEntryRepeatingANumberKeepsTheFirstRecord) {
    Readers readers;
    // The head announces two traps and two elements, but both traps are number 5 and both elements
    // number 40. The records in each pair differ, so the result tells which one was kept.
    const Buffer bytes = Bytes()
                             .U32(2)
                             .U32(2)
                             .U32(0)
                             .U8(0)
                             .U32(5)
                             .Append({0, 1})
                             .U32(5)
                             .Append({1, 0})
                             .U32(40)
                             .Append({0, 0})
                             .U32(40)
                             .Append({1, 1});
    ByteReader in(bytes.data(), bytes.size());
    const MapState state = MapState::Deserialize(in, readers.Get());
    // The repeated record is dropped but its bytes are still consumed; otherwise the entries after
    // it would be read from the wrong place.
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(state.trapStates.size(), 1u);
    EXPECT_TRUE(*state.trapStates.at(5) == *OnOff(EOnOffState::Off));
    ASSERT_EQ(state.elementStates.size(), 1u);
    EXPECT_TRUE(*state.elementStates.at(40) == *OnOff(EOnOffState::On));
}

TEST(GameState, PayloadsThatDoNotHoldWhatTheyAnnounceAreRefused) {
    Readers readers;
    // The largest 32-bit count, chosen so that sizes worked out in 32 bits wrap: two of them add
    // up to 0xFFFFFFFE.
    const uint32_t all = 0xFFFFFFFF;
    const struct {
        const char* name;
        Buffer bytes;
        // Chooses which type reads the bytes: a map state by itself, or a whole game state, whose
        // map state comes last.
        bool mapStateOnly;
        const char* error; // null: a read error of the bounded cursor
    } rows[] = {
        {"trap count all ones", Bytes().U32(all).U32(0).U32(0).U8(0).U32(5).Append({0, 0}), true,
         nullptr},
        {"element count all ones", Bytes().U32(0).U32(all).U32(0).U8(0).U32(40).Append({0, 0}),
         true, nullptr},
        {"both counts overflowing together", Bytes().U32(all).U32(all).U32(0).U8(0), true, nullptr},
        {"record claimed past the end", Bytes().U32(1).U32(0).U32(0).U8(0).U32(5).U8(0), true,
         nullptr},
        {"dialogue number missing", Bytes().U32(0).U32(0).U32(0).U8(1).U8(9), true, nullptr},
        {"a trap this world does not hold",
         Bytes().U32(1).U32(0).U32(0).U8(0).U32(77).Append({0, 0}), true, "invalid trap number"},
        {"an element this world does not hold",
         Bytes().U32(0).U32(1).U32(0).U8(0).U32(77).Append({0, 0}), true, "No such element number"},
        {"client state count all ones", Bytes().U32(1).U32(all).U32(0).U32(0).Append(Buffer(52)),
         false, nullptr},
        {"input state count all ones", Bytes().U32(1).U32(0).U32(all).U32(0).Append(Buffer(52)),
         false, nullptr},
        {"acknowledgement count all ones", Bytes().U32(1).U32(0).U32(0).U32(all).Append(Buffer(52)),
         false, nullptr},
        {"counts leaving no room for the map state head",
         Bytes().U32(1).U32(1).U32(0).U32(0).Append(testing::BytesOf(ClientState())), false,
         nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ByteReader in(row.bytes.data(), row.bytes.size());
        // The two handlers keep apart bytes that run out, a ReadError, and complete entries with
        // an unknown number, which carry a message to compare.
        try {
            if (row.mapStateOnly) {
                MapState::Deserialize(in, readers.Get());
            } else {
                GameState::Deserialize(in, readers.Get());
            }
            // Reached only if nothing was thrown, meaning the payload was accepted.
            ADD_FAILURE() << "read";
        } catch (const ReadError& error) {
            EXPECT_EQ(row.error, nullptr) << error.what();
        } catch (const std::runtime_error& error) {
            // Ends the whole test when it fails, so the remaining rows do not run.
            ASSERT_NE(row.error, nullptr) << error.what();
            EXPECT_STREQ(error.what(), row.error);
        }
    }
}

TEST(GameState, EntriesWithoutAReaderForThemAreRefused) {
    Readers readers;
    const struct {
        const char* name;
        MapState state;
        // Each row leaves out just the reader its entries need and supplies the other one.
        MapStateReaders with;
    } rows[] = {
        {"trap entries, no trap reader", TrapAndDialogue(), {nullptr, &readers.elements}},
        {"element entries, no element reader", DeltaWithElements(), {&readers.traps, nullptr}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Buffer bytes = testing::BytesOf(row.state);
        ByteReader in(bytes.data(), bytes.size());
        EXPECT_THROW(MapState::Deserialize(in, row.with), std::runtime_error);
    }
    const Buffer empty = testing::BytesOf(MapState());
    ByteReader in(empty.data(), empty.size());
    // Empty braces supply neither reader, which is enough when both counts are 0.
    EXPECT_EQ(MapState::Deserialize(in, {}), MapState()) << "no entries need no reader";
}

TEST(GameState, ACopySharesTheRecordsAndChangesApart) {
    MapState original = DeltaWithElements();
    MapState copy = original;
    EXPECT_EQ(copy, original);
    // Compares addresses: copying a map state copies the pointers to its records, not the records.
    EXPECT_EQ(copy.trapStates.at(6).get(), original.trapStates.at(6).get()) << "shared";
    // Puts a new record in the original's slot and leaves the shared one alone, so the copy still
    // sees {1, 0} for trap 6. Writing through the shared pointer would change both.
    original.trapStates.at(6) = OnOff(EOnOffState::On, 0);
    // Covers the other kind of change, an entry that only the original gains.
    original.elementStates.insert_or_assign(42, OnOff(EOnOffState::On));
    EXPECT_FALSE(copy == original);
    EXPECT_EQ(copy, DeltaWithElements()) << "the copy keeps what it had";

    GameState game = Snapshot();
    // Built first and assigned afterwards, to exercise copy assignment; the map state above was
    // copied by construction.
    GameState gameCopy;
    gameCopy = game;
    EXPECT_EQ(gameCopy, game);
    game.mapState.trapStates.at(5) = OnOff(EOnOffState::On);
    // Compared with a newly built snapshot, because `game` has already changed.
    EXPECT_EQ(gameCopy, Snapshot());
}

} // namespace
} // namespace Zaro
