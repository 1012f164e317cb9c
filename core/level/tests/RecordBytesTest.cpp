// Every map record class against its exact bytes, written from the file format's layout
// tables field by field at their offsets. A round trip alone cannot catch two fields of one
// width swapped in both the reader and the writer; these rows do. The action records, the map
// header, dialog entries and z-orders have their golden rows next to their other tests.
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/BossElement.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionDataFactory.h"
#include "core/level/events/MapEventData.h"
#include "core/level/events/TriggerData.h"
#include "core/level/format/MapMetadata.h"
#include "core/level/format/MapProperties.h"
#include "core/level/format/TrapElementImporter.h"
#include "core/level/presentation/CameraRegions.h"
#include "core/level/tests/RecordRoundTrip.h"
#include "core/level/traps/GroupedNumberedElement.h"
#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Zavediduver::Buffer;
using Zavediduver::ByteReader;

// The bytes a record must have, spelled field by field. Each field names the offset the
// layout table gives it, so a row reads like that table, and a field that does not start
// where the previous one ended is an error in the row itself.
class Layout {
public:
    // The four number writers pass their argument's memory to Field, so the bytes appear in the
    // machine's own order, low byte first on a little-endian one.
    Layout& U8(uint32_t offset, uint8_t value) { return Field(offset, &value, 1); }
    Layout& U32(uint32_t offset, uint32_t value) { return Field(offset, &value, 4); }
    Layout& I32(uint32_t offset, int32_t value) { return Field(offset, &value, 4); }
    Layout& F32(uint32_t offset, float value) { return Field(offset, &value, 4); }
    // A point in its 4-byte form: x in the high half, y in the low half.
    Layout& Cell(uint32_t offset, int16_t x, int16_t y) {
        // The step through uint16_t keeps a negative y from spreading sign bits over x: (3, -1)
        // becomes 0x0003FFFF, where widening -1 directly would set all 32 bits.
        return U32(offset, static_cast<uint32_t>(static_cast<uint16_t>(x)) << 16 |
                               static_cast<uint16_t>(y));
    }
    // A point in its 24-byte image form: 8 unread bytes, i16 x, i16 y, the 4-byte form, the
    // kept word (written as 0) and 4 unread bytes.
    Layout& Image(uint32_t offset, int16_t x, int16_t y) {
        // Unread bytes have to be written too, because Field accepts no gaps. The point appears
        // twice, as two i16 values and in packed form, and the image ends at offset + 24.
        U32(offset, 0).U32(offset + 4, 0);
        Field(offset + 8, &x, 2).Field(offset + 10, &y, 2);
        return Cell(offset + 12, x, y).U32(offset + 16, 0).U32(offset + 20, 0);
    }

    // The head of every map element and trap record, with the values Element() sets.
    Layout& ElementHead(uint32_t kind) { return U32(0, kind).I32(4, -3).U8(8, 1); }
    // One byte sits between the 9-byte head and the cell, so a tile's own fields begin at 14, or
    // at 18 once it carries a number.
    Layout& TileHead(uint32_t kind) { return ElementHead(kind).U8(9, 9).Cell(10, 3, -1); }
    Layout& NumberedTileHead(uint32_t kind) { return TileHead(kind).U32(14, 0x11); }
    // A free element has no such extra byte: its position starts at 9, and its own fields at 13,
    // or at 17 with a number.
    Layout& FreeHead(uint32_t kind) { return ElementHead(kind).Cell(9, 100, 40); }
    Layout& NumberedFreeHead(uint32_t kind) { return FreeHead(kind).U32(13, 0x22); }
    // The trap part with the one covered cell that Trap() sets: C = 17, T = 30.
    Layout& TrapHead(uint32_t kind) {
        // The cell list has a variable length, so the fields from 17 on are at these offsets for
        // one covered cell only; a second cell would push them back by 4.
        return ElementHead(kind).U32(9, 1).Cell(13, 1, 2).U32(17, 40).U32(21, 7).U8(25, 2).Cell(
            26, 3, 4);
    }
    Layout& IntervalHead(uint32_t kind) {
        // Three floats after the 30 bytes of the trap part, so fields of the interval classes
        // start at 42.
        return TrapHead(kind).F32(30, 0.5f).F32(34, 1.25f).F32(38, 0.75f);
    }

    // The conversion is implicit so that a chain of calls can stand directly in a Row as its
    // expected bytes.
    operator Buffer() const { return m_bytes; }

private:
    Layout& Field(uint32_t offset, const void* value, unsigned int size) {
        // With 9 bytes written, a field given at 10 throws. That happens while the table is being
        // built, so one mistyped offset stops the test before any row runs.
        if (offset != m_bytes.size()) {
            throw std::logic_error("a field given at offset " + std::to_string(offset) +
                                   " follows " + std::to_string(m_bytes.size()) + " bytes");
        }
        m_bytes.AddToBuffer(value, size);
        return *this;
    }

    Buffer m_bytes;
};

// These values have to agree with ElementHead, as those of Tile, Free, Trap and Interval must with
// the Layout heads. The offset is negative to show that its sign survives.
template <typename Record> Record Element(uint32_t kind) {
    Record record;
    record.mapElementID = kind;
    record.zOrderOffset = -3;
    record.hidden = 1;
    return record;
}

template <typename Record> Record Tile(uint32_t kind) {
    Record record = Element<Record>(kind);
    record.reserved = 9;
    record.gridPosition = Point(3, -1);
    // Decided at compile time: one helper serves plain and numbered tiles, and a class without the
    // member skips the assignment instead of failing to compile. The value is the one
    // NumberedTileHead expects.
    if constexpr (requires { record.elementNumber; }) {
        record.elementNumber = 0x11;
    }
    return record;
}

template <typename Record> Record Free(uint32_t kind) {
    Record record = Element<Record>(kind);
    record.position = Point(100, 40);
    // The same choice for free elements, with 0x22 instead of 0x11 so that the two families cannot
    // be confused in a failing dump.
    if constexpr (requires { record.elementNumber; }) {
        record.elementNumber = 0x22;
    }
    return record;
}

template <typename Record> Record Trap(uint32_t kind) {
    Record record = Element<Record>(kind);
    record.coveredGrids = {Point(1, 2)};
    record.trapNumber = 40;
    record.groupNumber = 7;
    // A flag byte of 2 shows that the byte is kept as it is; a reader that reduced it to true or
    // false would write back 1.
    record.initiallyOn = 2;
    record.gridPosition = Point(3, 4);
    return record;
}

template <typename Record> Record Interval(uint32_t kind) {
    Record record = Trap<Record>(kind);
    // Three different values that binary floats hold exactly, so a mix-up among the durations
    // changes the bytes.
    record.startOffset = 0.5f;
    record.activeDuration = 1.25f;
    record.transitionDuration = 0.75f;
    return record;
}

// What a record writes, after checking that it claims that many bytes.
template <typename Record> Buffer Written(const Record& record) {
    Buffer bytes = testing::BytesOf(record);
    // An EXPECT, not an ASSERT: a wrong size is reported and the bytes are still returned for the
    // caller's comparison.
    EXPECT_EQ(record.GetReadSize(), bytes.size());
    return bytes;
}

// Some readers return a unique_ptr and others a record by value; the two overloads let ReadsBack
// treat both alike. For a unique_ptr both match, and this one wins as the more specialized. The
// reference is good just as long as the object passed in.
template <typename Record> const Record& Held(const std::unique_ptr<Record>& record) {
    return *record;
}
template <typename Record> const Record& Held(const Record& record) {
    return record;
}

// Reads a record with its class's own reader and writes it again.
template <typename Record, typename... Context>
std::function<Buffer(ByteReader&)> ReadsBack(Context... context) {
    // The context, such as an action factory, is taken by value and captured by copy, so the
    // stored function does not depend on the caller's variable. The temporary record lives until
    // Written has returned.
    return [=](ByteReader& in) { return Written(Held(Record::Deserialize(in, context...))); };
}

// Builds a list holding one action; rows that need a second one push it on afterwards.
template <typename Action, typename... Args> ActionList Actions(Args... args) {
    ActionList actions;
    actions.push_back(std::make_unique<Action>(args...));
    return actions;
}

// The write step is a function, not a finished buffer, so it runs inside the test loop, where the
// size check in Written reports under the row's name.
struct Row {
    const char* name;
    std::function<Buffer()> write;
    std::function<Buffer(ByteReader&)> readBack;
    Buffer bytes;
};

TEST(RecordBytes, EveryRecordClassWritesAndReadsItsLayout) {
    // Records that contain actions or triggers cannot be read without these: the factory is handed
    // to the reader, which has to choose a class for each stored id.
    const ActionDataFactory actions;
    const TriggerDataFactory triggers;
    const Row rows[] = {
        // Map elements.
        {"map element", [] { return Written(Element<MapElement>(20010)); },
         ReadsBack<MapElement>(), Layout().ElementHead(20010)},
        {"grid coverage: the cells in key order",
         [] {
             auto record = Element<GridCoverageElement>(10003);
             // The cells are set in the opposite order to the one expected in the bytes, so a
             // writer that kept the order of assignment would fail this row.
             record.coveredGrids = {Point(-3, 4), Point(1, 2)};
             return Written(record);
         },
         ReadsBack<GridCoverageElement>(),
         Layout().ElementHead(10003).U32(9, 2).Cell(13, 1, 2).Cell(17, -3, 4)},
        {"whole tile", [] { return Written(Tile<WholeTileMapElement>(10002)); },
         ReadsBack<WholeTileMapElement>(), Layout().TileHead(10002)},
        {"numbered tile", [] { return Written(Tile<TileNumberedMapElement>(20011)); },
         ReadsBack<TileNumberedMapElement>(), Layout().NumberedTileHead(20011)},
        {"conveyor",
         [] {
             auto record = Tile<ConveyorElement>(20022);
             // The one-byte direction leaves the speed at the odd offset 19; fields follow each
             // other without padding.
             record.direction = 3;
             record.speed = 42.5f;
             return Written(record);
         },
         ReadsBack<ConveyorElement>(), Layout().NumberedTileHead(20022).U8(18, 3).F32(19, 42.5f)},
        {"elevator pad",
         [] {
             auto record = Tile<ElevatorPadElement>(20021);
             record.landed = 1;
             // Values such as 7 and 5 show that these bytes come back unchanged rather than as 0
             // or 1, the reserved fields included.
             record.reservedFlag = 7;
             record.enabled = 5;
             record.reservedValue = 3.5f;
             return Written(record);
         },
         ReadsBack<ElevatorPadElement>(),
         Layout().NumberedTileHead(20021).U8(18, 1).U8(19, 7).U8(20, 5).F32(21, 3.5f)},
        {"musical note",
         [] {
             auto record = Tile<MusicalNoteElement>(10045);
             // The pitch is a single byte, which makes this record 19 bytes long.
             record.pitch = 24;
             return Written(record);
         },
         ReadsBack<MusicalNoteElement>(), Layout().NumberedTileHead(10045).U8(18, 24)},
        {"note controller: sequences, then the finish and the kept action batches",
         [] {
             auto record = Tile<MusicalNoteControllerElement>(10041);
             record.pitch = 12;
             record.noteInterval = 0.75f;
             // A nested list: the outer count of 2 at 23, then the first sequence with its own
             // count at 27, and the empty second one as a bare 0 at 39.
             record.sequences = {{5, 6}, {}};
             // The actions of this record are stored with no size in front: the count at 43 is
             // followed directly by the id 10 and its number 2. The reader can find the next
             // action only by knowing how long this one is.
             record.finishActions = Actions<NumberActionData>(10u, 2u);
             record.reservedActions = Actions<ActionData>(37u);
             return Written(record);
         },
         ReadsBack<MusicalNoteControllerElement>(actions),
         Layout()
             .NumberedTileHead(10041)
             .U8(18, 12)
             .F32(19, 0.75f)
             .U32(23, 2)
             .U32(27, 2)
             .U32(31, 5)
             .U32(35, 6)
             .U32(39, 0)
             .U32(43, 1)
             .U32(47, 10)
             .U32(51, 2)
             .U32(55, 1)
             .U32(59, 37)},
        {"free element", [] { return Written(Free<FreeMapElement>(40053)); },
         ReadsBack<FreeMapElement>(), Layout().FreeHead(40053)},
        {"numbered free element", [] { return Written(Free<FreeNumberedMapElement>(30203)); },
         ReadsBack<FreeNumberedMapElement>(), Layout().NumberedFreeHead(30203)},
        {"achievement plaque",
         [] {
             auto record = Free<AchievementPlaqueElement>(1000002);
             // The trigger cell is separate from the element's position and follows the number, at
             // 17.
             record.triggerGrid = Point(6, 7);
             return Written(record);
         },
         ReadsBack<AchievementPlaqueElement>(), Layout().NumberedFreeHead(1000002).Cell(17, 6, 7)},
        {"blocking prop: width, height, offset",
         [] {
             auto record = Free<BlockingPropElement>(30002);
             // With no element number in this class, the width starts at 13. Width and height
             // differ, so exchanging them would show.
             record.width = 32;
             record.height = 16;
             record.offset = Point(8, -4);
             return Written(record);
         },
         ReadsBack<BlockingPropElement>(),
         Layout().FreeHead(30002).U32(13, 32).U32(17, 16).Cell(21, 8, -4)},
        {"door",
         [] {
             auto record = Free<DoorElement>(20008);
             record.width = 48;
             record.height = 24;
             record.offset = Point(2, -2);
             // The flag comes after the box of width, height and offset, at 29, for a total of 30
             // bytes.
             record.closed = 1;
             return Written(record);
         },
         ReadsBack<DoorElement>(),
         Layout().NumberedFreeHead(20008).U32(17, 48).U32(21, 24).Cell(25, 2, -2).U8(29, 1)},
        {"automatic door",
         [] {
             auto record = Free<AutomaticDoorElement>(20025);
             record.width = 48;
             record.height = 24;
             record.offset = Point(2, -2);
             record.closed = 1;
             // The first 30 bytes have the door's layout; the counted cell list is appended, and
             // two cells bring the record to 30 + 4 + 8 = 42 bytes.
             record.triggerGrids = {Point(5, 5), Point(5, 6)};
             return Written(record);
         },
         ReadsBack<AutomaticDoorElement>(),
         Layout()
             .NumberedFreeHead(20025)
             .U32(17, 48)
             .U32(21, 24)
             .Cell(25, 2, -2)
             .U8(29, 1)
             .U32(30, 2)
             .Cell(34, 5, 5)
             .Cell(38, 5, 6)},
        {"circle pick-up: radius, offset",
         [] {
             auto record = Free<CircleNumberedElement>(30232);
             // The radius goes through a setter, whereas the other fields are assigned directly.
             // It is stored as a float, ahead of the offset.
             record.SetRadius(12.5f);
             record.offset = Point(-1, 3);
             return Written(record);
         },
         ReadsBack<CircleNumberedElement>(),
         Layout().NumberedFreeHead(30232).F32(17, 12.5f).Cell(21, -1, 3)},
        {"coin",
         [] {
             auto record = Free<CoinElement>(30178);
             record.SetRadius(12.5f);
             record.offset = Point(-1, 3);
             // Stored as four bytes after the circle part, at 25, which gives 29 bytes.
             record.value = 10;
             return Written(record);
         },
         ReadsBack<CoinElement>(),
         Layout().NumberedFreeHead(30178).F32(17, 12.5f).Cell(21, -1, 3).U32(25, 10)},
        {"lever: each action after its size",
         [] {
             auto record = Free<SwitchElement>(20006);
             record.on = 1;
             // The size in front of an action counts its id and arguments but not itself: 8 for
             // the id and one number, 12 for the id and two. The list of off actions starts with
             // its own count at 34.
             record.onActions = Actions<NumberActionData>(10u, 3u);
             record.offActions = Actions<TwoNumbersActionData>(17u, 4u, 1u);
             return Written(record);
         },
         ReadsBack<SwitchElement>(actions),
         Layout()
             .NumberedFreeHead(20006)
             .U8(17, 1)
             .U32(18, 1)
             .U32(22, 8)
             .U32(26, 10)
             .U32(30, 3)
             .U32(34, 1)
             .U32(38, 12)
             .U32(42, 17)
             .U32(46, 4)
             .U32(50, 1)},
        {"multi-lever",
         [] {
             auto record = Free<MultiSwitchElement>(20020);
             record.on = 1;
             // Id 0 is stored like any other. The off list is left empty and still writes its
             // count, the 0 at 34, without which the lever numbers would be read as actions.
             record.onActions = Actions<NumberActionData>(0u, 3u);
             record.leverNumbers = {5, 6};
             return Written(record);
         },
         ReadsBack<MultiSwitchElement>(actions),
         Layout()
             .NumberedFreeHead(20020)
             .U8(17, 1)
             .U32(18, 1)
             .U32(22, 8)
             .U32(26, 0)
             .U32(30, 3)
             .U32(34, 0)
             .U32(38, 2)
             .U32(42, 5)
             .U32(46, 6)},
        {"selective multi-lever",
         [] {
             auto record = Free<SelectiveMultiSwitchElement>(20007);
             // The flag and both action lists keep their initial values, so the bytes from 17 to
             // 25 are zero before the lever numbers begin at 26.
             record.leverNumbers = {5, 6};
             record.requiredOnNumbers = {6};
             return Written(record);
         },
         ReadsBack<SelectiveMultiSwitchElement>(actions),
         Layout()
             .NumberedFreeHead(20007)
             .U8(17, 0)
             .U32(18, 0)
             .U32(22, 0)
             .U32(26, 2)
             .U32(30, 5)
             .U32(34, 6)
             .U32(38, 1)
             .U32(42, 6)},
        {"scripted unit: loop, then the script batch",
         [] {
             auto record = Free<ScriptedSteerableElement>(40023);
             record.SetRadius(6.0f);
             record.offset = Point(0, 1);
             record.loop = 1;
             // The script is a plain batch with no sizes: id 36 with its float, then the bare id
             // 34, making 42 bytes in all.
             record.scriptActions = Actions<FloatActionData>(36u, 1.5f);
             record.scriptActions.push_back(std::make_unique<ActionData>(34));
             return Written(record);
         },
         ReadsBack<ScriptedSteerableElement>(actions),
         Layout()
             .NumberedFreeHead(40023)
             .F32(17, 6.0f)
             .Cell(21, 0, 1)
             .U8(25, 1)
             .U32(26, 2)
             .U32(30, 36)
             .F32(34, 1.5f)
             .U32(38, 34)},
        {"scripted unit with contact actions",
         [] {
             auto record = Free<ScriptedSteerableWithEffectElement>(40057);
             record.SetRadius(6.0f);
             record.offset = Point(0, 1);
             record.loop = 1;
             // The script is left empty, so its count of 0 at 26 comes directly before the count
             // of contact actions at 30.
             record.contactActions = Actions<NumberActionData>(4u, 9u);
             return Written(record);
         },
         ReadsBack<ScriptedSteerableWithEffectElement>(actions),
         Layout()
             .NumberedFreeHead(40057)
             .F32(17, 6.0f)
             .Cell(21, 0, 1)
             .U8(25, 1)
             .U32(26, 0)
             .U32(30, 1)
             .U32(34, 4)
             .U32(38, 9)},
        {"element group",
         [] {
             auto record = Element<GroupedNumberedElement>(20023);
             record.groupNumber = 0x33;
             record.sequenced = 1;
             record.sequenceInterval = 0.25f;
             // The repeated 4 and the falling order must both survive, so the members behave as a
             // list, not as a sorted set.
             record.memberNumbers = {4, 4, 2};
             return Written(record);
         },
         ReadsBack<GroupedNumberedElement>(),
         Layout()
             .ElementHead(20023)
             .U32(9, 0x33)
             .U8(13, 1)
             .F32(14, 0.25f)
             .U32(18, 3)
             .U32(22, 4)
             .U32(26, 4)
             .U32(30, 2)},
        {"ascendo mode",
         [] {
             auto record = Element<AscendoModeElement>(50002);
             record.elementNumber = 0x44;
             record.randomOrder = 1;
             // A 2 beside the 1 of the neighbouring byte makes an exchange of the two flags
             // visible.
             record.endless = 2;
             record.startDelay = 1.5f;
             record.levelDelay = 2.5f;
             record.resetPosition = Point(50, 60);
             record.goalGrids = {Point(0, 9)};
             record.levelNumbers = {11, 12};
             record.scheduleTrapNumbers = {13};
             // This list is signed, unlike the two before it; -1 must come back as -1. The four
             // lists have their counts at 27, 35, 47 and 55, each depending on the lengths before
             // it.
             record.levelElementNumbers = {-1, 5};
             return Written(record);
         },
         ReadsBack<AscendoModeElement>(),
         Layout()
             .ElementHead(50002)
             .U32(9, 0x44)
             .U8(13, 1)
             .U8(14, 2)
             .F32(15, 1.5f)
             .F32(19, 2.5f)
             .Cell(23, 50, 60)
             .U32(27, 1)
             .Cell(31, 0, 9)
             .U32(35, 2)
             .U32(39, 11)
             .U32(43, 12)
             .U32(47, 1)
             .U32(51, 13)
             .U32(55, 2)
             .I32(59, -1)
             .I32(63, 5)},
        {"race waypoint",
         [] {
             // A waypoint has no element head: number, count, then the points in the order given,
             // since (2, 1) is written ahead of (1, 1).
             RaceWaypoint record;
             record.checkpointNumber = 21;
             record.points = {Point(2, 1), Point(1, 1)};
             return Written(record);
         },
         ReadsBack<RaceWaypoint>(), Layout().U32(0, 21).U32(4, 2).Cell(8, 2, 1).Cell(12, 1, 1)},
        {"race mode",
         [] {
             auto record = Element<RaceModeElement>(50003);
             record.elementNumber = 0x55;
             record.reserved = 3;
             // Waypoints sit inside the race record as they are, without a size: this one takes 12
             // bytes, from 18 to 29, and the start cells follow at 30.
             record.waypoints.resize(1);
             record.waypoints[0].checkpointNumber = 21;
             record.waypoints[0].points = {Point(1, 1)};
             record.startGrids = {Point(0, 0)};
             record.finishGrids = {Point(9, 9)};
             // The ids 43 and 37 differ so that the start batch and the finish batch cannot change
             // places unnoticed.
             record.startActions = Actions<ActionData>(43u);
             record.finishActions = Actions<ActionData>(37u);
             return Written(record);
         },
         ReadsBack<RaceModeElement>(actions),
         Layout()
             .ElementHead(50003)
             .U32(9, 0x55)
             .U8(13, 3)
             .U32(14, 1)
             .U32(18, 21)
             .U32(22, 1)
             .Cell(26, 1, 1)
             .U32(30, 1)
             .Cell(34, 0, 0)
             .U32(38, 1)
             .Cell(42, 9, 9)
             .U32(46, 1)
             .U32(50, 43)
             .U32(54, 1)
             .U32(58, 37)},
        {"map elements header",
         [] {
             // The section's head is nothing but this count; the records that follow are not part
             // of it.
             MapElementsHeader record;
             record.elementCount = 3;
             return Written(record);
         },
         ReadsBack<MapElementsHeader>(), Layout().U32(0, 3)},

        // Traps.
        {"trap", [] { return Written(Trap<TrapElement>(10003)); }, ReadsBack<TrapElement>(),
         Layout().TrapHead(10003)},
        {"interval trap", [] { return Written(Interval<IntervalTrapElement>(10003)); },
         ReadsBack<IntervalTrapElement>(), Layout().IntervalHead(10003)},
        {"delayed trap",
         [] {
             auto record = Interval<DelayedTrapElement>(10006);
             // The hold time is added after the three interval floats, at 42, for 46 bytes.
             record.holdDuration = 2.5f;
             return Written(record);
         },
         ReadsBack<DelayedTrapElement>(), Layout().IntervalHead(10006).F32(42, 2.5f)},
        {"line trap",
         [] {
             auto record = Interval<LineIntervalTrapElement>(10026);
             // A whole number, unlike the durations before it: reading these four bytes as a float
             // would give a wrong length.
             record.length = 4;
             return Written(record);
         },
         ReadsBack<LineIntervalTrapElement>(), Layout().IntervalHead(10026).U32(42, 4)},
        {"vortex",
         [] {
             auto record = Interval<RadialTrapElement>(10014);
             // Radius and the two pulls are neighbouring floats of one width, so the row gives
             // them three different values.
             record.radius = 40.0f;
             record.centerPull = 3.0f;
             record.edgePull = 1.0f;
             return Written(record);
         },
         ReadsBack<RadialTrapElement>(),
         Layout().IntervalHead(10014).F32(42, 40.0f).F32(46, 3.0f).F32(50, 1.0f)},
        {"rat trap",
         [] {
             auto record = Interval<RatTrapElement>(10009);
             // Values like 0.1f are not exact in binary, but nothing is computed with them: both
             // sides store the same float, so the bytes still match.
             record.preActiveDuration = 0.1f;
             record.recoverDuration = 0.2f;
             record.afterActiveDuration = 0.3f;
             record.holdDuration = 0.4f;
             record.speedFraction = 0.6f;
             return Written(record);
         },
         ReadsBack<RatTrapElement>(),
         Layout()
             .IntervalHead(10009)
             .F32(42, 0.1f)
             .F32(46, 0.2f)
             .F32(50, 0.3f)
             .F32(54, 0.4f)
             .F32(58, 0.6f)},
        {"four-panel trap door",
         [] {
             auto record = Interval<FourPanelTrapDoorElement>(10039);
             // One byte after the interval part ends the record at 43 bytes.
             record.variant = 5;
             return Written(record);
         },
         ReadsBack<FourPanelTrapDoorElement>(), Layout().IntervalHead(10039).U8(42, 5)},
        {"trap spawner",
         [] {
             auto record = Interval<TrapSpawningTrapElement>(10025);
             // Three one-byte flags precede the two counts, which therefore start at the odd
             // offset 45. The flags are 1, 2 and 3 so that their order can be told.
             record.spawnTrapDoors = 1;
             record.spawnVortices = 2;
             record.spawnSpikes = 3;
             record.minTraps = 4;
             record.maxTraps = 9;
             return Written(record);
         },
         ReadsBack<TrapSpawningTrapElement>(),
         Layout().IntervalHead(10025).U8(42, 1).U8(43, 2).U8(44, 3).U32(45, 4).U32(49, 9)},
        {"trap group",
         [] {
             auto record = Trap<GroupedTrapElement>(10012);
             record.sequenced = 1;
             record.sequenceInterval = 0.25f;
             // The members come last in this class, after the flag and the interval; their count
             // is at 35.
             record.memberNumbers = {8, 9};
             return Written(record);
         },
         ReadsBack<GroupedTrapElement>(),
         Layout().TrapHead(10012).U8(30, 1).F32(31, 0.25f).U32(35, 2).U32(39, 8).U32(43, 9)},
        {"sequential trap group",
         [] {
             auto record = Trap<SequentialGroupedIntervalTrapElement>(10013);
             record.sequenced = 1;
             record.sequenceInterval = 0.25f;
             record.memberNumbers = {8, 9};
             // Written after the member list, so its place depends on the number of members: 39 +
             // 2 * 4 = 47 here.
             record.startOffset = 1.75f;
             return Written(record);
         },
         ReadsBack<SequentialGroupedIntervalTrapElement>(),
         Layout()
             .TrapHead(10013)
             .U8(30, 1)
             .F32(31, 0.25f)
             .U32(35, 2)
             .U32(39, 8)
             .U32(43, 9)
             .F32(47, 1.75f)},
        {"schedule entry",
         [] {
             // An entry is 9 bytes, 4 + 1 + 4, with no padding, which puts its second float at 5.
             ScheduledTrapEntry record;
             record.time = 2.0f;
             record.state = 3;
             record.duration = 0.5f;
             return Written(record);
         },
         ReadsBack<ScheduledTrapEntry>(), Layout().F32(0, 2.0f).U8(4, 3).F32(5, 0.5f)},
        {"scheduled trap",
         [] {
             auto record = Trap<ScheduledTrapElement>(10016);
             record.loop = 1;
             record.startOffset = 0.5f;
             record.transitionDuration = 0.25f;
             // Two entries show the stride: the first starts at 43 and the second at 52, 9 bytes
             // later.
             record.entries.resize(2);
             record.entries[0].time = 1.0f;
             record.entries[0].state = 2;
             record.entries[0].duration = 0.125f;
             record.entries[1].time = 3.0f;
             record.entries[1].state = 1;
             record.entries[1].duration = 0.375f;
             return Written(record);
         },
         ReadsBack<ScheduledTrapElement>(),
         Layout()
             .TrapHead(10016)
             .U8(30, 1)
             .F32(31, 0.5f)
             .F32(35, 0.25f)
             .U32(39, 2)
             .F32(43, 1.0f)
             .U8(47, 2)
             .F32(48, 0.125f)
             .F32(52, 3.0f)
             .U8(56, 1)
             .F32(57, 0.375f)},
        {"multi-scheduled trap",
         [] {
             auto record = Trap<MultiScheduledTrapElement>(10061);
             record.loop = 1;
             record.startOffset = 0.5f;
             record.transitionDuration = 0.25f;
             // Here every schedule has its own count. The first holds one entry, from 47 to 55,
             // and the second stays empty and is written as the 0 at 56.
             record.schedules.resize(2);
             record.schedules[0].resize(1);
             record.schedules[0][0].time = 1.0f;
             record.schedules[0][0].state = 2;
             record.schedules[0][0].duration = 0.125f;
             return Written(record);
         },
         ReadsBack<MultiScheduledTrapElement>(),
         Layout()
             .TrapHead(10061)
             .U8(30, 1)
             .F32(31, 0.5f)
             .F32(35, 0.25f)
             .U32(39, 2)
             .U32(43, 1)
             .F32(47, 1.0f)
             .U8(51, 2)
             .F32(52, 0.125f)
             .U32(56, 0)},
        {"boss",
         [] {
             auto record = Trap<BossElement>(10028);
             // The bytes, the six durations and the six trap numbers each run through different
             // values, so two neighbours of one width cannot trade places without changing the
             // bytes. Maximum health comes before health, at 31 and 32.
             record.scenario = 4;
             record.maxHealth = 9;
             record.health = 6;
             record.idleDuration = 1.0f;
             record.spawnerDuration = 2.0f;
             record.minSpawnDuration = 3.0f;
             record.largeSpawnerDuration = 4.0f;
             record.cannonDuration = 5.0f;
             record.armsDuration = 6.0f;
             record.bombTrapNumber = 11;
             record.smallSpawnerNumber = 12;
             record.largeSpawnerNumber = 13;
             record.cannonGroupNumber = 14;
             record.arm0Number = 15;
             record.arm1Number = 16;
             record.hitGrid0 = Point(5, 6);
             record.hitGrid1 = Point(7, 8);
             return Written(record);
         },
         ReadsBack<BossElement>(),
         Layout()
             .TrapHead(10028)
             .U8(30, 4)
             .U8(31, 9)
             .U8(32, 6)
             .F32(33, 1.0f)
             .F32(37, 2.0f)
             .F32(41, 3.0f)
             .F32(45, 4.0f)
             .F32(49, 5.0f)
             .F32(53, 6.0f)
             .U32(57, 11)
             .U32(61, 12)
             .U32(65, 13)
             .U32(69, 14)
             .U32(73, 15)
             .U32(77, 16)
             .Cell(81, 5, 6)
             .Cell(85, 7, 8)},
        {"traps header",
         [] {
             TrapElementMapHeader record;
             // The same two words that the section test reads at the start of the traps section,
             // traps before groups.
             record.trapCount = 2;
             record.groupCount = 1;
             return Written(record);
         },
         ReadsBack<TrapElementMapHeader>(), Layout().U32(0, 2).U32(4, 1)},

        // Triggers and map events.
        {"start trigger",
         [] {
             // Id and count make up the 8 bytes with which the other triggers begin as well; their
             // own fields start at 8.
             TriggerData record;
             record.triggerID = 1;
             record.triggerCount = 3;
             return Written(record);
         },
         ReadsBack<TriggerData>(), Layout().U32(0, 1).U32(4, 3)},
        {"number trigger",
         [] {
             NumberTriggerData record;
             record.triggerID = 9;
             record.triggerCount = 3;
             record.number = 0x66;
             return Written(record);
         },
         ReadsBack<NumberTriggerData>(), Layout().U32(0, 9).U32(4, 3).U32(8, 0x66)},
        {"position trigger",
         [] {
             PositionTriggerData record;
             record.triggerID = 5;
             record.triggerCount = 3;
             record.gridPosition = Point(4, -2);
             return Written(record);
         },
         ReadsBack<PositionTriggerData>(), Layout().U32(0, 5).U32(4, 3).Cell(8, 4, -2)},
        {"timer trigger",
         [] {
             TimerTriggerData record;
             record.triggerID = 19;
             record.triggerCount = 3;
             record.delay = 2.5f;
             return Written(record);
         },
         ReadsBack<TimerTriggerData>(), Layout().U32(0, 19).U32(4, 3).F32(8, 2.5f)},
        {"area trigger: cells in file order",
         [] {
             AreaTriggerData record;
             record.triggerID = 20;
             record.triggerCount = 3;
             // These cells keep the order they were given, unlike the covered cells of the grid
             // coverage record.
             record.grids = {Point(2, 1), Point(1, 1)};
             return Written(record);
         },
         ReadsBack<AreaTriggerData>(),
         Layout().U32(0, 20).U32(4, 3).U32(8, 2).Cell(12, 2, 1).Cell(16, 1, 1)},
        {"multi-arrival position trigger",
         [] {
             MultiArrivalPositionTrigger record;
             record.triggerID = 21;
             record.triggerCount = 3;
             // All 32 bits set: the count has to pass through unchanged even at the largest
             // unsigned value.
             record.requiredCount = 0xFFFFFFFF;
             record.gridPosition = Point(3, 5);
             return Written(record);
         },
         ReadsBack<MultiArrivalPositionTrigger>(),
         Layout().U32(0, 21).U32(4, 3).U32(8, 0xFFFFFFFF).Cell(12, 3, 5)},
        {"multi-arrival area trigger",
         [] {
             MultiArrivalAreaTrigger record;
             record.triggerID = 22;
             record.triggerCount = 3;
             record.requiredCount = 2;
             // Cells of this class use the 24-byte image form, not the 4-byte one of the plain
             // area trigger, so one cell brings the record to 16 + 24 = 40 bytes.
             record.grids = {Point(1, 2)};
             return Written(record);
         },
         ReadsBack<MultiArrivalAreaTrigger>(),
         Layout().U32(0, 22).U32(4, 3).U32(8, 2).U32(12, 1).Image(16, 1, 2)},
        {"map event: framed trigger, framed actions, number, enabled",
         [] {
             MapEventData record;
             auto trigger = std::make_unique<PositionTriggerData>();
             trigger->triggerID = 5;
             trigger->triggerCount = 1;
             trigger->gridPosition = Point(2, 3);
             // The event owns its trigger. The trigger is written behind its size of 12, and the
             // two actions behind sizes of 8 and 4, which puts the event number at 40 and the flag
             // at 44.
             record.trigger = std::move(trigger);
             record.actions = Actions<NumberActionData>(10u, 2u);
             record.actions.push_back(std::make_unique<ActionData>(37));
             record.eventNumber = 0x77;
             record.enabled = 0;
             return Written(record);
         },
         ReadsBack<MapEventData>(triggers, actions),
         Layout()
             .U32(0, 12)
             .U32(4, 5)
             .U32(8, 1)
             .Cell(12, 2, 3)
             .U32(16, 2)
             .U32(20, 8)
             .U32(24, 10)
             .U32(28, 2)
             .U32(32, 4)
             .U32(36, 37)
             .U32(40, 0x77)
             .U8(44, 0)},

        // Grid, camera and catalogue records.
        {"map properties: width, height, tile size",
         [] { return Written(MapProperties(96, 64, 32)); }, ReadsBack<MapProperties>(),
         Layout().U32(0, 96).U32(4, 64).U32(8, 32)},
        {"transition region: target, then width, height, corner",
         [] { return Written(TransitionRegion(2, GeometryLib::Rect(40, 30, Point(10, 50)))); },
         ReadsBack<TransitionRegion>(), Layout().U32(0, 2).U32(4, 40).U32(8, 30).Cell(12, 10, 50)},
        {"map metadata: hash, then the two values",
         [] { return Written(MapMetadata(1338, 117, 128)); }, ReadsBack<MapMetadata>(),
         Layout().U32(0, 1338).U32(4, 117).U32(8, 128)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.write(), row.bytes);
        // Reading starts from the hand-written bytes rather than the writer's output, so a reader
        // and a writer that share one mistake cannot cover for each other.
        ByteReader in(row.bytes.data(), row.bytes.size());
        EXPECT_EQ(row.readBack(in), row.bytes);
        // Equal bytes alone would not show a reader that stopped early or skipped a tail, so the
        // position is checked as well.
        EXPECT_TRUE(in.AtEnd()) << in.Remaining() << " bytes left unread";
        // Every field is needed: a record cut anywhere short is refused, not padded.
        for (std::size_t length = 0; length < row.bytes.size(); ++length) {
            // Starts with the empty input. For the 45-byte map event this makes 45 cuts, of 0 to
            // 44 bytes, some inside a number and some between two fields, and all must end in a
            // ReadError.
            ByteReader prefix(row.bytes.data(), length);
            EXPECT_THROW(row.readBack(prefix), Zavediduver::ReadError) << length << " bytes";
        }
    }
}

} // namespace
} // namespace Zaro
