// A map refused at one of its records names the record: its section, its place there and its
// kind, before the reader's own text.
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/MapEventData.h"
#include "core/level/format/MapComponents.h"
#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "content/floors/FloorRecords.h"
#include "content/floors/MapBuilder.h"
#include "testsupport/level/MapLoading.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Zaro {
namespace {

// Two bytes in their frame: too short to hold a kind.
class StubRecord : public Zavediduver::Serializable {
public:
    void Serialize(Zavediduver::BinaryStream& stream) const override {
        stream.WriteValue(uint16_t{7});
    }
    // Must equal the bytes Serialize writes: with a frame of 2 the reader has 2 of the 4 bytes
    // that a kind takes, the numbers the expected text quotes.
    uint32_t GetReadSize() const override { return 2; }
};

// The class stays IntervalTrapElement whatever kind is passed, so rows can also build kinds that
// the import refuses, such as 10041.
std::unique_ptr<IntervalTrapElement> Trap(uint32_t kind) {
    auto trap = Element<IntervalTrapElement>(kind);
    trap->coveredGrids = {Cell(1, 1)};
    return trap;
}

// Each row builds a map with one bad record, imports its bytes and compares the whole message.
// Places count from 0, and readError tells which exception type must arrive.
TEST(RecordRefusal, TheRefusalNamesTheRecord) {
    struct Row {
        const char* name;
        std::function<void(MapBuilder&)> add;
        std::string error;
        bool readError;
    };
    const Row rows[] = {
        {"an element of no kind, after two good ones",
         [](MapBuilder& map) {
             map.AddMapElement(Element<WholeTileMapElement>(16));
             map.AddMapElement(Element<WholeTileMapElement>(16));
             map.AddMapElement(Element<AscendoModeElement>(20010));
         },
         "element 2 (kind 20010): invliad element id", false},
        {"an element whose frame holds no kind",
         [](MapBuilder& map) { map.AddMapElement(std::make_unique<StubRecord>()); },
         "element 0: short read of map element id: needs 4 bytes, 2 left", true},
        // Traps and groups share the section in any order; each counts among its own kind.
        {"a trap after a group counts among the traps",
         [](MapBuilder& map) {
             // Trap 10041 is the third record but the second trap, hence place 1 and not 2.
             map.AddTrap(Trap(10003));
             map.AddTrap(Element<GroupedTrapElement>(10012));
             map.AddTrap(Trap(10041));
         },
         "trap 1 (kind 10041): Not yet Implemented", false},
        {"a group record cut short after a trap",
         [](MapBuilder& map) {
             // Kind 10013 is read as a sequential group, which expects a 4-byte start offset where
             // this plain group, given no members, has already ended. The trap before it does not
             // count, so the group is at place 0.
             map.AddTrap(Trap(10003));
             map.AddGroupedTrap(Element<GroupedTrapElement>(10013));
         },
         "trap group 0 (kind 10013): short read of sequential group start offset: needs 4 "
         "bytes, 0 left",
         true},
        {"an event of a trigger kind without a record class",
         [](MapBuilder& map) {
             // Just the ID is changed, after OnceAt has built the trigger, so the trigger object
             // keeps its class while its kind becomes 2.
             auto event = OnceAt(4, Cell(1, 1));
             event->trigger->triggerID = 2;
             map.AddMapEvent(std::move(event));
         },
         "event 0 (trigger kind 2): invalid triggerID", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder map;
        row.add(map);
        // Built outside the try block, so a failure to build the map escapes and cannot pass for a
        // refusal by the import.
        const Zavediduver::Buffer bytes = map.BuildBytes();
        MapComponents components;
        try {
            ImportMap(bytes, components);
            ADD_FAILURE() << "imported";
        } catch (const Zavediduver::ReadError& error) {
            EXPECT_EQ(error.what(), row.error);
            EXPECT_TRUE(row.readError) << "a short record stays a read error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), row.error);
            EXPECT_FALSE(row.readError);
        }
    }
}

} // namespace
} // namespace Zaro
