/*
 * Checks the text that `MapPrinter` writes for a map: its wording of records, its drawing of the
 * grid and its escaping of texts. Maps are put together with `MapBuilder`, turned into bytes and
 * imported again before printing, so a record must also survive the file format to be printed. The
 * helpers build events whose actions and triggers are owned by the event, and the table test looks
 * for one expected fragment in each printed map.
 */
#include "tools/MapPrinter.h"

#include "content/floors/ElementRecord.h"
#include "content/floors/FloorRecords.h"
#include "content/floors/MapBuilder.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/events/MapEventData.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "testsupport/level/MapLoading.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace Zaro {
namespace {

// The name, the dialogue and the z-order text carry escape, bell, tab, newline and delete bytes.
// Each must come out as a visible \x code, and a quote or backslash inside a quoted text gets a
// backslash, so the text cannot seem to end early.
TEST(MapPrinter, TextsFromTheFileCannotReachTheTerminalAsControlBytes) {
    MapBuilder builder;
    builder.SetName("a\x1b[2Jb\"c\\")
        .AddDialog(DialogEntry("line\nnext\x7f", "\x1b]0;x\x07", 1, GeometryLib::Point()))
        .AddZOrder(ZOrder(0, "\t", 0, 0));
    MapComponents map;
    ImportMap(builder.BuildBytes(), map);
    std::ostringstream out;
    MapPrinter(out).Print(map);
    const std::string text = out.str();
    EXPECT_NE(text.find("name: \"a\\x1b[2Jb\\\"c\\\\\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 at (0, 0), \\x1b]0;x\\x07: \"line\\x0anext\\x7f\"\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"\\x09\" value 0"), std::string::npos) << text;
    // Newline is the one control byte allowed, as it ends the printer's own lines. Without the
    // cast, bytes from 0x80 up would be negative where char is signed and fail the range check.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte != 0x7F)) << int{byte};
    }
}

// A map event of the trigger, firing `count` times, with the actions.
std::unique_ptr<MapEventData> Event(std::unique_ptr<TriggerData> trigger, uint32_t count,
                                    ActionList actions) {
    auto event = std::make_unique<MapEventData>();
    // Has to be set before the trigger is moved into the event, which leaves the pointer null.
    trigger->triggerCount = count;
    event->trigger = std::move(trigger);
    event->actions = std::move(actions);
    event->eventNumber = 7;
    return event;
}

// The kind number and the C++ type are given separately and nothing here checks that they match,
// so the caller must pair them.
template <typename Trigger> std::unique_ptr<Trigger> TriggerOf(uint32_t kind) {
    auto trigger = std::make_unique<Trigger>();
    trigger->triggerID = kind;
    return trigger;
}

// Takes the actions by value and moves them in one by one, left to right, because a list of unique
// pointers cannot be filled from an initializer list.
template <typename... Actions> ActionList ListOf(Actions... actions) {
    ActionList list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

std::string Printed(const MapBuilder& builder) {
    MapComponents map;
    ImportMap(builder.BuildBytes(), map);
    std::ostringstream out;
    MapPrinter(out).Print(map);
    return out.str();
}

// Each row adds its records to a fresh map of 4 x 4 cells. Grid rows are printed from the top
// down, with row 0 last.
TEST(MapPrinter, RecordsAreSaidInWordsAndDrawnOnTheGrid) {
    struct Row {
        const char* name;
        std::function<void(MapBuilder&)> add;
        // Searched for as a substring; the leading spaces and the final newline keep a grid row
        // from matching just part of a longer line.
        const char* line;
    };
    const Row rows[] = {
        {"a timed event that exits the level",
         [](MapBuilder& map) {
             // The count 0xFFFFFFFF reads as "any number of times". The timer action wraps the
             // door action, so "after 1.5 s" comes before "open door 2".
             auto timer = TriggerOf<TimerTriggerData>(19);
             timer->delay = 2.5f;
             map.AddMapEvent(Event(std::move(timer), 0xFFFFFFFF,
                                   ListOf(std::make_unique<TimerActionData>(
                                              16, 1.5f, std::make_unique<NumberActionData>(10, 2)),
                                          std::make_unique<ActionData>(37))));
         },
         "       when 2.5 s have passed since the start, any number of times: after 1.5 s: open "
         "door 2, exit the level\n"},
        {"an area event that exits the level, drawn where it fires",
         [](MapBuilder& map) {
             // The exit is nested in a timer action, so the printer must look inside it to mark
             // cells (1, 1) and (2, 1) with X.
             auto area = TriggerOf<AreaTriggerData>(20);
             area->grids = {Cell(1, 1), Cell(2, 1)};
             map.AddMapEvent(
                 Event(std::move(area), 3,
                       ListOf(std::make_unique<NumbersActionData>(31, std::vector<uint32_t>{4, 5}),
                              std::make_unique<TimerActionData>(
                                  16, 1.0f, std::make_unique<ActionData>(37)))));
         },
         "  1 .XX.\n"},
        {"an event for every player at once",
         [](MapBuilder& map) {
             auto arrival = TriggerOf<MultiArrivalPositionTrigger>(21);
             // The largest count stands for all players and is not printed as a number.
             arrival->requiredCount = 0xFFFFFFFF;
             arrival->gridPosition = Cell(2, 2);
             map.AddMapEvent(Event(std::move(arrival), 1,
                                   ListOf(std::make_unique<TwoNumbersActionData>(17, 3, 1))));
         },
         "       when all players are on cell (2, 2) at once, once: turn on lever 1 of the lever "
         "set 3\n"},
        {"an event of a unit killed by a trap",
         [](MapBuilder& map) {
             auto killed = TriggerOf<NumberTriggerData>(17);
             killed->number = 9;
             map.AddMapEvent(Event(
                 std::move(killed), 2,
                 ListOf(std::make_unique<MoveSteerableData>(2, 0, GeometryLib::Point(32, 48)))));
         },
         "       when a unit is killed by trap 9, 2 times: put player unit 0 at (32, 48) and "
         "stop it\n"},
        {"an automatic door",
         [](MapBuilder& map) {
             // With cells of 16, the door starts in cell 16 / 16 = 1 both ways. It ends before x =
             // 32 and y = 48, so it covers column 1 and rows 1 to 2.
             auto door = Element<AutomaticDoorElement>(20025);
             door->position = GeometryLib::Point(16, 16);
             door->width = 16;
             door->height = 32;
             door->closed = 1;
             door->triggerGrids = {Cell(0, 1)};
             map.AddMapElement(AsElement(std::move(door)));
         },
         "       automatic door, 16 x 32 pixels over cells (1, 1) to (1, 2), starts closed, "
         "opens for a unit on the cells (0, 1)\n"},
        {"a door far larger than its map, drawn as far as the grid goes",
         [](MapBuilder& map) {
             // In 32-bit arithmetic 16 + 0xFFFFFFFF wraps round to 15, left of where the door
             // starts. The drawing must still fill columns and rows 1 to 3 and stop at the grid's
             // edge.
             auto door = Element<DoorElement>(20009);
             door->position = GeometryLib::Point(16, 16);
             door->width = 0xFFFFFFFF;
             door->height = 0xFFFFFFFF;
             map.AddMapElement(AsElement(std::move(door)));
         },
         "  3 .EEE\n  2 .EEE\n  1 .EEE\n  0 S...\n"},
        {"a beam, drawn down its column whatever its record's cells",
         [](MapBuilder& map) {
             // The record claims cell (1, 0), but the drawing follows position and length: from
             // (3, 3) down three cells to (3, 1), with (1, 0) left empty.
             auto beam = Element<LineIntervalTrapElement>(10026);
             beam->gridPosition = Cell(3, 3);
             beam->coveredGrids = {Cell(1, 0)};
             beam->length = 3;
             map.AddTrap(std::move(beam));
         },
         "  3 ...T\n  2 ...T\n  1 ...T\n  0 S...\n"},
        {"a scheduled trap's timeline",
         [](MapBuilder& map) {
             // The entry's time is counted without the start offset: the first one is at 0 s
             // although the offset is 1 s.
             auto trap = Element<ScheduledTrapElement>(10016);
             trap->loop = 1;
             trap->startOffset = 1.0f;
             trap->transitionDuration = 0.2f;
             ScheduledTrapEntry entry;
             entry.state = 1;
             entry.duration = 2.0f;
             trap->entries = {entry};
             map.AddTrap(std::move(trap));
         },
         "       looped, start offset 1 s, transition 0.2 s; at 0 s state 1 for 2 s\n"},
        {"the spawn over an exit pad",
         [](MapBuilder& map) {
             // The spawn at (40, 8) lies in cell (2, 0), as 40 / 16 rounds down to 2. Both pads
             // would draw an X, but S wins on the shared cell.
             map.SetSpawnPoint(GeometryLib::Point(40, 8));
             auto pad = Element<ElevatorPadElement>(20021);
             pad->gridPosition = Cell(1, 0);
             map.AddMapElement(std::move(pad));
             auto other = Element<ElevatorPadElement>(20021);
             other->gridPosition = Cell(2, 0);
             map.AddMapElement(std::move(other));
         },
         "  0 .XS.\n"},
    };
    for (const Row& row : rows) {
        MapBuilder builder;
        builder.SetGrid(MapProperties(64, 64, 16));
        row.add(builder);
        const std::string text = Printed(builder);
        // An EXPECT, so one failing row does not hide the others; the row's name and the whole
        // print are shown with it.
        EXPECT_NE(text.find(row.line), std::string::npos) << row.name << ":\n" << text;
    }
}

} // namespace
} // namespace Zaro
