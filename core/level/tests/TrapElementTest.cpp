/*
 * Checks trap records on two levels: each class's own byte layout, and the import of a whole traps
 * section. The record tests write an object, compare its size with one worked out by hand and read
 * it back through the class's Deserialize. The importer tests wrap such records in a section, a
 * header with two counts followed by size-prefixed records, and let TrapElementImporter pick the
 * class from the kind and append the result to a trap or a group vector. WithBase supplies the
 * records for both levels, and the expected sizes and offsets rely on its default of one covered
 * cell.
 */
#include "core/level/elements/BossElement.h"
#include "core/level/format/TrapElementImporter.h"
#include "core/level/tests/RecordRoundTrip.h"
#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace Zaro {
namespace {

using testing::BytesOf;
using testing::ExpectRoundTrip;

// Fills the fields that the trap classes share and leaves those of the class itself at their
// defaults. The trap number 40 and group number 7 differ, so a reader that swapped them would
// write other bytes back. A different number of cells changes the record size by 4 bytes per cell.
template <typename Record>
Record WithBase(uint32_t kind, std::initializer_list<GeometryLib::Point> cells = {{1, 2}}) {
    Record record;
    record.mapElementID = kind;
    record.zOrderOffset = -3;
    record.hidden = 1;
    record.coveredGrids = PointSet(cells);
    record.trapNumber = 40;
    record.groupNumber = 7;
    record.initiallyOn = 1;
    record.gridPosition = {1, 2};
    return record;
}

// Gives each class's Deserialize the one signature that RoundTripRow::read stores; the caller owns
// the result.
template <typename Record> std::unique_ptr<TrapElement> ReadAs(Zavediduver::ByteReader& in) {
    return Record::Deserialize(in);
}

// One record class under test: make builds a fresh record on each call, and readSize is the
// expected size as a literal, independent of what the class computes.
struct RoundTripRow {
    const char* name;
    std::function<std::unique_ptr<TrapElement>()> make;
    std::function<std::unique_ptr<TrapElement>(Zavediduver::ByteReader&)> read;
    uint32_t readSize;
};

// Sizes are checked twice, against the row's number and, in ExpectRoundTrip, against the bytes
// written. The number catches a change of layout that writer, reader and GetReadSize all follow
// together, which a round trip alone would accept.
TEST(TrapElementTest, EveryRecordClassRoundTrips) {
    const auto interval = [] {
        auto record = std::make_unique<IntervalTrapElement>(WithBase<IntervalTrapElement>(10003));
        record->startOffset = 0.5f;
        record->activeDuration = 1.25f;
        record->transitionDuration = 0.25f;
        return record;
    };
    const auto scheduled = [] {
        auto record = std::make_unique<ScheduledTrapElement>(WithBase<ScheduledTrapElement>(10016));
        record->loop = 1;
        record->entries = {{}, {}};
        // The first entry keeps its defaults and the second does not, so a reader that mixed up
        // their order would write different bytes. Each entry takes 9 bytes, the 18 in the
        // expected size.
        record->entries[1].time = 2.0f;
        record->entries[1].state = 3;
        return record;
    };
    const auto multiScheduled = [] {
        auto record =
            std::make_unique<MultiScheduledTrapElement>(WithBase<MultiScheduledTrapElement>(10061));
        // The empty schedule in the middle must survive as a schedule of its own. Three schedules
        // cost 4 bytes each, 12 in all, and their 2 + 0 + 1 entries cost 9 each, 27 in all.
        record->schedules = {TrapSchedule(2), TrapSchedule(), TrapSchedule(1)};
        return record;
    };
    const auto group = [] {
        auto record = std::make_unique<GroupedTrapElement>(WithBase<GroupedTrapElement>(10012));
        // The repeated 3 is deliberate: members are an ordered list and not a set, so all three
        // numbers are written, at 4 bytes each.
        record->memberNumbers = {3, 1, 3};
        return record;
    };
    // C = 17 with the one covered cell, T = C + 13 = 30, I = T + 12 = 42.
    const RoundTripRow rows[] = {
        {"trap", [] { return std::make_unique<TrapElement>(WithBase<TrapElement>(1)); },
         ReadAs<TrapElement>, 30},
        {"interval", interval, ReadAs<IntervalTrapElement>, 42},
        {"delayed",
         [] { return std::make_unique<DelayedTrapElement>(WithBase<DelayedTrapElement>(10006)); },
         ReadAs<DelayedTrapElement>, 46},
        {"line",
         [] {
             return std::make_unique<LineIntervalTrapElement>(
                 WithBase<LineIntervalTrapElement>(10026));
         },
         ReadAs<LineIntervalTrapElement>, 46},
        {"radial",
         [] { return std::make_unique<RadialTrapElement>(WithBase<RadialTrapElement>(10014)); },
         ReadAs<RadialTrapElement>, 54},
        {"rat", [] { return std::make_unique<RatTrapElement>(WithBase<RatTrapElement>(10009)); },
         ReadAs<RatTrapElement>, 62},
        {"four panel",
         [] {
             return std::make_unique<FourPanelTrapDoorElement>(
                 WithBase<FourPanelTrapDoorElement>(10039));
         },
         ReadAs<FourPanelTrapDoorElement>, 43},
        {"spawner",
         [] {
             return std::make_unique<TrapSpawningTrapElement>(
                 WithBase<TrapSpawningTrapElement>(10025));
         },
         ReadAs<TrapSpawningTrapElement>, 53},
        {"group", group, ReadAs<GroupedTrapElement>, 30 + 9 + 12},
        {"sequential group",
         [] {
             return std::make_unique<SequentialGroupedIntervalTrapElement>(
                 WithBase<SequentialGroupedIntervalTrapElement>(10013));
         },
         ReadAs<SequentialGroupedIntervalTrapElement>, 30 + 9 + 4},
        {"scheduled", scheduled, ReadAs<ScheduledTrapElement>, 30 + 13 + 18},
        {"multi scheduled", multiScheduled, ReadAs<MultiScheduledTrapElement>, 30 + 13 + 12 + 27},
        {"boss", [] { return std::make_unique<BossElement>(WithBase<BossElement>(10028)); },
         ReadAs<BossElement>, 89},
    };
    for (const RoundTripRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<TrapElement> record = row.make();
        EXPECT_EQ(record->GetReadSize(), row.readSize);
        // The row's own reader is used here, so the class is fixed by the test; choosing it from
        // the kind is left to the importer tests.
        ExpectRoundTrip(*record, row.read);
        // A clone is a record of the same class with the same fields.
        EXPECT_EQ(BytesOf(*record->Clone()), BytesOf(*record));
    }
}

// Pins absolute offsets, which a round trip cannot do: a writer and a reader that both moved a
// field would still agree with each other.
TEST(TrapElementTest, FieldsFollowTheCoveredCells) {
    IntervalTrapElement record = WithBase<IntervalTrapElement>(10003, {{1, 1}, {2, 1}, {3, 1}});
    record.trapNumber = 0x11223344;
    record.startOffset = 1.5f;
    const Zavediduver::Buffer bytes = BytesOf(record);
    // 13 bytes up to and including the cell count, 3 cells of 4 bytes, 13 bytes of trap fields and
    // 3 floats make 50. It is an ASSERT because the copies below would read past the end of a
    // shorter buffer.
    ASSERT_EQ(bytes.size(), 13u + 12 + 13 + 12);

    uint32_t trapNumber = 0;
    // The trap number follows the cells, at 13 + 12 = 25. It is copied out with memcpy because
    // such an offset need not be aligned for a direct read.
    std::memcpy(&trapNumber, bytes.data() + 25, 4);
    EXPECT_EQ(trapNumber, 0x11223344u);
    float startOffset = 0;
    // The interval fields start after the 13 bytes of trap fields, at 25 + 13 = 38.
    std::memcpy(&startOffset, bytes.data() + 38, 4);
    EXPECT_EQ(startOffset, 1.5f);
}

TEST(TrapElementTest, RepeatedCellIsKeptOnceAndLaterFieldsStayInPlace) {
    // Written by hand: a set in memory cannot hold the cell twice.
    Zavediduver::BinaryStream stream;
    // A plain MapElement writes the head without a cell list, so the count and the cells can be
    // added by hand.
    MapElement head;
    head.mapElementID = 10003;
    head.Serialize(stream);
    // Counts the cells in the bytes, not the distinct ones. The reader has to consume all 3
    // although it keeps 2; if it stopped after 2, the last cell would be taken for the trap
    // number.
    stream.WriteValue(uint32_t{3});
    for (const GeometryLib::Point& cell :
         {GeometryLib::Point(4, 4), GeometryLib::Point(4, 4), GeometryLib::Point(5, 4)}) {
        cell.Serialize(stream);
    }
    stream.WriteValue(uint32_t{99}); // trapNumber
    stream.WriteValue(uint32_t{0});
    stream.WriteValue(uint8_t{0});
    GeometryLib::Point(4, 4).Serialize(stream);
    // Start offset, active duration and transition duration, in that order. The values differ, so
    // a shift by one float would fail the checks below.
    stream.WriteValue(0.5f);
    stream.WriteValue(2.0f);
    stream.WriteValue(0.25f);
    // A reference to the stream's own buffer, so the stream must stay alive and unwritten while
    // the reader uses the bytes.
    const Zavediduver::Buffer& bytes = stream.GetBuffer();

    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    const auto record = IntervalTrapElement::Deserialize(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(record->coveredGrids.size(), 2u);
    EXPECT_EQ(record->trapNumber, 99u);
    EXPECT_EQ(record->activeDuration, 2.0f);
    EXPECT_EQ(record->transitionDuration, 0.25f);
}

TEST(TrapElementTest, ShortRecordsAreRefused) {
    const Zavediduver::Buffer bytes = BytesOf(WithBase<BossElement>(10028));
    // The cuts fall in different parts of the 89-byte record: before the first byte, inside the
    // 9-byte head, inside the trap number that starts at byte 17, and one byte before the end.
    for (std::size_t size : {std::size_t{0}, std::size_t{8}, std::size_t{20}, bytes.size() - 1}) {
        SCOPED_TRACE(size);
        Zavediduver::ByteReader in(bytes.data(), size);
        EXPECT_THROW(BossElement::Deserialize(in), Zavediduver::ReadError);
    }
    // A cell count that the bytes cannot hold is refused before anything is allocated.
    Zavediduver::BinaryStream stream;
    MapElement().Serialize(stream);
    // At 4 bytes per cell this count needs 2^32 bytes, which wraps to 0 in 32-bit arithmetic. A
    // size check done in 32 bits would let it through.
    stream.WriteValue(uint32_t{0x40000000});
    Zavediduver::ByteReader in(stream.GetBuffer().data(), stream.GetBuffer().size());
    EXPECT_THROW(TrapElement::Deserialize(in), Zavediduver::ReadError);
}

// Builds a traps section from records.
Zavediduver::Buffer TrapsSection(uint32_t traps, uint32_t groups,
                                 std::initializer_list<const TrapElement*> records) {
    Zavediduver::BinaryStream stream;
    TrapElementMapHeader header;
    // The counts are taken as given and not derived from the records, so a test can make the
    // header disagree with what follows it.
    header.trapCount = traps;
    header.groupCount = groups;
    header.Serialize(stream);
    for (const TrapElement* record : records) {
        // Each record is framed by its own size, which lets the importer find the next record
        // without knowing how much of this one its class reads.
        stream.WriteValue(record->GetReadSize());
        record->Serialize(stream);
    }
    return stream.MoveBuffer();
}

// The importer receives references to these vectors, so an ImportedTraps must outlive the importer
// that fills it.
struct ImportedTraps {
    std::vector<std::unique_ptr<TrapElement>> traps;
    std::vector<std::unique_ptr<GroupedTrapElement>> groups;
};

TEST(TrapElementImporterTest, LogsTheTrapCount) {
    // Created before the first import, so that both messages are captured.
    Zavediduver::LogCapture log;
    const auto trap = WithBase<IntervalTrapElement>(10003);
    const auto group = WithBase<GroupedTrapElement>(10012);
    const Zavediduver::Buffer bytes = TrapsSection(2, 1, {&group, &trap, &trap});
    const Zavediduver::Buffer empty = TrapsSection(0, 0, {});
    ImportedTraps imported;
    TrapElementImporter importer(imported.traps, imported.groups);
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    importer.ImportFromStream(in);
    Zavediduver::ByteReader emptyIn(empty.data(), empty.size());
    // The second import reuses the importer and its filled vectors. Its message must say 0, the
    // count of this section, although 2 traps are already stored, and the earlier results must
    // stay in place.
    importer.ImportFromStream(emptyIn);
    EXPECT_EQ(imported.traps.size() + imported.groups.size(), 3u);

    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"INFO: 2 traps imported", "INFO: 0 traps imported"}));
}

TEST(TrapElementImporterTest, GroupsGoToTheGroupVectorWhateverTheOrder) {
    const auto first = WithBase<DelayedTrapElement>(10052);
    const auto group = WithBase<SequentialGroupedIntervalTrapElement>(10013);
    const auto second = WithBase<RadialTrapElement>(10014);
    // The group stands between the two traps, so the test sees both that it is sorted out by its
    // kind and that the traps keep their relative order.
    const Zavediduver::Buffer bytes = TrapsSection(2, 1, {&first, &group, &second});

    ImportedTraps imported;
    TrapElementImporter importer(imported.traps, imported.groups);
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    importer.ImportFromStream(in);
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(imported.traps.size(), 2u);
    ASSERT_EQ(imported.groups.size(), 1u);
    EXPECT_NE(dynamic_cast<DelayedTrapElement*>(imported.traps[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<RadialTrapElement*>(imported.traps[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<SequentialGroupedIntervalTrapElement*>(imported.groups[0].get()),
              nullptr);
}

TEST(TrapElementImporterTest, KindDispatch) {
    struct Row {
        const char* name;
        std::vector<uint32_t> kinds;
        // A reference, because std::type_info cannot be copied; the objects that typeid yields
        // live until the program ends.
        const std::type_info& recordClass;
        bool group;
    };
    const Row rows[] = {
        {"interval",
         {10003, 10015, 10022, 10024, 10029, 10004, 10005},
         typeid(IntervalTrapElement),
         false},
        {"delayed",
         {10006, 10007, 10008, 10010, 10011, 10023, 10027, 10030, 10052, 10053, 10054, 10055, 10056,
          10057},
         typeid(DelayedTrapElement),
         false},
        {"rat", {10009}, typeid(RatTrapElement), false},
        {"group", {10012}, typeid(GroupedTrapElement), true},
        {"sequential group", {10013}, typeid(SequentialGroupedIntervalTrapElement), true},
        {"radial", {10014}, typeid(RadialTrapElement), false},
        {"scheduled",
         {10016, 10017, 10018, 10019, 10020, 10021},
         typeid(ScheduledTrapElement),
         false},
        {"spawner", {10025}, typeid(TrapSpawningTrapElement), false},
        {"line", {10026, 10058, 10059, 10060}, typeid(LineIntervalTrapElement), false},
        {"boss", {10028, 10049, 10050, 10051}, typeid(BossElement), false},
        {"trap door", {10039}, typeid(FourPanelTrapDoorElement), false},
        {"multi scheduled", {10061}, typeid(MultiScheduledTrapElement), false},
    };
    for (const Row& row : rows) {
        for (const uint32_t kind : row.kinds) {
            SCOPED_TRACE(std::string(row.name) + " " + std::to_string(kind));
            // The record's class is the importer's choice; its bytes only need the class's
            // layout, so a boss record (the longest, its later fields zero) serves as the
            // payload of every kind.
            BossElement record = WithBase<BossElement>(kind);
            // The header announces one trap and no group even for the group kinds, so the
            // destination vector has to follow from the record's kind and not from the header's
            // split.
            const Zavediduver::Buffer bytes = TrapsSection(1, 0, {&record});
            ImportedTraps imported;
            TrapElementImporter importer(imported.traps, imported.groups);
            Zavediduver::ByteReader in(bytes.data(), bytes.size());
            importer.ImportFromStream(in);
            // The importer must move on by the frame and not by what the class read: an interval
            // trap takes 42 of the 89 bytes, and the other 47 are skipped.
            EXPECT_TRUE(in.AtEnd());
            ASSERT_EQ(imported.groups.size(), row.group ? 1u : 0u);
            ASSERT_EQ(imported.traps.size(), row.group ? 0u : 1u);
            // Both branches are lvalues, so the result binds to the object itself as a
            // TrapElement. No copy is made, and the dynamic class is still there for the next
            // check.
            const TrapElement& read =
                row.group ? *imported.groups.front() : *imported.traps.front();
            // Compares the exact class; a dynamic_cast would also accept a subclass.
            EXPECT_EQ(testing::TypeOf(read), row.recordClass);
            EXPECT_EQ(read.mapElementID, kind);
            EXPECT_EQ(read.trapNumber, 40u);
        }
    }
}

TEST(TrapElementImporterTest, RefusesKindsWithoutARecordClass) {
    for (uint32_t kind : {10041u, 10031u, 10002u, 0u}) {
        SCOPED_TRACE(kind);
        const auto good = WithBase<IntervalTrapElement>(10003);
        // Has the valid bytes of an interval trap, so nothing but its kind can cause the refusal.
        const auto bad = WithBase<IntervalTrapElement>(kind);
        const Zavediduver::Buffer bytes = TrapsSection(2, 0, {&good, &bad});
        ImportedTraps imported;
        TrapElementImporter importer(imported.traps, imported.groups);
        Zavediduver::ByteReader in(bytes.data(), bytes.size());
        try {
            importer.ImportFromStream(in);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(),
                      "trap 1 (kind " + std::to_string(kind) + "): Not yet Implemented");
        }
        // Records read before the bad one stay in the vector: the import does not roll back, so a
        // caller that catches the error is left with a partial result.
        EXPECT_EQ(imported.traps.size(), 1u);
    }
}

TEST(TrapElementImporterTest, EmptyAndLyingSections) {
    ImportedTraps imported;
    TrapElementImporter importer(imported.traps, imported.groups);

    // No bytes at all count as an empty section; not even the header is required.
    Zavediduver::ByteReader atEnd(nullptr, 0);
    importer.ImportFromStream(atEnd);

    const Zavediduver::Buffer empty = TrapsSection(0, 0, {});
    Zavediduver::ByteReader emptyIn(empty.data(), empty.size());
    importer.ImportFromStream(emptyIn);
    EXPECT_TRUE(emptyIn.AtEnd());

    // Both counts are at their maximum and no record follows. The import must end in a read error,
    // not in an attempt to make room for that many records.
    const Zavediduver::Buffer huge = TrapsSection(0xFFFFFFFF, 0xFFFFFFFF, {});
    Zavediduver::ByteReader hugeIn(huge.data(), huge.size());
    EXPECT_THROW(importer.ImportFromStream(hugeIn), Zavediduver::ReadError);

    // A size prefix beyond the section, and a record longer than its frame.
    const auto trap = WithBase<IntervalTrapElement>(10003);
    Zavediduver::Buffer lying = TrapsSection(1, 0, {&trap});
    // Byte 8 is the first after the two 4-byte counts, the low byte of the record's size. It turns
    // 42 into 255, with 42 bytes left in the section.
    lying[8] = 0xFF;
    Zavediduver::ByteReader lyingIn(lying.data(), lying.size());
    EXPECT_THROW(importer.ImportFromStream(lyingIn), Zavediduver::ReadError);
    Zavediduver::Buffer shortFrame = TrapsSection(1, 0, {&trap});
    // The frame shrinks from 42 to 41 bytes while the section still holds the whole record and,
    // after the push, one byte more. The bytes are there, so the limit that stops the read has to
    // be the frame's.
    shortFrame[8] -= 1;
    shortFrame.push_back(0);
    Zavediduver::ByteReader shortIn(shortFrame.data(), shortFrame.size());
    EXPECT_THROW(importer.ImportFromStream(shortIn), Zavediduver::ReadError);
    // One importer served all the cases above, so this also shows that a record whose read fails
    // is not added to the vector.
    EXPECT_TRUE(imported.traps.empty());
}

} // namespace
} // namespace Zaro
