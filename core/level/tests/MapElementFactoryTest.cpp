/*
 * Builds map element records in memory, writes them behind a size word and reads them back through
 * GenericMapElementFactory, which picks the class from the kind number. The tests compare the
 * class and the bytes of what comes back, the obstacle a blocking prop leaves behind, and the
 * errors for broken records. Most go through the fixture's Read, which adds the size word; two
 * frame the record themselves, to use a factory without a blockable manager and to feed a whole
 * section to MapElementsImporter. Grid, obstacles and factory belong to the fixture, so obstacles
 * pile up across the reads of one test but not between tests.
 */
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/GenericMapElementFactory.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/format/MapElementsImporter.h"
#include "core/level/grid/RectBlockable.h"
#include "core/level/tests/RecordRoundTrip.h"
#include "core/level/traps/GroupedNumberedElement.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <typeindex>

namespace Zaro {
namespace {

using testing::BytesOf;
using testing::ExpectRoundTrip;

// Takes 12 bytes inside a record: a 4-byte size field, then the type and the number. The size sums
// in the tests rely on this.
std::unique_ptr<ActionData> NumberAction(uint32_t type, uint32_t number) {
    auto action = std::make_unique<NumberActionData>();
    action->type = type;
    action->number = number;
    return action;
}

// Takes 8 bytes inside a record: a 4-byte size field and the type, with nothing after it.
std::unique_ptr<ActionData> PlainAction(uint32_t type) {
    auto action = std::make_unique<ActionData>();
    action->type = type;
    return action;
}

// Sets nothing but the kind and does not check that it suits Record. Some tests need that freedom,
// to write a well-formed body under a kind that belongs to another class or to none.
template <typename Record> std::unique_ptr<Record> Element(uint32_t kind) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    return record;
}

// A grid of 16-pixel tiles with a blockable manager, as the map reader gives the factory.
class MapElementFactoryTest : public ::testing::Test {
protected:
    MapElementFactoryTest() {
        // The map is 512 pixels a side, so 32 by 32 cells. The grid is filled here, after
        // m_blockables and m_factory have been constructed on it, so both have to work with a grid
        // that gets its size later.
        m_gridMap.New(MapProperties(16 * 32, 16 * 32, 16));
        m_factory.SetBlockableManager(&m_blockables);
    }

    // Frames the record and reads it back through the factory.
    std::unique_ptr<MapElement> Read(const Zavediduver::Buffer& record) {
        Zavediduver::BinaryStream stream;
        // The size word counts the record alone, not its own four bytes. It is taken from the
        // buffer as passed in, so a test that has cut or patched the buffer still gets a frame
        // that matches its length.
        stream.WriteValue(static_cast<uint32_t>(record.size()));
        stream.Write(record.data(), static_cast<unsigned int>(record.size()));
        // A reference into the stream, so the stream has to outlive the reader below.
        const Zavediduver::Buffer& bytes = stream.GetBuffer();
        Zavediduver::ByteReader in(bytes.data(), bytes.size());
        auto element = m_factory.Create(in);
        // A record that leaves bytes of its frame unread fails here even if its fields look right.
        // It is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        // When Create throws, this line is not reached.
        EXPECT_TRUE(in.AtEnd());
        return element;
    }

    // Must stay declared first: the next two members are initialised from it, and members are
    // constructed in declaration order.
    GridMap m_gridMap;
    BlockableManager m_blockables{m_gridMap};
    GenericMapElementFactory m_factory{m_gridMap};
};

TEST_F(MapElementFactoryTest, KindDispatch) {
    struct Row {
        const char* name;
        std::function<std::unique_ptr<MapElement>()> make;
        // Holds a type_index because type_info itself cannot be copied into a row.
        std::type_index type;
    };
    const Row rows[] = {
        {"plain tile", [] { return Element<WholeTileMapElement>(10002); },
         typeid(WholeTileMapElement)},
        {"tile without sprite", [] { return Element<WholeTileMapElement>(10031); },
         typeid(WholeTileMapElement)},
        {"numbered tile", [] { return Element<TileNumberedMapElement>(20011); },
         typeid(TileNumberedMapElement)},
        {"note", [] { return Element<MusicalNoteElement>(10046); }, typeid(MusicalNoteElement)},
        {"note controller",
         [] {
             auto record = Element<MusicalNoteControllerElement>(10041);
             // The second sequence is empty on purpose, so a nested count of zero is written and
             // read as well.
             record->sequences = {{1, 2}, {}};
             record->finishActions.push_back(NumberAction(0, 7));
             return record;
         },
         typeid(MusicalNoteControllerElement)},
        {"elevator pad", [] { return Element<ElevatorPadElement>(20021); },
         typeid(ElevatorPadElement)},
        {"conveyor", [] { return Element<ConveyorElement>(20022); }, typeid(ConveyorElement)},
        {"element group", [] { return Element<GroupedNumberedElement>(20023); },
         typeid(GroupedNumberedElement)},
        {"lever",
         [] {
             auto record = Element<SwitchElement>(20006);
             record->onActions.push_back(NumberAction(10, 2));
             return record;
         },
         typeid(SwitchElement)},
        {"selective levers",
         [] {
             auto record = Element<SelectiveMultiSwitchElement>(20007);
             record->leverNumbers = {1, 2, 3};
             record->requiredOnNumbers = {2};
             return record;
         },
         typeid(SelectiveMultiSwitchElement)},
        {"lever set", [] { return Element<MultiSwitchElement>(20020); },
         typeid(MultiSwitchElement)},
        {"door", [] { return Element<DoorElement>(20009); }, typeid(DoorElement)},
        {"automatic door", [] { return Element<AutomaticDoorElement>(20025); },
         typeid(AutomaticDoorElement)},
        {"blocking prop", [] { return Element<BlockingPropElement>(30002); },
         typeid(BlockingPropElement)},
        {"scripted prop",
         [] {
             auto record = Element<ScriptedSteerableElement>(30130);
             record->scriptActions.push_back(PlainAction(41));
             return record;
         },
         typeid(ScriptedSteerableElement)},
        {"scripted animal", [] { return Element<ScriptedSteerableElement>(40023); },
         typeid(ScriptedSteerableElement)},
        {"scripted unit with effect",
         [] {
             auto record = Element<ScriptedSteerableWithEffectElement>(40057);
             record->contactActions.push_back(NumberAction(4, 1));
             return record;
         },
         typeid(ScriptedSteerableWithEffectElement)},
        {"free alligator", [] { return Element<FreeMapElement>(40053); }, typeid(FreeMapElement)},
        {"flipped free alligator", [] { return Element<FreeMapElement>(40054); },
         typeid(FreeMapElement)},
        {"coin", [] { return Element<CoinElement>(30178); }, typeid(CoinElement)},
        {"cake", [] { return Element<CircleNumberedElement>(30203); },
         typeid(CircleNumberedElement)},
        {"plaque", [] { return Element<AchievementPlaqueElement>(1000010); },
         typeid(AchievementPlaqueElement)},
        {"ascendo", [] { return Element<AscendoModeElement>(50002); }, typeid(AscendoModeElement)},
        {"race",
         [] {
             auto record = Element<RaceModeElement>(50003);
             record->waypoints.resize(2);
             record->waypoints[1].points = {{1, 1}};
             record->finishGrids = {{9, 9}};
             record->startActions.push_back(PlainAction(43));
             return record;
         },
         typeid(RaceModeElement)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<MapElement> record = row.make();
        const Zavediduver::Buffer bytes = BytesOf(*record);
        // The size a record reports goes into the file as its frame, so it has to equal the number
        // of bytes it writes.
        EXPECT_EQ(record->GetReadSize(), bytes.size());
        const std::unique_ptr<MapElement> read = Read(bytes);
        // The match is exact: a class derived from the expected one fails too. This matters
        // because several record classes extend one another.
        EXPECT_EQ(std::type_index(testing::TypeOf(*read)), row.type);
        // Comparing the bytes covers every field that is written, without a list of fields for
        // each class.
        EXPECT_EQ(BytesOf(*read), bytes);
    }
}

// The body is a complete record in each row, so the kind number is the one thing that can cause
// the refusal.
TEST_F(MapElementFactoryTest, UnknownKindsAreRefused) {
    struct Row {
        const char* name;
        uint32_t kind;
        const char* error;
    };
    // The messages are compared character for character, so changing the text in the factory means
    // changing it here.
    const Row rows[] = {
        {"in no dictionary", 20010, "invliad element id"},
        {"zero", 0, "invliad element id"},
        {"a trap kind", 10003, "invliad element id"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            Read(BytesOf(*Element<AscendoModeElement>(row.kind)));
            // Reached only when Read returns normally. An exception that is not a runtime_error
            // passes the catch below and fails the test by itself.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), row.error);
        }
    }
}

TEST_F(MapElementFactoryTest, BlockingPropGetsItsObstacle) {
    auto prop = Element<BlockingPropElement>(30002);
    prop->position = {100, 40};
    prop->offset = {8, -4};
    prop->width = 32;
    prop->height = 16;
    // The returned element is destroyed at the end of this statement, yet the obstacle is looked
    // up afterwards. The blocker therefore has to live in the manager and not depend on the
    // element.
    Read(BytesOf(*prop));
    // The obstacle covers (108, 36) to (140, 52).
    const auto* blocker =
        dynamic_cast<const RectBlockable*>(m_blockables.IsOccupied(GeometryLib::FPoint(108, 36)));
    // The cast gives null both when nothing is there and when the blocker has another class, so
    // stop before using it.
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->GetRect().origin.x, 108.0f);
    EXPECT_EQ(blocker->GetRect().origin.y, 36.0f);
    EXPECT_EQ(blocker->GetRect().width, 32.0f);
    EXPECT_EQ(blocker->GetRect().height, 16.0f);
    // With 16-pixel tiles, x 107 and x 108 both fall in column 6, and y 36 and y 40 both in row 2.
    // The cell is the same one as in the hit above, so the miss has to come from the rectangle
    // itself and not from the cell index.
    EXPECT_EQ(m_blockables.IsOccupied(GeometryLib::FPoint(107, 40)), nullptr);

    // Without a blockable manager the record is read all the same.
    GenericMapElementFactory bare(m_gridMap);
    // Framed by hand, since Read would use the fixture's factory, which has a manager.
    Zavediduver::BinaryStream stream;
    stream.WriteValue(prop->GetReadSize());
    prop->Serialize(stream);
    Zavediduver::ByteReader in(stream.GetBuffer().data(), stream.GetBuffer().size());
    EXPECT_EQ(testing::TypeOf(*bare.Create(in)), typeid(BlockingPropElement));
}

TEST_F(MapElementFactoryTest, BlockingPropsCoveringTheMapOverAndOverAreRefused) {
    // Each 25-byte record asks for every cell of the map: a crafted file must not turn a few
    // kilobytes into gigabytes of index.
    auto prop = Element<BlockingPropElement>(30002);
    // Starts one tile outside the map and runs to 29984 on both axes, far past the 512-pixel edge,
    // so no cell is left out.
    prop->position = {-16, -16};
    prop->width = 30000;
    prop->height = 30000;
    const Zavediduver::Buffer record = BytesOf(*prop);
    const auto cap = static_cast<int>(BlockableManager::kMaxEntriesPerCell);
    // Exactly the cap is still accepted. Each read adds one more obstacle to every cell of the
    // same manager, so the read after this loop is the first one over the limit.
    for (int i = 0; i < cap; ++i) {
        Read(record);
    }
    // The inner catch checks the message and throws again, because EXPECT_THROW checks the type
    // alone and has to see the exception itself.
    EXPECT_THROW(
        {
            try {
                Read(record);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "obstacles cover too many cells");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(MapElementFactoryTest, LeverActionSizeFieldIsNotTrusted) {
    auto lever = Element<SwitchElement>(20006);
    lever->on = 1;
    lever->onActions.push_back(NumberAction(10, 2));
    lever->onActions.push_back(PlainAction(43));
    lever->offActions.push_back(NumberAction(11, 2));
    Zavediduver::Buffer bytes = BytesOf(*lever);
    // The first on-action's size field sits after the 17-byte head, the flag and the count.
    const uint32_t wrong = 1000;
    // Offset 22 is the size field of the first on-action, whose true value is 8. With 1000 there,
    // a reader that skipped ahead by this field would leave the record.
    std::memcpy(bytes.data() + 17 + 1 + 4, &wrong, 4);
    const auto read = Read(bytes);
    const auto& copy = dynamic_cast<const SwitchElement&>(*read);
    // Finding the second on-action and the off-action intact shows that the reader moves on by
    // what each action type really takes up.
    ASSERT_EQ(copy.onActions.size(), 2u);
    EXPECT_EQ(copy.onActions[1]->type, 43u);
    ASSERT_EQ(copy.offActions.size(), 1u);
    EXPECT_EQ(copy.offActions[0]->type, 11u);
    // The 26 bytes are the 17-byte head, the flag and two 4-byte counts. With actions of 12, 8 and
    // 12 bytes the record has 58, so the wrong 1000 was not kept.
    EXPECT_EQ(copy.GetReadSize(), 26u + (4 + 8) + (4 + 4) + (4 + 8));
}

TEST_F(MapElementFactoryTest, NestedActionErrorsPassOut) {
    auto unit = Element<ScriptedSteerableElement>(40023);
    unit->scriptActions.push_back(PlainAction(43));
    Zavediduver::Buffer bytes = BytesOf(*unit);
    const uint32_t badType = 3;
    // The first 26 bytes end with the action count and the next 4 are the action's size field, so
    // this overwrites the type 43 with 3.
    std::memcpy(bytes.data() + 26 + 4, &badType, 4);
    try {
        Read(bytes);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // The action's own message has to arrive unchanged, with nothing put before it by the
        // element or the factory.
        EXPECT_STREQ(error.what(), "invalid action");
    }
}

TEST_F(MapElementFactoryTest, ARecordNeverReadsPastItsFrame) {
    auto door = Element<AutomaticDoorElement>(20025);
    door->triggerGrids = {{1, 1}, {2, 2}};
    Zavediduver::Buffer bytes = BytesOf(*door);
    // Cuts the last 4-byte cell in half while the count inside the record still says 2. Read
    // frames the shortened buffer, so the frame is consistent and the lack shows up only while the
    // cells are read.
    bytes.resize(bytes.size() - 2);
    EXPECT_THROW(Read(bytes), Zavediduver::ReadError);
}

TEST_F(MapElementFactoryTest, SectionKeepsFileOrder) {
    Zavediduver::BinaryStream stream;
    stream.WriteValue(uint32_t{3});
    for (uint32_t kind : {40053u, 10002u, 30178u}) {
        // Each record has the coin's 29-byte body, but the first two kinds are read as classes
        // that need 13 and 14 bytes. The next record is found only if the importer moves on by the
        // size word and not by what the element consumed.
        auto record = Element<CoinElement>(kind);
        stream.WriteValue(record->GetReadSize());
        record->Serialize(stream);
    }
    const Zavediduver::Buffer& bytes = stream.GetBuffer();
    std::vector<std::unique_ptr<MapElement>> elements;
    MapElementsImporter importer(m_factory, elements);
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    importer.ImportFromStream(in);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->mapElementID, 40053u);
    EXPECT_EQ(testing::TypeOf(*elements[1]), typeid(WholeTileMapElement));
    EXPECT_EQ(testing::TypeOf(*elements[2]), typeid(CoinElement));

    // A section the file does not reach is empty; a count the bytes cannot hold is refused.
    Zavediduver::ByteReader atEnd(nullptr, 0);
    importer.ImportFromStream(atEnd);
    // The count reads as 65535, low byte first, with three bytes left after it.
    const Zavediduver::Buffer lying{0xFF, 0xFF, 0, 0, 1, 2, 3};
    Zavediduver::ByteReader lyingIn(lying.data(), lying.size());
    EXPECT_THROW(importer.ImportFromStream(lyingIn), Zavediduver::ReadError);
    // Neither the empty section nor the refused one changed the list, so the importer does not
    // clear what an earlier call added.
    EXPECT_EQ(elements.size(), 3u);
}

} // namespace
} // namespace Zaro
