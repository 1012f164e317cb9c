/*
 * Checks that trigger records survive writing, framed reading and cloning, and that bad kinds and
 * short frames are refused. Most cases build a record in memory, turn it into bytes, and send
 * those through one helper that adds the size prefix and calls the factory. The triggerID alone
 * tells the factory which class to build, so each case must pair its kind with the class it later
 * casts to. The multi-arrival cases also edit or hand-build the bytes, because their cells are
 * stored as larger images with parts the reader ignores.
 */
#include "core/level/events/TriggerData.h"

#include "core/level/tests/RecordRoundTrip.h"

#include <functional>
#include <gtest/gtest.h>

namespace Zaro {
namespace {

using testing::BytesOf;
using testing::ExpectRoundTrip;

template <typename Record> std::unique_ptr<Record> Trigger(uint32_t kind) {
    auto record = std::make_unique<Record>();
    record->triggerID = kind;
    record->triggerCount = 3;
    return record;
}

// Writes the record with its size prefix and reads it back through the factory.
std::unique_ptr<TriggerData> ThroughFactory(const Zavediduver::Buffer& record) {
    // The prefix counts only the record's bytes, not its own four. Both writes come before the
    // reader is built, since it is given the buffer's pointer and size as they stand then.
    Zavediduver::BinaryStream stream;
    stream.WriteValue(static_cast<uint32_t>(record.size()));
    stream.Write(record.data(), static_cast<unsigned int>(record.size()));
    const Zavediduver::Buffer& bytes = stream.GetBuffer();
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    auto trigger = TriggerDataFactory().Create(in);
    // Catches a factory that stops short of the frame's end. It is not reached when Create throws,
    // so the error cases see only the exception.
    EXPECT_TRUE(in.AtEnd());
    return trigger;
}

TEST(TriggerDataTest, EveryKindRoundTripsThroughTheFactory) {
    struct Row {
        const char* name;
        // Each lambda returns a pointer to its own record class; the function's return type
        // converts it to the base, which lets one table hold all kinds.
        std::function<std::unique_ptr<TriggerData>()> make;
        uint32_t readSize;
    };
    const Row rows[] = {
        {"start", [] { return Trigger<TriggerData>(1); }, 8},
        {"position",
         [] {
             auto record = Trigger<PositionTriggerData>(5);
             record->gridPosition = {4, -2};
             return record;
         },
         12},
        {"first number kind",
         [] {
             auto record = Trigger<NumberTriggerData>(6);
             record->number = 12;
             return record;
         },
         12},
        {"last number kind", [] { return Trigger<NumberTriggerData>(18); }, 12},
        {"timer",
         [] {
             auto record = Trigger<TimerTriggerData>(19);
             record->delay = 2.5f;
             return record;
         },
         12},
        {"area with a repeated cell",
         [] {
             auto record = Trigger<AreaTriggerData>(20);
             // The repeat is counted: 8 header bytes, a 4-byte count and three 4-byte cells give
             // 24.
             record->grids = {{1, 1}, {2, 1}, {1, 1}};
             return record;
         },
         24},
        {"multi-arrival position",
         [] {
             auto record = Trigger<MultiArrivalPositionTrigger>(21);
             // The largest 32-bit value shows that the count is neither narrowed nor changed on
             // the way through.
             record->requiredCount = 0xFFFFFFFF;
             return record;
         },
         16},
        {"multi-arrival area",
         [] {
             auto record = Trigger<MultiArrivalAreaTrigger>(22);
             record->requiredCount = 2;
             // The first 16 bytes are the header, the required count and the cell count; each cell
             // then takes a 24-byte image, not the 4 bytes of a plain area cell.
             record->grids = {{1, 2}, {3, 4}};
             return record;
         },
         16 + 48},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<TriggerData> record = row.make();
        EXPECT_EQ(record->GetReadSize(), row.readSize);
        const std::unique_ptr<TriggerData> read = ThroughFactory(BytesOf(*record));
        // Position, number and timer records are all 12 bytes long, so equal bytes alone would not
        // show that the right class was built.
        EXPECT_EQ(testing::TypeOf(*read), testing::TypeOf(*record));
        EXPECT_EQ(BytesOf(*read), BytesOf(*record));
        EXPECT_EQ(BytesOf(*record->Clone()), BytesOf(*record));
        // Covers the second entry point, which takes the record without a size prefix.
        ExpectRoundTrip(*record, [&](Zavediduver::ByteReader& in) {
            return TriggerDataFactory::CreateFromRecord(in);
        });
    }
}

TEST(TriggerDataTest, AreaKeepsARepeatedCellTwice) {
    AreaTriggerData area;
    area.triggerID = 20;
    area.grids = {{1, 1}, {1, 1}};
    const auto read = ThroughFactory(BytesOf(area));
    EXPECT_EQ(static_cast<AreaTriggerData&>(*read).grids.size(), 2u);
}

TEST(TriggerDataTest, MultiArrivalImagesIgnoreTheirUnreadBytes) {
    MultiArrivalAreaTrigger area;
    area.triggerID = 22;
    area.requiredCount = 2;
    area.grids = {{1, 2}, {3, 4}};
    Zavediduver::Buffer bytes = BytesOf(area);
    ASSERT_EQ(bytes.size(), 64u);
    // Images are 24 bytes apart, so the second starts at 16 + 24 = 40. Bytes 0 to 7 and 20 to 23
    // of each are overwritten, and the cells must still read back unchanged.
    for (std::size_t image : {16u, 40u}) {
        for (std::size_t i = 0; i < 8; ++i) {
            bytes[image + i] = 0xAB;
        }
        for (std::size_t i = 20; i < 24; ++i) {
            bytes[image + i] = 0xCD;
        }
    }
    const auto read = ThroughFactory(bytes);
    EXPECT_EQ(static_cast<MultiArrivalAreaTrigger&>(*read).grids, (PointSet{{1, 2}, {3, 4}}));
    EXPECT_EQ(read->GetReadSize(), 64u);
}

TEST(TriggerDataTest, MultiArrivalImagesWriteTheirKeptWordAsZero) {
    MultiArrivalAreaTrigger area;
    area.triggerID = 22;
    area.grids = {{1, 2}};
    const Zavediduver::Buffer written = BytesOf(area);
    // The image starts at 16; its kept word is at 16 to 19 of the image.
    Zavediduver::Buffer bytes = written;
    // Changes the first and last byte of the word at 16 + 16 = 32. Writing the record again must
    // give the original bytes, so the value read in must not reach the output.
    bytes[32] = 7;
    bytes[35] = 0x80;
    EXPECT_EQ(BytesOf(*ThroughFactory(bytes)), written);
}

// Three images are written by hand because a PointSet cannot hold the repeat. The reader must
// consume all three to reach the end, yet keep two cells, unlike the plain area trigger, whose
// list keeps duplicates.
TEST(TriggerDataTest, MultiArrivalRepeatedImageIsConsumedAndKeptOnce) {
    Zavediduver::BinaryStream stream;
    TriggerData head;
    head.triggerID = 22;
    head.Serialize(stream);
    stream.WriteValue(uint32_t{1});
    stream.WriteValue(uint32_t{3});
    for (const GeometryLib::Point& cell :
         {GeometryLib::Point(1, 2), GeometryLib::Point(1, 2), GeometryLib::Point(5, 5)}) {
        Zavediduver::PlainValue<GeometryLib::Point>::Write(stream, cell);
    }
    const Zavediduver::Buffer& bytes = stream.GetBuffer();
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    const auto read = TriggerDataFactory::CreateFromRecord(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(static_cast<MultiArrivalAreaTrigger&>(*read).grids, (PointSet{{1, 2}, {5, 5}}));
}

TEST(TriggerDataTest, UnknownKindsAreRefused) {
    // The gaps between 1 and 5, the values just outside the known range of 1 to 22, and the
    // largest ID.
    for (uint32_t kind : {0u, 2u, 3u, 4u, 23u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(kind);
        TimerTriggerData record;
        record.triggerID = kind;
        try {
            ThroughFactory(BytesOf(record));
            // Records the failure without leaving the loop, so the remaining kinds are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "invalid triggerID");
        }
    }
}

TEST(TriggerDataTest, ARecordNeverReadsPastItsFrame) {
    MultiArrivalPositionTrigger record;
    record.triggerID = 21;
    Zavediduver::Buffer bytes = BytesOf(record);
    // The helper takes the prefix from the shortened buffer, so the frame honestly says 15 bytes
    // and the 16-byte record runs out inside it.
    bytes.pop_back();
    EXPECT_THROW(ThroughFactory(bytes), Zavediduver::ReadError);
    // The frame's spare bytes belong to it and are stepped over.
    bytes = BytesOf(record);
    bytes.insert(bytes.end(), {9, 9, 9});
    // The frame is now 19 bytes. The helper's end check proves the three spare ones were skipped,
    // and the size of 16 shows they did not become part of the record.
    EXPECT_EQ(ThroughFactory(bytes)->GetReadSize(), 16u);
}

} // namespace
} // namespace Zaro
