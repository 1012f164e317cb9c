/*
 * Fills a map with one record after another, taking element and trap records by turns and cycling
 * through a table of makers for each. BuildRecordMixMap turns the running index into a Slot; the
 * chosen maker creates its record from that slot, fills lists where it wants content and hands the
 * record to the builder. Trap, Tile and Free set the fields that records of one kind of placement
 * share. Every tenth index also adds an event, with a trigger from SomeTrigger and actions from
 * SomeActions. Nothing is random, so equal arguments give the same sequence of records.
 */
#include "testsupport/level/RecordMixMap.h"

#include "content/floors/ElementRecord.h"
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/BossElement.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/events/MapEventData.h"
#include "core/level/traps/GroupedNumberedElement.h"
#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"

#include <functional>
#include <vector>

namespace Zaro {

namespace {

constexpr uint32_t kTile = 16;

// Where the i-th record goes and the number it is entered under.
struct Slot {
    GeometryLib::Point cell;
    // The cell times kTile: cell (3, 2) gives pixel (48, 32).
    GeometryLib::Point pixel;
    // The record's index plus one, so numbers start at 1 and differ from slot to slot.
    uint32_t number;
};

// Covers three shapes of action: one with a number, a timer that owns a nested action with a list,
// and a bare one. Each call builds a new list, because unique_ptr entries cannot be shared between
// records.
ActionList SomeActions(uint32_t number) {
    ActionList actions;
    actions.push_back(std::make_unique<NumberActionData>(10, number));
    actions.push_back(std::make_unique<TimerActionData>(
        16, 1.5f, std::make_unique<NumbersActionData>(31, std::vector<uint32_t>{number, 1})));
    actions.push_back(std::make_unique<ActionData>(43));
    return actions;
}

// Record cannot be deduced from the arguments, so the caller names it. Two cells are covered, the
// slot's own and the one a row further on; BuildRecordMixMap keeps the last row free for that
// second cell.
template <typename Record> std::unique_ptr<Record> Trap(uint32_t kind, const Slot& slot) {
    auto trap = std::make_unique<Record>();
    trap->mapElementID = kind;
    trap->coveredGrids = {slot.cell, GeometryLib::Point(slot.cell.x, slot.cell.y + 1)};
    trap->trapNumber = slot.number;
    trap->gridPosition = slot.cell;
    return trap;
}

// For records placed by cell. The requires test is settled at compile time for each Record, so a
// class without elementNumber still compiles and simply goes unnumbered.
template <typename Record> std::unique_ptr<Record> Tile(uint32_t kind, const Slot& slot) {
    auto tile = std::make_unique<Record>();
    tile->mapElementID = kind;
    tile->gridPosition = slot.cell;
    if constexpr (requires { tile->elementNumber; }) {
        tile->elementNumber = slot.number;
    }
    return tile;
}

// Counterpart of Tile for records placed by pixel position, with the same optional number.
template <typename Record> std::unique_ptr<Record> Free(uint32_t kind, const Slot& slot) {
    auto free = std::make_unique<Record>();
    free->mapElementID = kind;
    free->position = slot.pixel;
    if constexpr (requires { free->elementNumber; }) {
        free->elementNumber = slot.number;
    }
    return free;
}

using RecordMaker = std::function<void(MapBuilder&, const Slot&)>;

// Twelve makers, used at odd indices, so a full cycle takes 24 records. The order decides which
// index gets which class; inserting a maker shifts those after it.
std::vector<RecordMaker> TrapMakers() {
    return {
        [](MapBuilder& b, const Slot& s) { b.AddTrap(Trap<IntervalTrapElement>(10003, s)); },
        [](MapBuilder& b, const Slot& s) { b.AddTrap(Trap<DelayedTrapElement>(10006, s)); },
        [](MapBuilder& b, const Slot& s) { b.AddTrap(Trap<RatTrapElement>(10009, s)); },
        [](MapBuilder& b, const Slot& s) { b.AddTrap(Trap<RadialTrapElement>(10014, s)); },
        [](MapBuilder& b, const Slot& s) {
            auto trap = Trap<ScheduledTrapElement>(10016, s);
            trap->entries.resize(3);
            b.AddTrap(std::move(trap));
        },
        [](MapBuilder& b, const Slot& s) { b.AddTrap(Trap<TrapSpawningTrapElement>(10025, s)); },
        [](MapBuilder& b, const Slot& s) { b.AddTrap(Trap<LineIntervalTrapElement>(10026, s)); },
        [](MapBuilder& b, const Slot& s) { b.AddTrap(Trap<BossElement>(10028, s)); },
        [](MapBuilder& b, const Slot& s) { b.AddTrap(Trap<FourPanelTrapDoorElement>(10039, s)); },
        [](MapBuilder& b, const Slot& s) {
            auto trap = Trap<MultiScheduledTrapElement>(10061, s);
            trap->schedules = {TrapSchedule(2), TrapSchedule(1)};
            b.AddTrap(std::move(trap));
        },
        [](MapBuilder& b, const Slot& s) {
            auto group = Trap<GroupedTrapElement>(10012, s);
            // Trap makers run at odd indices, so the number is at least 2 and the unsigned
            // subtraction cannot wrap. At this place in the table the first use is index 21:
            // number 22, members 21 and 20.
            group->memberNumbers = {s.number - 1, s.number - 2};
            b.AddGroupedTrap(std::move(group));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddGroupedTrap(Trap<SequentialGroupedIntervalTrapElement>(10013, s));
        },
    };
}

// Twenty-one makers, used at even indices, so the last one first runs at index 40. Each passes its
// finished record through AsElement before the builder takes it.
std::vector<RecordMaker> ElementMakers() {
    return {
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Tile<WholeTileMapElement>(10002, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Tile<TileNumberedMapElement>(20011, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Tile<ConveyorElement>(20022, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Tile<ElevatorPadElement>(20021, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Tile<MusicalNoteElement>(10045, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto controller = Tile<MusicalNoteControllerElement>(10041, s);
            // One sequence of three entries and one empty, so both cases occur in a single record.
            controller->sequences = {{1, 2, 3}, {}};
            controller->finishActions = SomeActions(s.number);
            b.AddMapElement(AsElement(std::move(controller)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto lever = Free<SwitchElement>(20006, s);
            lever->onActions = SomeActions(s.number);
            b.AddMapElement(AsElement(std::move(lever)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto levers = Free<SelectiveMultiSwitchElement>(20007, s);
            levers->leverNumbers = {1, 2, 3};
            levers->requiredOnNumbers = {2};
            b.AddMapElement(AsElement(std::move(levers)));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Free<MultiSwitchElement>(20020, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto door = Free<DoorElement>(20008, s);
            door->width = kTile;
            door->height = kTile;
            b.AddMapElement(AsElement(std::move(door)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto door = Free<AutomaticDoorElement>(20025, s);
            door->triggerGrids = {s.cell};
            b.AddMapElement(AsElement(std::move(door)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto prop = Free<BlockingPropElement>(30002, s);
            prop->width = kTile;
            prop->height = kTile / 2;
            b.AddMapElement(AsElement(std::move(prop)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto unit = Free<ScriptedSteerableElement>(40023, s);
            unit->SetRadius(6.0f);
            unit->scriptActions.push_back(
                std::make_unique<PositionsActionData<GeometryLib::FPoint>>(
                    33, std::vector<GeometryLib::FPoint>{{1, 1}, {2, 2}}));
            b.AddMapElement(AsElement(std::move(unit)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto unit = Free<ScriptedSteerableWithEffectElement>(40057, s);
            unit->contactActions = SomeActions(s.number);
            b.AddMapElement(AsElement(std::move(unit)));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Free<CoinElement>(30178, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Free<CircleNumberedElement>(30203, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Free<AchievementPlaqueElement>(1000002, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            b.AddMapElement(AsElement(Free<FreeMapElement>(40053, s)));
        },
        [](MapBuilder& b, const Slot& s) {
            // Made directly and not through Tile or Free, because it gets a group number and
            // members in place of a position and an elementNumber.
            auto group = std::make_unique<GroupedNumberedElement>();
            group->mapElementID = 20023;
            group->groupNumber = s.number;
            group->memberNumbers = {1, 2};
            b.AddMapElement(AsElement(std::move(group)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto mode = std::make_unique<AscendoModeElement>();
            mode->mapElementID = 50002;
            mode->goalGrids = {s.cell};
            mode->levelNumbers = {1, 2};
            // A negative entry beside a positive one, so the sign has to survive writing and
            // reading.
            mode->levelElementNumbers = {-1, 3};
            b.AddMapElement(AsElement(std::move(mode)));
        },
        [](MapBuilder& b, const Slot& s) {
            auto race = std::make_unique<RaceModeElement>();
            race->mapElementID = 50003;
            race->waypoints.resize(2);
            // Only the first of the two waypoints gets a point; the second keeps its default
            // content.
            race->waypoints[0].points = {s.cell};
            race->finishGrids = {s.cell};
            race->finishActions = SomeActions(s.number);
            b.AddMapElement(AsElement(std::move(race)));
        },
    };
}

// Picks one of six trigger classes by index % 6. The index counts events, not records: record 30
// is event 3 and gets the area trigger.
std::unique_ptr<TriggerData> SomeTrigger(uint32_t index, const Slot& slot) {
    switch (index % 6) {
    case 0: {
        auto trigger = std::make_unique<PositionTriggerData>();
        trigger->triggerID = 5;
        trigger->gridPosition = slot.cell;
        return trigger;
    }
    case 1: {
        auto trigger = std::make_unique<NumberTriggerData>();
        // Gives ids 6 to 18. Only indices 1, 7, 13 and so on reach this case, which yields 7, 13,
        // 6; as 6 and 13 share no factor, a long enough run meets all thirteen.
        trigger->triggerID = 6 + index % 13;
        trigger->number = slot.number;
        return trigger;
    }
    case 2: {
        auto trigger = std::make_unique<TimerTriggerData>();
        trigger->triggerID = 19;
        trigger->delay = 2.0f;
        return trigger;
    }
    case 3: {
        auto trigger = std::make_unique<AreaTriggerData>();
        trigger->triggerID = 20;
        // The same cell twice, so a list with a duplicate is covered.
        trigger->grids = {slot.cell, slot.cell};
        return trigger;
    }
    case 4: {
        auto trigger = std::make_unique<MultiArrivalPositionTrigger>();
        trigger->triggerID = 21;
        // All 32 bits set, against the modest count of 2 in the area form below.
        trigger->requiredCount = 0xFFFFFFFF;
        trigger->gridPosition = slot.cell;
        return trigger;
    }
    default: {
        auto trigger = std::make_unique<MultiArrivalAreaTrigger>();
        trigger->triggerID = 22;
        trigger->requiredCount = 2;
        trigger->grids = {slot.cell, GeometryLib::Point(slot.cell.x, slot.cell.y + 1)};
        return trigger;
    }
    }
}

} // namespace

// columns must be above 0 as soon as there are records, because cells is a divisor below. It takes
// 24 records to use every trap maker, 41 for every element maker and 51 for every trigger class.
MapBuilder BuildRecordMixMap(uint32_t columns, uint32_t rows, uint32_t records) {
    MapBuilder builder;
    builder.SetName("record mix").SetGrid(MapProperties(columns * kTile, rows * kTile, kTile));
    const std::vector<RecordMaker> traps = TrapMakers();
    const std::vector<RecordMaker> elements = ElementMakers();
    // Cells run row by row, staying one row clear of the top for the two-cell records.
    const uint32_t cells = columns * (rows > 1 ? rows - 1 : 1);
    for (uint32_t i = 0; i < records; ++i) {
        // More records than cells start over at the first cell and share it. An 8 x 8 grid offers
        // 56 cells, so index 56 lands on (0, 0) again, with number 57 beside number 1.
        const uint32_t cell = i % cells;
        const auto column = static_cast<int16_t>(cell % columns);
        const auto row = static_cast<int16_t>(cell / columns);
        // Pixel coordinates are narrowed to 16 bits, so column and row have to stay below 2048:
        // 2047 * 16 = 32752 still fits.
        const Slot slot{GeometryLib::Point(column, row),
                        GeometryLib::Point(static_cast<int16_t>(column * kTile),
                                           static_cast<int16_t>(row * kTile)),
                        i + 1};
        if (i % 2 == 0) {
            // Halving the index moves each table on by one per turn: indices 0, 2, 4 take elements
            // 0, 1, 2 and indices 1, 3, 5 take traps 0, 1, 2.
            elements[(i / 2) % elements.size()](builder, slot);
        } else {
            traps[(i / 2) % traps.size()](builder, slot);
        }
        // A multiple of ten is even, so an event uses the same slot as the element record added
        // just before it. Event numbers therefore run 1, 11, 21.
        if (i % 10 == 0) {
            auto event = std::make_unique<MapEventData>();
            event->trigger = SomeTrigger(i / 10, slot);
            event->actions = SomeActions(slot.number);
            event->eventNumber = slot.number;
            builder.AddMapEvent(std::move(event));
        }
    }
    return builder;
}

} // namespace Zaro
