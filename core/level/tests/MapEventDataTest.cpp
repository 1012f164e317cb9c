/*
 * Builds map events from a position trigger and a chosen number of actions, writes them as a
 * section and reads them back through MapEventDataImporter, which appends to a list owned by the
 * test. Event and Section do the building. The tests check the order of events, the logged count,
 * the sizes, the error messages and what stays in the list after a failure.
 */
#include "core/level/events/ActionData.h"
#include "core/level/format/MapEventDataImporter.h"
#include "core/level/tests/RecordRoundTrip.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gtest/gtest.h>

namespace Zaro {
namespace {

using testing::BytesOf;

// The actions are numbered from 0, so a change in their order alters the bytes. With more than one
// action a plain exit action is added at the end: a count of 3 gives 4 actions, while 0 and 1 give
// just that many.
std::unique_ptr<MapEventData> Event(uint32_t number, uint8_t enabled, uint32_t actionCount) {
    auto event = std::make_unique<MapEventData>();
    auto trigger = std::make_unique<PositionTriggerData>();
    trigger->triggerID = 5;
    trigger->triggerCount = 1;
    trigger->gridPosition = {3, 4};
    event->trigger = std::move(trigger);
    for (uint32_t i = 0; i < actionCount; ++i) {
        auto action = std::make_unique<NumberActionData>();
        action->type = 10;
        action->number = i;
        event->actions.push_back(std::move(action));
    }
    auto exit = std::make_unique<ActionData>();
    exit->type = 37;
    if (actionCount > 1) {
        event->actions.push_back(std::move(exit));
    }
    event->eventNumber = number;
    event->enabled = enabled;
    return event;
}

// Writes the count and then the events back to back, with no size word before each as map elements
// have. A reader can find the next event only by reading the current one completely. The pointers
// are borrowed for the call.
Zavediduver::Buffer Section(std::initializer_list<const MapEventData*> events) {
    Zavediduver::BinaryStream stream;
    stream.WriteValue(static_cast<uint32_t>(events.size()));
    for (const MapEventData* event : events) {
        event->Serialize(stream);
    }
    return stream.MoveBuffer();
}

TEST(MapEventDataImporterTest, ReadsEventsInOrderAndLogsTheirCount) {
    // Has to exist before the importer runs, or the messages checked at the end are not captured.
    Zavediduver::LogCapture log;
    const auto first = Event(7, 1, 0);
    const auto second = Event(9, 0, 3);
    const Zavediduver::Buffer bytes = Section({first.get(), second.get()});
    const Zavediduver::Buffer empty = Section({});

    std::vector<std::unique_ptr<MapEventData>> events;
    MapEventDataImporter importer(events);
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    importer.ImportFromStream(in);
    EXPECT_TRUE(in.AtEnd());
    Zavediduver::ByteReader emptyIn(empty.data(), empty.size());
    // The second import uses the same importer and list. It must log 0, the count of its own
    // section, and not the 2 events the list already holds.
    importer.ImportFromStream(emptyIn);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->eventNumber, 7u);
    EXPECT_EQ(events[0]->enabled, 1);
    EXPECT_TRUE(events[0]->actions.empty());
    EXPECT_EQ(events[1]->enabled, 0);
    EXPECT_EQ(events[1]->actions.size(), 4u);
    EXPECT_EQ(BytesOf(*events[1]), BytesOf(*second));
    EXPECT_EQ(testing::TypeOf(*events[1]->trigger), typeid(PositionTriggerData));

    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"INFO: 2 map events imported",
                                                        "INFO: 0 map events imported"}));
}

TEST(MapEventDataTest, ReadSizeIsWhatItWrites) {
    struct Row {
        const char* name;
        uint32_t actions;
        uint32_t readSize;
    };
    // 4 + trigger (12) + 4 + each action (4 + its size) + 5.
    const Row rows[] = {
        {"no actions", 0, 25},
        {"one action", 1, 25 + 12},
        {"three actions and an exit", 3, 25 + 3 * 12 + 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto event = Event(1, 1, row.actions);
        EXPECT_EQ(event->GetReadSize(), row.readSize);
        EXPECT_EQ(BytesOf(*event).size(), row.readSize);
        // A clone that missed an action or the trigger would write other bytes.
        EXPECT_EQ(BytesOf(*event->Clone()), BytesOf(*event));
    }
}

TEST(MapEventDataTest, BadEventsAreRefusedAndEarlierOnesKept) {
    const auto good = Event(1, 1, 1);
    auto badTrigger = Event(2, 1, 0);
    // Changes the number and not the object, so the trigger still writes a position trigger's
    // bytes and the kind is the only thing wrong.
    badTrigger->trigger->triggerID = 23;
    auto badAction = Event(3, 1, 1);
    badAction->actions[0]->type = 50;
    struct Row {
        const char* name;
        const MapEventData* bad;
        const char* error;
    };
    // The "event 1" in the messages is the place in the section counted from 0, not the event
    // number: the bad events carry the numbers 2 and 3, and the good one before them carries 1.
    const Row rows[] = {
        {"trigger kind", badTrigger.get(), "event 1 (trigger kind 23): invalid triggerID"},
        {"action type", badAction.get(), "event 1 (trigger kind 5): invalid action"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zavediduver::Buffer bytes = Section({good.get(), row.bad});
        std::vector<std::unique_ptr<MapEventData>> events;
        MapEventDataImporter importer(events);
        Zavediduver::ByteReader in(bytes.data(), bytes.size());
        try {
            importer.ImportFromStream(in);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), row.error);
        }
        // The event read before the failure stays in the list, so a caller that catches the error
        // holds a partly filled list.
        EXPECT_EQ(events.size(), 1u);
    }
}

TEST(MapEventDataTest, ShortAndLyingSections) {
    const auto event = Event(1, 1, 2);
    const Zavediduver::Buffer bytes = Section({event.get()});
    std::vector<std::unique_ptr<MapEventData>> events;
    MapEventDataImporter importer(events);
    // Starts at 4 so the count word is whole and promises an event. The section has 61 bytes (4 +
    // 25 + 2 * 12 + 8), so the cuts run from 4 to 59 and fall in the trigger, the actions and the
    // closing fields.
    for (std::size_t size = 4; size < bytes.size(); size += 5) {
        SCOPED_TRACE(size);
        Zavediduver::ByteReader in(bytes.data(), size);
        EXPECT_THROW(importer.ImportFromStream(in), Zavediduver::ReadError);
    }
    // A count of 4294967295 with four bytes behind it must fail as a read error.
    const Zavediduver::Buffer huge{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    Zavediduver::ByteReader hugeIn(huge.data(), huge.size());
    EXPECT_THROW(importer.ImportFromStream(hugeIn), Zavediduver::ReadError);
    Zavediduver::ByteReader atEnd(nullptr, 0);
    importer.ImportFromStream(atEnd);
    // Also shows that none of the cut sections above left a half-read event in the list.
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace Zaro
