// The state records of pick-ups, elevator pads and the in-map modes: their exact bytes, their
// equality, and the reading of their lists.
#include "core/elements/states/AscendoModeState.h"
#include "core/elements/states/CollectableState.h"
#include "core/elements/states/ElevatorPadState.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/RaceModeState.h"
#include "foundation/utilities/BinaryStream.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace Zaro {
namespace {

using Zavediduver::Buffer;
using Zavediduver::ByteReader;

Buffer BytesOf(const InteractiveMapElementState& state) {
    Zavediduver::BinaryStream stream;
    state.Serialize(stream);
    return stream.MoveBuffer();
}

CollectableState Coin(uint8_t hidden, uint8_t collected, uint32_t collector) {
    CollectableState state;
    state.hidden = hidden;
    state.collectedState = collected;
    state.collector = collector;
    return state;
}

ElevatorPadState Pad(uint8_t landed, uint32_t user) {
    ElevatorPadState state;
    state.landed = landed;
    state.user = user;
    return state;
}

// The scores go into a std::map, which sorts them by client, so the order in a test's braces does
// not reach the bytes: {{9, 1}, {4, 2}} is written as client 4 with 2, then client 9 with 1.
AscendoModeState Ascendo(EAscendoModeState phase, uint32_t passed,
                         std::map<uint32_t, uint32_t> scores) {
    AscendoModeState state;
    state.state = phase;
    state.levelsPassed = passed;
    state.scores = std::move(scores);
    return state;
}

RaceModeState Race(ERaceModeState phase, std::vector<uint32_t> rankings) {
    RaceModeState state;
    state.state = phase;
    state.rankings = std::move(rankings);
    return state;
}

// One state with the bytes it must write and a reader for its own class. The function hides the
// concrete type, so that records of different classes can share one table.
struct Row {
    const char* name;
    std::shared_ptr<InteractiveMapElementState> state;
    Buffer bytes;
    std::function<std::unique_ptr<InteractiveMapElementState>(ByteReader&)> read;
};

// Record is deduced from the state passed in, so the stored reader belongs to the same class as
// the state. The lambda's declared return type turns the result of Record::Deserialize into a
// pointer to the base class, as Row::read needs.
template <typename Record> Row Case(const char* name, Record state, Buffer bytes) {
    return {name, std::make_shared<Record>(std::move(state)), std::move(bytes),
            [](ByteReader& in) -> std::unique_ptr<InteractiveMapElementState> {
                return Record::Deserialize(in);
            }};
}

TEST(PickUpAndModeStates, WriteAndReadTheirExactBytes) {
    const Row rows[] = {
        Case("a new pick-up has no collector", CollectableState(), {0, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
        Case("a coin collected by client 7, shown", Coin(0, 3, 7), {0, 3, 7, 0, 0, 0}),
        Case("a new pad has no user", ElevatorPadState(), {0, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
        Case("a landed pad used by client 2", Pad(1, 2), {0, 1, 2, 0, 0, 0}),
        Case("a new Ascendo mode", AscendoModeState(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        Case("an Ascendo mode with two scores in client order",
             Ascendo(EAscendoModeState::BetweenLevels, 2, {{9, 1}, {4, 2}}),
             {0, 3, 2, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0}),
        Case("a race with rankings 7, 3", Race(ERaceModeState::Racing, {7, 3}),
             {0, 4, 2, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0}),
        Case("a race without rankings", RaceModeState(), {0, 0, 0, 0, 0, 0}),
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BytesOf(*row.state), row.bytes);
        // GetReadSize must agree with the real length for states with lists too: two Ascendo
        // scores give 1 + 1 + 4 + 4 + 2 * 8 = 26 bytes, two rankings 1 + 1 + 4 + 2 * 4 = 14.
        EXPECT_EQ(row.state->GetReadSize(), row.bytes.size());
        ByteReader in(row.bytes.data(), row.bytes.size());
        const auto back = row.read(in);
        // The reader must have used up every byte; a last field left unread could otherwise go
        // unnoticed.
        EXPECT_TRUE(in.AtEnd());
        EXPECT_TRUE(*back == *row.state);
        EXPECT_TRUE(*row.state->Clone() == *row.state);
        // Every shorter length must throw, down to no bytes at all. In the race with two rankings
        // a prefix of 10 bytes still states a count of 2 but holds only the 7, so the missing
        // second entry has to be noticed too.
        for (std::size_t length = 0; length < row.bytes.size(); ++length) {
            ByteReader prefix(row.bytes.data(), length);
            EXPECT_THROW(row.read(prefix), Zavediduver::ReadError) << "prefix of " << length;
        }
    }
}

TEST(PickUpAndModeStates, EqualOnlyToTheirOwnClassWithTheSameFields) {
    // Pad(3, 7) and Coin(0, 3, 7) would both be written as 0, 3, 7, 0, 0, 0, so that row comes out
    // unequal only if the comparison looks at the class besides the values.
    const struct {
        const char* name;
        std::shared_ptr<InteractiveMapElementState> a;
        std::shared_ptr<InteractiveMapElementState> b;
        bool equal;
    } rows[] = {
        {"same pick-up", std::make_shared<CollectableState>(Coin(0, 3, 7)),
         std::make_shared<CollectableState>(Coin(0, 3, 7)), true},
        {"another collector", std::make_shared<CollectableState>(Coin(0, 3, 7)),
         std::make_shared<CollectableState>(Coin(0, 3, 8)), false},
        {"hidden differs", std::make_shared<CollectableState>(Coin(1, 3, 7)),
         std::make_shared<CollectableState>(Coin(0, 3, 7)), false},
        {"a pad with a pick-up's bytes", std::make_shared<ElevatorPadState>(Pad(3, 7)),
         std::make_shared<CollectableState>(Coin(0, 3, 7)), false},
        {"pad landed differs", std::make_shared<ElevatorPadState>(Pad(1, 7)),
         std::make_shared<ElevatorPadState>(Pad(0, 7)), false},
        {"Ascendo scores in any order",
         std::make_shared<AscendoModeState>(Ascendo(EAscendoModeState::LevelRunning, 1, {{1, 2}})),
         std::make_shared<AscendoModeState>(Ascendo(EAscendoModeState::LevelRunning, 1, {{1, 2}})),
         true},
        {"Ascendo score differs",
         std::make_shared<AscendoModeState>(Ascendo(EAscendoModeState::LevelRunning, 1, {{1, 2}})),
         std::make_shared<AscendoModeState>(Ascendo(EAscendoModeState::LevelRunning, 1, {{1, 3}})),
         false},
        {"Ascendo levels passed differ",
         std::make_shared<AscendoModeState>(Ascendo(EAscendoModeState::LevelRunning, 1, {})),
         std::make_shared<AscendoModeState>(Ascendo(EAscendoModeState::LevelRunning, 2, {})),
         false},
        {"race ranking order",
         std::make_shared<RaceModeState>(Race(ERaceModeState::Racing, {7, 3})),
         std::make_shared<RaceModeState>(Race(ERaceModeState::Racing, {3, 7})), false},
        {"race phase", std::make_shared<RaceModeState>(Race(ERaceModeState::Racing, {})),
         std::make_shared<RaceModeState>(Race(ERaceModeState::Finished, {})), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(*row.a == *row.b, row.equal);
        EXPECT_EQ(*row.a != *row.b, !row.equal);
    }
}

TEST(PickUpAndModeStates, AnAscendoScoreForAClientMetTwiceKeepsTheFirst) {
    // Reads as hidden 0, phase 2, one level passed and a count of 2, followed by the pairs (4, 5)
    // and (4, 6).
    const Buffer bytes = {0, 2, 1, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0,
                          0, 5, 0, 0, 0, 4, 0, 0, 0, 6, 0, 0, 0};
    ByteReader in(bytes.data(), bytes.size());
    const auto state = AscendoModeState::Deserialize(in);
    // The second pair does not reach the map, yet its eight bytes must still be read, or whatever
    // follows the state would be read from the wrong place.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(state->scores, (std::map<uint32_t, uint32_t>{{4, 5}}));
}

TEST(PickUpAndModeStates, ListCountsBeyondTheBytesAreRefused) {
    // Both lists claim 0xFFFFFFFF entries while the bytes behind the count hold just one: a pair
    // of 8 bytes here, a single ranking of 4 bytes in the race.
    const Buffer ascendo = {0, 2, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8};
    const Buffer race = {0, 4, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4};
    ByteReader first(ascendo.data(), ascendo.size());
    // Only a ReadError counts. A failed allocation, from making room for over four billion
    // entries, would be another exception and fail the test.
    EXPECT_THROW(AscendoModeState::Deserialize(first), Zavediduver::ReadError);
    ByteReader second(race.data(), race.size());
    EXPECT_THROW(RaceModeState::Deserialize(second), Zavediduver::ReadError);
}

} // namespace
} // namespace Zaro
