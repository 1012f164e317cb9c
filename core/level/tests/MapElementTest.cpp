/*
 * Checks the byte layout of the record classes directly, with no factory in between: each class
 * writes itself and is read back by its own Deserialize. A table covers the sizes and round trips
 * of many classes. The tests after it pin what a round trip cannot show, such as byte order, the
 * raw bits of a radius, repeated cells and input that ends too early.
 */
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/CombinedElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/RaceWaypoint.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/tests/RecordRoundTrip.h"
#include "core/level/traps/GroupedNumberedElement.h"

#include <functional>
#include <gtest/gtest.h>

namespace Zaro {
namespace {

using testing::BytesOf;
using testing::ExpectRoundTrip;

// The z-order and the hidden flag get values other than zero, so a class that forgets to write or
// read its base part shows up in the round trip.
template <typename Record> std::unique_ptr<Record> Element(uint32_t kind) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    record->zOrderOffset = -2;
    record->hidden = 1;
    return record;
}

// Gives the Deserialize functions one common signature, so they fit Row::read whatever class they
// return.
template <typename Record> std::unique_ptr<MapElement> ReadAs(Zavediduver::ByteReader& in) {
    return Record::Deserialize(in);
}

struct Row {
    const char* name;
    std::function<std::unique_ptr<MapElement>()> make;
    std::function<std::unique_ptr<MapElement>(Zavediduver::ByteReader&)> read;
    // Written out as a number and not computed from the class. A field added to both writer and
    // reader would still round-trip, but it would no longer match old files, and this value
    // catches that.
    uint32_t readSize;
};

TEST(MapElementTest, RecordClassesRoundTripAtTheirSizes) {
    const Row rows[] = {
        {"base", [] { return Element<MapElement>(1); }, ReadAs<MapElement>, 9},
        {"covering",
         [] {
             auto record = Element<GridCoverageElement>(1);
             // 9 bytes of base, a 4-byte count and two cells of 4 bytes make 21. The negative
             // coordinate checks that cells are read as signed.
             record->coveredGrids = {{1, 2}, {-3, 4}};
             return record;
         },
         ReadAs<GridCoverageElement>, 21},
        {"tile",
         [] {
             auto record = Element<WholeTileMapElement>(10001);
             // Reserved fields are given values too, because they have to come back as they were
             // read and not as zero.
             record->reserved = 9;
             record->gridPosition = {3, -1};
             return record;
         },
         ReadAs<WholeTileMapElement>, 14},
        {"numbered tile", [] { return Element<TileNumberedMapElement>(10032); },
         ReadAs<TileNumberedMapElement>, 18},
        {"conveyor",
         [] {
             auto record = Element<ConveyorElement>(20022);
             record->direction = 3;
             record->speed = 42.5f;
             return record;
         },
         ReadAs<ConveyorElement>, 23},
        {"elevator pad",
         [] {
             auto record = Element<ElevatorPadElement>(20021);
             record->landed = 1;
             record->reservedFlag = 7;
             record->enabled = 1;
             record->reservedValue = 3.5f;
             return record;
         },
         ReadAs<ElevatorPadElement>, 25},
        {"note", [] { return Element<MusicalNoteElement>(10045); }, ReadAs<MusicalNoteElement>, 19},
        {"free", [] { return Element<FreeMapElement>(40053); }, ReadAs<FreeMapElement>, 13},
        {"free numbered", [] { return Element<FreeNumberedMapElement>(30203); },
         ReadAs<FreeNumberedMapElement>, 17},
        {"plaque", [] { return Element<AchievementPlaqueElement>(1000010); },
         ReadAs<AchievementPlaqueElement>, 21},
        {"blocking prop",
         [] {
             auto record = Element<BlockingPropElement>(30002);
             record->width = 32;
             record->height = 16;
             record->offset = {8, -4};
             return record;
         },
         ReadAs<BlockingPropElement>, 25},
        {"circle pick-up",
         [] {
             auto record = Element<CircleNumberedElement>(30232);
             record->SetRadius(12.5f);
             return record;
         },
         ReadAs<CircleNumberedElement>, 25},
        {"door",
         [] {
             auto record = Element<DoorElement>(20008);
             record->closed = 1;
             return record;
         },
         ReadAs<DoorElement>, 30},
        {"automatic door",
         [] {
             auto record = Element<AutomaticDoorElement>(20025);
             // The 30 bytes of a plain door, a 4-byte count and three cells of 4 bytes make 46.
             record->triggerGrids = {{5, 5}, {5, 6}, {6, 5}};
             return record;
         },
         ReadAs<AutomaticDoorElement>, 46},
        {"coin",
         [] {
             auto record = Element<CoinElement>(30178);
             record->value = 10;
             return record;
         },
         ReadAs<CoinElement>, 29},
        {"element group",
         [] {
             auto record = Element<GroupedNumberedElement>(20023);
             record->memberNumbers = {4, 4, 2};
             return record;
         },
         ReadAs<GroupedNumberedElement>, 34},
        {"ascendo",
         [] {
             auto record = Element<AscendoModeElement>(50002);
             // The lists hold 1 goal cell, 2 level numbers, 1 trap number and 2 element numbers,
             // six entries of 4 bytes on top of the fixed 43, so 67 in all.
             record->goalGrids = {{0, 9}};
             record->levelNumbers = {1, 2};
             record->scheduleTrapNumbers = {3};
             record->levelElementNumbers = {-1, 5};
             return record;
         },
         ReadAs<AscendoModeElement>, 43 + 4 * 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<MapElement> record = row.make();
        EXPECT_EQ(record->GetReadSize(), row.readSize);
        ExpectRoundTrip(*record, row.read);
    }
}

// Spells the bytes out, because a round trip still passes when writer and reader swap the same two
// fields. Values are stored low byte first: 30002 is 0x7532 and is written as 0x32, 0x75.
TEST(MapElementTest, BaseAndRectangleBytes) {
    BlockingPropElement prop;
    prop.mapElementID = 30002;
    prop.zOrderOffset = -1;
    prop.hidden = 1;
    prop.position = {100, 40};
    prop.width = 32;
    prop.height = 16;
    prop.offset = {8, -4};
    const Zavediduver::Buffer expected{
        0x32, 0x75, 0,   0, 0xFF, 0xFF, 0xFF, 0xFF, 1, // id 30002, z -1, hidden
        40,   0,    100, 0,                            // position: y low, x high
        32,   0,    0,   0, 16,   0,    0,    0,       // width, height
        0xFC, 0xFF, 8,   0,                            // offset (8, -4)
    };
    EXPECT_EQ(BytesOf(prop), expected);
    // Written through its shape base, the record is still whole.
    const RectSubElement& shape = prop;
    EXPECT_EQ(BytesOf(shape), expected);
    EXPECT_EQ(shape.GetReadSize(), expected.size());
}

TEST(MapElementTest, CircleRadiusKeepsItsRawBytes) {
    CircleNumberedElement pickup;
    // The field holds the bits of a float as an integer. Here the exponent stands for 8 and the
    // fraction for 1.5625, and 8 * 1.5625 = 12.5.
    pickup.radius = 0x41480000; // 12.5f
    EXPECT_EQ(pickup.GetRadius(), 12.5f);
    pickup.radius = 0x7FC00001; // a NaN with a payload survives a round trip
    const Zavediduver::Buffer bytes = BytesOf(pickup);
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    // Compares the bits and not GetRadius(), since a NaN is unequal even to itself.
    EXPECT_EQ(CircleNumberedElement::Deserialize(in)->radius, 0x7FC00001u);
}

TEST(MapElementTest, RepeatedTriggerCellIsConsumedAndKeptOnce) {
    AutomaticDoorElement door;
    door.mapElementID = 20025;
    Zavediduver::BinaryStream stream;
    // The copy to DoorElement cuts off the trigger list, so just the door part is written. The
    // list is then added by hand, because a set could not hold the repeated cell.
    DoorElement(door).Serialize(stream);
    stream.WriteValue(uint32_t{3});
    for (const GeometryLib::Point& cell :
         {GeometryLib::Point(1, 1), GeometryLib::Point(2, 1), GeometryLib::Point(1, 1)}) {
        cell.Serialize(stream);
    }
    const Zavediduver::Buffer& bytes = stream.GetBuffer();
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    const auto read = AutomaticDoorElement::Deserialize(in);
    // The count says 3 and three cells must be consumed, although two are kept. Stopping early
    // would leave 4 bytes in front of whatever follows.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(read->triggerGrids, (PointSet{{1, 1}, {2, 1}}));
}

TEST(MapElementTest, WaypointsKeepTheirCellsInOrder) {
    RaceWaypoint waypoint;
    waypoint.checkpointNumber = 4;
    // Unsorted and with a repeat, so a set in place of the list would fail. The size is 4 for the
    // number, 4 for the count and 3 * 4 for the cells.
    waypoint.points = {{3, 3}, {1, 1}, {3, 3}};
    EXPECT_EQ(waypoint.GetReadSize(), 8u + 12);
    const Zavediduver::Buffer bytes = BytesOf(waypoint);
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    const RaceWaypoint read = RaceWaypoint::Deserialize(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(read, waypoint);
    RaceWaypoint other = read;
    // Makes the two differ in their cells alone, so a comparison that looked only at the
    // checkpoint number would fail.
    other.points.pop_back();
    EXPECT_FALSE(other == waypoint);
}

TEST(MapElementTest, ShortRecordsAreRefused) {
    auto ascendo = Element<AscendoModeElement>(50002);
    ascendo->levelNumbers = {1, 2, 3};
    const Zavediduver::Buffer bytes = BytesOf(*ascendo);
    // The full record has 43 + 3 * 4 = 55 bytes. The cuts leave nothing, just the 9-byte base, a
    // part of the fixed fields, and everything but the last byte.
    for (std::size_t size : {std::size_t{0}, std::size_t{9}, std::size_t{30}, bytes.size() - 1}) {
        SCOPED_TRACE(size);
        Zavediduver::ByteReader in(bytes.data(), size);
        EXPECT_THROW(AscendoModeElement::Deserialize(in), Zavediduver::ReadError);
    }
}

} // namespace
} // namespace Zaro
