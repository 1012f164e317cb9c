/*
 * Checks action records against fixed bytes, through round trips and with malformed input. Bytes
 * and Read are the two directions, and ReadError turns a refused record into its message so that
 * tests can compare it. NestedTimers builds timer chains directly as bytes. The later tests cover
 * the limits on type numbers, counts and nesting, and then the batch and frame readers of
 * ActionDataFactory.
 */
#include "core/level/events/ActionDataFactory.h"
#include "core/level/tests/RecordRoundTrip.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Zavediduver::Buffer;

Buffer Bytes(const ActionData& action) {
    Zavediduver::BinaryStream stream;
    action.Serialize(stream);
    return stream.MoveBuffer();
}

// The check for leftover bytes is non-fatal, so the action is still returned and the caller's own
// checks run too. It is not reached when Create throws.
std::unique_ptr<ActionData> Read(const Buffer& bytes) {
    Zavediduver::ByteReader in(bytes);
    auto action = ActionDataFactory().Create(in);
    EXPECT_TRUE(in.AtEnd());
    return action;
}

// Only std::runtime_error is turned into text. Any other exception, such as std::bad_alloc from an
// oversized count, escapes and fails the calling test.
std::string ReadError(const Buffer& bytes) {
    try {
        Read(bytes);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// Nested timers around an exit action, written byte by byte so no record tree is built.
Buffer NestedTimers(int depth) {
    Zavediduver::BinaryStream stream;
    for (int i = 0; i < depth; ++i) {
        stream.WriteValue(uint32_t{16});
        stream.WriteValue(0.5f);
        // The size of everything nested inside this timer: 12 bytes for each timer still to come,
        // plus 4 for the exit action. With depth 2 the sizes are 16 and 4, and the whole buffer is
        // 28 bytes.
        stream.WriteValue(static_cast<uint32_t>(12 * (depth - i - 1) + 4));
    }
    stream.WriteValue(uint32_t{37});
    return stream.MoveBuffer();
}

// Pins the byte layout in both directions. A round trip alone would still pass if writer and
// reader changed together, but these literal bytes would not match.
TEST(ActionData, GoldenBytes) {
    struct Row {
        const char* name;
        std::function<std::unique_ptr<ActionData>()> make;
        Buffer bytes;
    };
    // Numbers are little-endian. Integer points are stored y first, so Point(-1, 2) becomes 2, 0,
    // 0xFF, 0xFF.
    const Row rows[] = {
        {"enable trap 7",
         [] { return std::make_unique<NumberActionData>(0, 7); },
         {0, 0, 0, 0, 7, 0, 0, 0}},
        {"dialog sequence with no numbers",
         [] { return std::make_unique<NumbersActionData>(14, std::vector<uint32_t>{}); },
         {0x0E, 0, 0, 0, 0, 0, 0, 0}},
        {"enable traps 5 and 5",
         [] {
             // The count comes before the values, and equal values are both kept.
             return std::make_unique<NumbersActionData>(31, std::vector<uint32_t>{5, 5});
         },
         {31, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0}},
        {"type 45 flag and value",
         [] { return std::make_unique<MultiScheduledTrapActionData>(45, 1, 2); },
         {0x2D, 0, 0, 0, 1, 2, 0, 0, 0}},
        {"exit level", [] { return std::make_unique<ActionData>(37); }, {37, 0, 0, 0}},
        {"lever index",
         [] { return std::make_unique<TwoNumbersActionData>(17, 3, 1); },
         {17, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0}},
        {"place player",
         [] { return std::make_unique<MoveSteerableData>(2, 1, Point(-1, 2)); },
         {2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0xFF, 0xFF}},
        {"scripted wait",
         [] { return std::make_unique<FloatActionData>(36, 1.5f); },
         {36, 0, 0, 0, 0, 0, 0xC0, 0x3F}},
        {"timer around open door 2",
         [] {
             // The 8 after the delay is the byte size of the nested record: its type 10 and its
             // number 2.
             return std::make_unique<TimerActionData>(16, 1.5f,
                                                      std::make_unique<NumberActionData>(10, 2));
         },
         {0x10, 0, 0, 0, 0, 0, 0xC0, 0x3F, 8, 0, 0, 0, 0x0A, 0, 0, 0, 2, 0, 0, 0}},
        {"walk path",
         [] {
             // Float points are stored x first, the reverse of integer points: 1.0 ends in 0x80,
             // 0x3F and -2.0 in 0xC0.
             return std::make_unique<PositionsActionData<FPoint>>(
                 33, std::vector<FPoint>{FPoint(1.0f, -2.0f)});
         },
         {33, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}},
        {"cells in file order with a repeat",
         [] {
             return std::make_unique<PositionsActionData<Point>>(
                 35, std::vector<Point>{Point(0, 1), Point(2, 0), Point(0, 1)});
         },
         {35, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0}},
        {"multi-arrival over one cell",
         [] { return std::make_unique<MultiArrivalActionData>(48, 2, PointSet{Point(1, 2)}); },
         {48, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0,  0, 1, 0, 2, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto action = row.make();
        EXPECT_EQ(Bytes(*action), row.bytes);
        EXPECT_EQ(action->GetReadSize(), row.bytes.size());
        const auto read = Read(row.bytes);
        // Fatal, because the next lines dereference the result; a null here ends the test and
        // skips the remaining rows.
        ASSERT_NE(read, nullptr);
        // Equal bytes do not prove the right class: a float record read as a plain number would
        // write the same eight bytes again.
        EXPECT_EQ(testing::TypeOf(*read), testing::TypeOf(*action));
        EXPECT_EQ(Bytes(*read), row.bytes);
    }
}

// Builds a sample for every valid type number, then compares class and bytes after reading and
// again after cloning. A new type needs an entry in classOf, and the array size and loop bound
// must grow with it.
TEST(ActionData, EveryTypeRoundTripsThroughItsClassAndClone) {
    // Each maker takes the type number, so one class can serve many types. The position in this
    // list is what classOf refers to, so reordering the makers means renumbering that table.
    const std::vector<std::function<std::unique_ptr<ActionData>(uint32_t)>> samples{
        [](uint32_t t) { return std::make_unique<ActionData>(t); },
        [](uint32_t t) { return std::make_unique<NumberActionData>(t, 9); },
        [](uint32_t t) {
            return std::make_unique<NumbersActionData>(t, std::vector<uint32_t>{4, 2});
        },
        [](uint32_t t) { return std::make_unique<TwoNumbersActionData>(t, 9, 1); },
        [](uint32_t t) { return std::make_unique<MoveSteerableData>(t, 0, Point(64, 32)); },
        [](uint32_t t) { return std::make_unique<FloatActionData>(t, 0.25f); },
        [](uint32_t t) {
            return std::make_unique<TimerActionData>(t, 2.0f,
                                                     std::make_unique<NumberActionData>(1, 3));
        },
        [](uint32_t t) {
            return std::make_unique<PositionsActionData<FPoint>>(
                t, std::vector<FPoint>{FPoint(1, 2), FPoint(3, 4)});
        },
        [](uint32_t t) {
            return std::make_unique<PositionsActionData<Point>>(t, std::vector<Point>{Point(5, 6)});
        },
        [](uint32_t t) { return std::make_unique<MultiScheduledTrapActionData>(t, 1, 77); },
        [](uint32_t t) {
            return std::make_unique<MultiArrivalActionData>(t, MultiArrivalActionData::kAllPlayers,
                                                            PointSet{Point(3, 4), Point(1, 2)});
        },
    };
    // The class index of each type, in the order of `samples`; 3 is no type.
    const int classOf[50] = {1, 1, 4, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2,  2, 6,
                             3, 3, 1, 1,  2, 2, 4, 1, 1, 1, 1, 1, 1, 1, 2,  2, 7,
                             0, 8, 5, 0,  1, 3, 3, 0, 1, 0, 0, 9, 2, 2, 10, 2};
    for (uint32_t type = 0; type < 50; ++type) {
        // Type 3 has the entry -1, which the cast below would turn into a huge index.
        if (classOf[type] < 0) {
            continue;
        }
        SCOPED_TRACE("type " + std::to_string(type));
        const auto action = samples[static_cast<std::size_t>(classOf[type])](type);
        const Buffer bytes = Bytes(*action);
        EXPECT_EQ(action->GetReadSize(), bytes.size());
        const auto read = Read(bytes);
        EXPECT_EQ(testing::TypeOf(*read), testing::TypeOf(*action));
        EXPECT_EQ(read->type, type);
        EXPECT_EQ(Bytes(*read), bytes);
        // The clone is taken from the record that was read, so its bytes match only if the fields
        // survived both steps.
        const auto copy = read->Clone();
        EXPECT_EQ(testing::TypeOf(*copy), testing::TypeOf(*action));
        EXPECT_EQ(Bytes(*copy), bytes);
    }
}

// Covers the gap at 3, the first number past the last type, and the largest 32-bit value.
TEST(ActionData, UnknownTypesAreInvalidActions) {
    EXPECT_EQ(ReadError({3, 0, 0, 0}), "invalid action");
    EXPECT_EQ(ReadError({50, 0, 0, 0}), "invalid action");
    EXPECT_EQ(ReadError({0xFF, 0xFF, 0xFF, 0xFF}), "invalid action");
    // Type 49 is the highest accepted number, given here with a count of zero.
    EXPECT_EQ(ReadError({49, 0, 0, 0, 0, 0, 0, 0}), "");
}

TEST(ActionData, ShortOrLyingRecordsAreRefusedWithinTheirBytes) {
    struct Row {
        const char* name;
        Buffer bytes;
        std::string error;
    };
    // Each row promises more than it holds. The value list claims 9 numbers, which need 36 bytes,
    // but 4 follow; the position list claims 2 float points, which need 16 bytes, but 8 follow.
    // The last row has its full length and fails on the nested type instead.
    const Row rows[] = {
        {"number missing", {0, 0, 0, 0, 7}, "short read of action number"},
        {"count beyond the bytes",
         {14, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0},
         "bad count for value list"},
        {"point count beyond the bytes",
         {33, 0, 0, 0, 2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8},
         "bad count for action positions"},
        {"timer without its nested record",
         {16, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0},
         "short read of action type"},
        {"timer holding type 3",
         {16, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0},
         "invalid action"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the start of the message is compared, so it may go on with further detail.
        EXPECT_EQ(ReadError(row.bytes).substr(0, row.error.size()), row.error);
    }
}

TEST(ActionData, MultiArrivalCellsAreASetOfPointImages) {
    const MultiArrivalActionData action(48, 1, {Point(1, 2), Point(3, 4)});
    const Buffer bytes = Bytes(action);
    // Three 4-byte fields make 12 bytes, and two cells of 24 bytes each bring the total to 60.
    EXPECT_EQ(bytes.size(), 60u);
    const auto read = Read(bytes);
    EXPECT_EQ(static_cast<const MultiArrivalActionData&>(*read).grids,
              (PointSet{Point(1, 2), Point(3, 4)}));

    // A repeated image is held once, and the record still ends after both images.
    Buffer repeated = bytes;
    // The first cell's image fills bytes 12 to 35, and the copy overwrites the second one at 36 to
    // 59. The count field still says 2.
    std::copy(bytes.begin() + 12, bytes.begin() + 36, repeated.begin() + 36);
    Zavediduver::ByteReader in(repeated);
    const auto once = ActionDataFactory().Create(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(static_cast<const MultiArrivalActionData&>(*once).grids.size(), 1u);
}

TEST(ActionData, TimersNestToAFixedDepth) {
    const auto timer = std::make_unique<TimerActionData>(
        16, 1.0f,
        std::make_unique<TimerActionData>(16, 1.5f, std::make_unique<NumberActionData>(10, 2)));
    // Two timer headers of 12 bytes each and the 8-byte number record inside them.
    EXPECT_EQ(timer->GetReadSize(), 32u);
    EXPECT_EQ(Bytes(*Read(Bytes(*timer))), Bytes(*timer));

    // The limit is inclusive: exactly kMaxTimerDepth timers are read, and one more is refused. The
    // expected messages spell out 32, so check them when the constant changes.
    EXPECT_NO_THROW(Read(NestedTimers(ActionDataFactory::kMaxTimerDepth)));
    EXPECT_EQ(ReadError(NestedTimers(ActionDataFactory::kMaxTimerDepth + 1)),
              "timer actions nested deeper than 32");
    EXPECT_EQ(ReadError(NestedTimers(1000)), "timer actions nested deeper than 32");
}

TEST(ActionDataFactory, BatchesAndFrames) {
    Zavediduver::BinaryStream stream;
    stream.WriteValue(uint32_t{3});
    ActionData(43).Serialize(stream);
    NumberActionData(0, 5).Serialize(stream);
    PositionsActionData<Point>(35, {Point(1, 1), Point(2, 2)}).Serialize(stream);
    const Buffer batch = stream.MoveBuffer();
    // The count takes 4 bytes, and the records take 4, 8 and 16. They follow each other without
    // size prefixes, so a record that read too much or too little would shift the start of the
    // next one.
    EXPECT_EQ(batch.size(), 4u + 28u);
    Zavediduver::ByteReader in(batch);
    const auto actions = ActionDataFactory().CreateBatch(in);
    EXPECT_TRUE(in.AtEnd());
    // Fatal, because the lines below index three actions. Their casts rely on the batch keeping
    // its file order.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->type, 43u);
    EXPECT_EQ(static_cast<const NumberActionData&>(*actions[1]).number, 5u);
    EXPECT_EQ(static_cast<const PositionsActionData<Point>&>(*actions[2]).positions.size(), 2u);

    // A frame larger than its record: the spare bytes go with the frame.
    const Buffer framed{10, 0, 0, 0, 37, 0, 0, 0, 9, 9, 9, 9, 9, 9, 1, 2, 3};
    // The frame size is 10: 4 bytes of record and 6 spare. Reading must stop after the frame,
    // which leaves the last 3 bytes.
    Zavediduver::ByteReader framedIn(framed);
    EXPECT_EQ(ActionDataFactory().CreateFramed(framedIn)->type, 37u);
    EXPECT_EQ(framedIn.Remaining(), 3u);
    // A frame smaller than its record does not let the record read past it.
    const Buffer tooSmall{6, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0};
    Zavediduver::ByteReader smallIn(tooSmall);
    // The record needs 8 bytes, and the buffer has them, but the frame allows only 6. The
    // exception name is qualified because the plain name is the helper function above.
    EXPECT_THROW(ActionDataFactory().CreateFramed(smallIn), Zavediduver::ReadError);
}

} // namespace
} // namespace Zaro
