/*
 * Builds map files in memory with MapBuilder, imports them with ImportMap and compares the records
 * that come back, byte for byte, with those that went in. RecordMap is the shared fixture: it
 * serializes its records first and then moves them into the builder, so the tests have expected
 * bytes to hold against the import. Further tests read section heads at their offsets, rebuild a
 * whole file from imported records, and stop or cut the file at many places to separate legal
 * endings from errors.
 */
#include "core/level/elements/BossElement.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/format/MapComponents.h"
#include "core/level/grid/RectBlockable.h"
#include "core/level/tests/RecordRoundTrip.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "content/floors/ElementRecord.h"
#include "content/floors/MapBuilder.h"
#include "testsupport/level/MapLoading.h"
#include "testsupport/level/RecordMixMap.h"

#include <cstring>
#include <gtest/gtest.h>

namespace Zaro {
namespace {

using testing::BytesOf;

// The two covered cells make these records 4 bytes longer than the one-cell traps of
// RecordBytesTest: an interval trap takes 46 bytes here instead of 42.
template <typename Record> std::unique_ptr<Record> Trap(uint32_t kind, uint32_t number) {
    auto trap = std::make_unique<Record>();
    trap->mapElementID = kind;
    trap->trapNumber = number;
    trap->coveredGrids = {{2, 3}, {2, 4}};
    trap->gridPosition = {2, 3};
    return trap;
}

// The event takes 45 bytes: 4 + 12 for the sized trigger, 4 for the action count, 4 + 8 and 4 + 4
// for the sized actions, 4 for the number and 1 for the enabled flag.
std::unique_ptr<MapEventData> PositionEvent(uint32_t number, GeometryLib::Point cell) {
    auto event = std::make_unique<MapEventData>();
    auto trigger = std::make_unique<PositionTriggerData>();
    trigger->triggerID = 5;
    trigger->triggerCount = 1;
    trigger->gridPosition = cell;
    event->trigger = std::move(trigger);
    event->actions.push_back(std::make_unique<NumberActionData>(10, 30));
    event->actions.push_back(std::make_unique<ActionData>(37));
    event->eventNumber = number;
    return event;
}

// A map with records of the three record sections, and the bytes of each record as built.
struct RecordMap {
    RecordMap() {
        auto interval = Trap<IntervalTrapElement>(10003, 1);
        interval->activeDuration = 1.5f;
        auto group = Trap<GroupedTrapElement>(10012, 9);
        // The members are the trap numbers given to the interval and the scheduled trap.
        group->memberNumbers = {1, 2};
        auto scheduled = Trap<ScheduledTrapElement>(10016, 2);
        scheduled->entries.resize(2);
        auto boss = Trap<BossElement>(10028, 3);
        // The casts give the braced list a single pointer type. The pointers do not own the
        // records, so this loop has to run before the moves below empty the unique_ptrs.
        for (const TrapElement* trap : {static_cast<const TrapElement*>(interval.get()),
                                        static_cast<const TrapElement*>(scheduled.get()),
                                        static_cast<const TrapElement*>(boss.get())}) {
            trapBytes.push_back(BytesOf(*trap));
        }
        groupBytes = BytesOf(*group);
        // The order must match the order of trapBytes, since the round trip compares the two lists
        // by index. The group goes in by its own call and comes back in a list of its own.
        builder.AddTrap(std::move(interval)).AddTrap(std::move(scheduled)).AddTrap(std::move(boss));
        builder.AddGroupedTrap(std::move(group));

        auto event = PositionEvent(4, {3, 3});
        eventBytes = BytesOf(*event);
        builder.AddMapEvent(std::move(event));

        auto tile = std::make_unique<WholeTileMapElement>();
        tile->mapElementID = 10002;
        tile->gridPosition = {1, 1};
        auto prop = std::make_unique<BlockingPropElement>();
        prop->mapElementID = 30002;
        prop->position = {100, 40};
        prop->offset = {8, -4};
        prop->width = 32;
        prop->height = 16;
        auto lever = std::make_unique<SwitchElement>();
        lever->mapElementID = 20006;
        lever->elementNumber = 5;
        lever->onActions.push_back(std::make_unique<NumberActionData>(10, 30));
        auto door = std::make_unique<DoorElement>();
        door->mapElementID = 20008;
        door->elementNumber = 30;
        door->closed = 1;
        // As with the traps, the bytes are taken while the records are still owned here, in the
        // order in which the builder receives them.
        for (const MapElement* element : {static_cast<const MapElement*>(tile.get()),
                                          static_cast<const MapElement*>(prop.get()),
                                          static_cast<const MapElement*>(lever.get()),
                                          static_cast<const MapElement*>(door.get())}) {
            elementBytes.push_back(BytesOf(*element));
        }
        builder.AddMapElement(AsElement(std::move(tile)))
            .AddMapElement(AsElement(std::move(prop)))
            .AddMapElement(AsElement(std::move(lever)))
            .AddMapElement(AsElement(std::move(door)));
        // Width, height and tile size: 256 / 16 gives 16 tiles along each side, which holds the
        // cells used above.
        builder.SetGrid(MapProperties(256, 256, 16));
    }

    MapBuilder builder;
    std::vector<Zavediduver::Buffer> trapBytes;
    Zavediduver::Buffer groupBytes;
    Zavediduver::Buffer eventBytes;
    std::vector<Zavediduver::Buffer> elementBytes;
};

TEST(MapRecordSectionsTest, RecordsRoundTripThroughAWholeMapFile) {
    const RecordMap map;
    MapComponents components;
    ImportMap(map.builder.BuildBytes(), components);

    // The sizes are asserted, not just expected, because the loop indexes both lists and would run
    // past the shorter one.
    ASSERT_EQ(components.trapElements.size(), map.trapBytes.size());
    for (std::size_t i = 0; i < map.trapBytes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(BytesOf(*components.trapElements[i]), map.trapBytes[i]);
    }
    ASSERT_EQ(components.groupedTrapElements.size(), 1u);
    EXPECT_EQ(BytesOf(*components.groupedTrapElements[0]), map.groupBytes);
    ASSERT_EQ(components.mapEvents.size(), 1u);
    EXPECT_EQ(BytesOf(*components.mapEvents[0]), map.eventBytes);
    ASSERT_EQ(components.mapElements.size(), map.elementBytes.size());
    for (std::size_t i = 0; i < map.elementBytes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(BytesOf(*components.mapElements[i]), map.elementBytes[i]);
    }
    // The prop's obstacle went to the map's blockable manager.
    const auto* blocker = dynamic_cast<const RectBlockable*>(
        components.blockableManager.IsOccupied(GeometryLib::FPoint(110, 40)));
    // The cast gives null both when nothing occupies the point and when the blocker is of another
    // class, so the test has to stop here before it dereferences.
    ASSERT_NE(blocker, nullptr);
    // The prop's x of 100 plus its offset of 8 gives 108; with a width of 32 the probed x of 110
    // falls inside.
    EXPECT_EQ(blocker->GetRect().origin.x, 108.0f);
}

TEST(MapRecordSectionsTest, EveryRecordClassRoundTripsThroughTheBuilder) {
    // The 66 records asked for come back as 33 traps and groups plus 33 elements; the 7 events are
    // on top of that.
    const Zavediduver::Buffer original = BuildRecordMixMap(8, 8, 66).BuildBytes();
    MapComponents components;
    ImportMap(original, components);
    EXPECT_EQ(components.trapElements.size() + components.groupedTrapElements.size(), 33u);
    EXPECT_EQ(components.mapElements.size(), 33u);
    EXPECT_EQ(components.mapEvents.size(), 7u);

    // Writing the records read back gives the same file.
    MapBuilder rebuilt;
    // Name and grid are set by hand and must equal those of the source map, 8 tiles of 16 along
    // each side, or the bytes would differ before the first record.
    rebuilt.SetName("record mix").SetGrid(MapProperties(8 * 16, 8 * 16, 16));
    // These loops move the records out of the components, which must not be read for them
    // afterwards. Order within a list is kept, because it decides the order in the file.
    for (auto& trap : components.trapElements) {
        rebuilt.AddTrap(std::move(trap));
    }
    for (auto& group : components.groupedTrapElements) {
        rebuilt.AddGroupedTrap(std::move(group));
    }
    for (auto& event : components.mapEvents) {
        rebuilt.AddMapEvent(std::move(event));
    }
    for (auto& element : components.mapElements) {
        rebuilt.AddMapElement(std::move(element));
    }
    const Zavediduver::Buffer again = rebuilt.BuildBytes();
    // Asserting the size first stops the test before it compares, and prints, two whole files of
    // different length.
    ASSERT_EQ(again.size(), original.size());
    EXPECT_EQ(again, original);
}

TEST(MapRecordSectionsTest, SectionHeadsAtTheirOffsets) {
    const RecordMap map;
    const BuiltMap built = map.builder.Build();
    // Copies the four bytes instead of casting the pointer, since records of odd length leave
    // later sections at unaligned offsets. It does no bounds check, so the offset must have four
    // bytes after it.
    const auto word = [&](std::size_t offset) {
        uint32_t value = 0;
        std::memcpy(&value, built.bytes.data() + offset, 4);
        return value;
    };
    const std::size_t traps = built.SectionOffset(MapSection::Traps);
    EXPECT_EQ(word(traps), 3u);
    EXPECT_EQ(word(traps + 4), 1u);
    // After the trap count and the group count comes the byte size of the first trap record, here
    // 46.
    EXPECT_EQ(word(traps + 8), map.trapBytes[0].size());
    EXPECT_EQ(word(built.SectionOffset(MapSection::MapEvents)), 1u);
    EXPECT_EQ(word(built.SectionOffset(MapSection::MapElements)), 4u);
    // The event record follows the section's count directly, with no size of its own: 4 + 45 = 49
    // bytes.
    EXPECT_EQ(built.SectionOffset(MapSection::MapElements) -
                  built.SectionOffset(MapSection::MapEvents),
              4 + map.eventBytes.size());
}

TEST(MapRecordSectionsTest, FileStoppingInsideTheRecordSectionsKeepsWhatCameBefore) {
    struct Row {
        const char* name;
        MapSection stopAfter;
        std::size_t traps, events, elements;
    };
    // Stopping at the end of a section is legal: the import returns normally and the lists of the
    // later sections stay empty.
    const Row rows[] = {
        {"after the grid", MapSection::Grid, 0, 0, 0},
        {"after the traps", MapSection::Traps, 3, 0, 0},
        {"after the events", MapSection::MapEvents, 3, 1, 0},
        {"after the elements", MapSection::MapElements, 3, 1, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Built afresh for each row, because StopAfter changes the builder.
        RecordMap map;
        map.builder.StopAfter(row.stopAfter);
        MapComponents components;
        ImportMap(map.builder.BuildBytes(), components);
        EXPECT_EQ(components.trapElements.size(), row.traps);
        EXPECT_EQ(components.mapEvents.size(), row.events);
        EXPECT_EQ(components.mapElements.size(), row.elements);
    }
}

TEST(MapRecordSectionsTest, EveryTruncationIsAClearError) {
    const RecordMap map;
    const BuiltMap built = map.builder.Build();
    // A file may stop between sections, or less than a word into the next one.
    const auto betweenSections = [&](std::size_t size) {
        for (MapSection section :
             {MapSection::Traps, MapSection::MapEvents, MapSection::MapElements}) {
            const std::size_t start = built.SectionOffset(section);
            // For a section starting at 200, sizes 200 to 203 are skipped. From 204 on its first
            // word is complete, so the file has promised records and stopping early must throw.
            if (size >= start && size < start + 4) {
                return true;
            }
        }
        return false;
    };
    const std::size_t first = built.SectionOffset(MapSection::Traps);
    // The loop ends before this offset; a file cut exactly there is the legal "after the elements"
    // case.
    const std::size_t last = built.SectionOffset(MapSection::Dialogs);
    for (std::size_t size = first; size < last; ++size) {
        if (betweenSections(size)) {
            continue;
        }
        SCOPED_TRACE(size);
        const Zavediduver::Buffer cut(built.bytes.data(), built.bytes.data() + size);
        // A fresh target for each cut, so records read before one error cannot pile up under the
        // next.
        MapComponents components;
        EXPECT_THROW(ImportMap(cut, components), std::runtime_error);
    }
}

} // namespace
} // namespace Zaro
