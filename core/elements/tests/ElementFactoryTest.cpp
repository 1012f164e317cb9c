/*
 * Builds maps in memory, imports them through the element factory and checks what comes out. Small
 * templates fill the fields that records share, and each map is turned into bytes before a world
 * is made from it, so the tests cover reading the map as well as building its elements. The large
 * test takes one map of many kinds and compares class, flags, cells and registrations; the others
 * take small maps for records that must be refused, for a number used twice and for positions far
 * off the map. Numbers and cells in the expectations repeat those in the map, so the two must be
 * changed together.
 */
#include "core/elements/checkpoints/MultiCheckpoint.h"
#include "core/elements/collectables/Collectable.h"
#include "core/elements/doors/AutomaticDoor.h"
#include "core/elements/floors/AchievementPlaque.h"
#include "core/elements/floors/ElevatorPad.h"
#include "core/elements/floors/Floor.h"
#include "core/elements/groups/NumberedInteractiveElementGroup.h"
#include "core/elements/levers/SelectiveMultiLever.h"
#include "core/elements/scripted/ScriptedSteerableIME.h"
#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/traps/GroupedNumberedElement.h"
#include "core/units/ConveyerEffect.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/ElementRecord.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <typeindex>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Testing::ElementWorld;

// For records placed by grid cell. Fields not set here keep the record's defaults, and the caller
// adds whatever else its kind needs before handing the record to the map.
template <typename Record> std::unique_ptr<Record> Tile(uint32_t kind, Point cell) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    record->gridPosition = cell;
    return record;
}

// Goes through Tile, so it suits record types that have both a grid cell and an element number.
template <typename Record>
std::unique_ptr<Record> Numbered(uint32_t kind, uint32_t number, Point cell) {
    auto record = Tile<Record>(kind, cell);
    record->elementNumber = number;
    return record;
}

// For records placed by map position rather than by cell. With cells of 16, position 40, 200 falls
// into cell 2, 12.
template <typename Record> std::unique_ptr<Record> Free(uint32_t kind, uint32_t number, Point at) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    record->elementNumber = number;
    record->position = at;
    return record;
}

// The radius is passed on unchecked, which lets the refusal test below write values that are not
// finite.
template <typename Record>
std::unique_ptr<Record> Circle(uint32_t kind, uint32_t number, Point at, float radius) {
    auto record = Free<Record>(kind, number, at);
    record->SetRadius(radius);
    return record;
}

// A map holding one record of every kind the factory builds, each on cells of its own.
MapBuilder EveryKind() {
    MapBuilder map = Testing::CellMap(32, 32);
    map.AddMapElement(Tile<WholeTileMapElement>(10002, {1, 1}));
    map.AddMapElement(Tile<WholeTileMapElement>(10031, {2, 1}));
    map.AddMapElement(Numbered<TileNumberedMapElement>(10032, 101, {3, 1}));
    map.AddMapElement(Numbered<TileNumberedMapElement>(10033, 102, {4, 1}));
    // The kind gives the column: 20002 goes to cell 2, 2 and 20005 to cell 5, 2. These floors have
    // no element number and can be found just by their cells.
    for (uint32_t kind = 20002; kind <= 20005; ++kind) {
        map.AddMapElement(Tile<WholeTileMapElement>(kind, {static_cast<int16_t>(kind - 20000), 2}));
    }
    map.AddMapElement(Tile<WholeTileMapElement>(20019, {6, 2}));
    auto conveyor = Numbered<ConveyorElement>(20022, 103, {7, 2});
    conveyor->direction = 2;
    conveyor->speed = 100.0f;
    map.AddMapElement(std::move(conveyor));
    // Three units off the cell's corner: 131 and 51 divided by 16 give 8 and 3 with a remainder,
    // so the lever must still be found on cell 8, 3.
    auto lever = Free<SwitchElement>(20006, 104, {8 * 16 + 3, 3 * 16 + 3});
    lever->hidden = 1;
    map.AddMapElement(std::move(lever));
    auto multi = Free<MultiSwitchElement>(20020, 105, {9 * 16, 3 * 16});
    multi->leverNumbers = {1, 2};
    map.AddMapElement(std::move(multi));
    auto selective = Free<SelectiveMultiSwitchElement>(20007, 106, {10 * 16, 3 * 16});
    selective->leverNumbers = {1, 2};
    selective->requiredOnNumbers = {1};
    map.AddMapElement(std::move(selective));
    auto door = Free<DoorElement>(20008, 107, {11 * 16, 4 * 16});
    door->width = 16;
    door->height = 16;
    door->closed = 1;
    map.AddMapElement(AsElement(std::move(door)));
    auto automatic = Free<AutomaticDoorElement>(20025, 108, {12 * 16, 4 * 16});
    automatic->width = 16;
    automatic->height = 16;
    // The cells directly before and after the door's own cell 12, 4 on the y axis. The door is
    // expected on these two, not by way of its rectangle.
    automatic->triggerGrids = {{12, 3}, {12, 5}};
    map.AddMapElement(AsElement(std::move(automatic)));
    map.AddMapElement(Numbered<TileNumberedMapElement>(20011, 109, {13, 3}));
    auto pad = Numbered<ElevatorPadElement>(20021, 110, {14, 3});
    pad->enabled = 1;
    map.AddMapElement(std::move(pad));
    // Pick-ups are placed by position but offered on a block of cells around it. The expected
    // cells in the test below follow from these positions, so moving one shifts its whole block.
    map.AddMapElement(AsElement(Free<CoinElement>(30178, 111, {40, 200})));
    auto cake = Free<CircleNumberedElement>(30203, 112, {100, 200});
    cake->hidden = 1;
    map.AddMapElement(AsElement(std::move(cake)));
    map.AddMapElement(AsElement(Free<CircleNumberedElement>(30232, 113, {160, 200})));
    map.AddMapElement(AsElement(Free<CircleNumberedElement>(30233, 114, {220, 200})));
    map.AddMapElement(AsElement(Free<CircleNumberedElement>(30234, 115, {280, 200})));
    map.AddMapElement(AsElement(Circle<ScriptedSteerableElement>(30130, 116, {300, 300}, 8.0f)));
    map.AddMapElement(AsElement(Circle<ScriptedSteerableElement>(30131, 117, {340, 300}, 8.0f)));
    map.AddMapElement(AsElement(Circle<ScriptedSteerableElement>(40047, 118, {380, 300}, 8.0f)));
    map.AddMapElement(
        AsElement(Circle<ScriptedSteerableWithEffectElement>(40057, 119, {420, 300}, 8.0f)));
    auto plaque = Free<AchievementPlaqueElement>(1000002, 120, {40, 400});
    plaque->triggerGrid = {2, 26};
    map.AddMapElement(std::move(plaque));
    // A group may name members that come after it in the file.
    auto group = std::make_unique<GroupedNumberedElement>();
    group->mapElementID = 20023;
    group->groupNumber = 121;
    // Member 101 is already in the map, while 122 is added after the group. Resolving both works
    // because groups are built when the other elements exist.
    group->memberNumbers = {101, 122};
    map.AddMapElement(std::move(group));
    map.AddMapElement(Numbered<TileNumberedMapElement>(10032, 122, {5, 1}));
    return map;
}

// Each numbered element is looked up by its number and compared with one row; floors without
// numbers, obstacles and secondary units are checked separately afterwards.
TEST(ElementFactoryTest, EveryKindImportsWithItsClassNumberCellsAndFlags) {
    ElementWorld world(EveryKind().BuildBytes());
    struct Row {
        uint32_t number;
        std::type_index type;
        std::vector<Point> cells;
        bool enabled;
        bool hidden;
    };
    // An empty cell list means that the row checks class and flags alone. It does not claim that
    // the element is on no cell.
    const Row rows[] = {
        {101, typeid(Floor), {{3, 1}}, false, false},
        {102, typeid(Floor), {{4, 1}}, false, false},
        {103, typeid(Floor), {{7, 2}}, true, false},
        {104, typeid(Lever), {{8, 3}}, true, true},
        {105, typeid(MultiLever), {{9, 3}}, true, false},
        {106, typeid(SelectiveMultiLever), {{10, 3}}, true, false},
        {107, typeid(Door), {}, true, false},
        {108, typeid(AutomaticDoor), {{12, 3}, {12, 5}}, true, false},
        {109, typeid(MultiCheckpoint), {{13, 3}}, true, false},
        {110, typeid(ElevatorPad), {{14, 3}}, true, false},
        {111, typeid(Coin_Col), {{1, 8}, {2, 8}, {1, 13}, {3, 13}}, true, false},
        {112, typeid(Cake_Col), {{5, 8}, {7, 13}}, true, true},
        {113, typeid(Collectable), {{10, 12}, {7, 12}, {13, 12}, {10, 9}, {10, 15}}, true, false},
        {114, typeid(Collectable), {{13, 12}}, true, false},
        {115, typeid(Hat_Col), {{16, 8}, {18, 13}}, true, false},
        {116, typeid(SteerableIME), {}, true, false},
        {117, typeid(ScriptedSteerableIME), {}, true, false},
        {118, typeid(ScriptedSteerableIME), {}, true, false},
        {119, typeid(ScriptedSteerableIME), {}, true, false},
        {120, typeid(AchievementPlaque), {{2, 26}}, true, false},
        {121, typeid(NumberedInteractiveElementGroup), {}, false, false},
        {122, typeid(Floor), {{5, 1}}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        InteractiveMapElement* element = world.GetElements().GetElement(row.number);
        // The element is dereferenced so that typeid gives its dynamic class. This is an exact
        // match: a MultiLever would not pass as a Lever, as it would with a dynamic_cast.
        EXPECT_EQ(std::type_index(typeid(*element)), row.type);
        EXPECT_EQ(element->IsEnabled(), row.enabled);
        EXPECT_EQ(element->GetState()->hidden != 0, row.hidden);
        for (const Point& cell : row.cells) {
            // A cell can hold several elements: 13, 12 is expected for both 113 and 114. The test
            // therefore searches the list instead of comparing it as a whole.
            const auto there = world.GetPositionTrigger().GetElements(cell);
            EXPECT_NE(std::find(there.begin(), there.end(), element), there.end())
                << cell.x << "," << cell.y;
        }
    }
    // The unnumbered floors are on their cells.
    for (const Point& cell : {Point(1, 1), Point(2, 1), Point(2, 2), Point(5, 2), Point(6, 2)}) {
        // Fatal on failure, since the next line reads the first entry. Exactly one element also
        // shows that no pick-up or other kind reaches these cells.
        ASSERT_EQ(world.GetPositionTrigger().GetElements(cell).size(), 1u);
        EXPECT_TRUE(world.GetPositionTrigger().GetElements(cell)[0]->IsEnabled());
    }
    // 22 numbered elements and 7 floors without numbers; the group comes last.
    EXPECT_EQ(world.GetComponents().interactiveElements.size(), 29u);
    // The group's record stands before that of floor 122, yet its element is last, so the order of
    // elements is not simply the order of records.
    EXPECT_EQ(world.GetComponents().interactiveElements.back().get(),
              world.GetElements().GetElement(121));

    // Doors are obstacles; secondary units are the manager's and the simulator's.
    EXPECT_TRUE(world.GetWorld().GetBlockables().Exists(&world.ElementByNumber<Door>(107)));
    EXPECT_TRUE(
        world.GetWorld().GetBlockables().Exists(&world.ElementByNumber<AutomaticDoor>(108)));
    // The addresses are compared, not the values: the element and the manager must refer to the
    // same unit, or moving one would not show in the other.
    for (const uint32_t number : {116u, 117u, 118u, 119u}) {
        EXPECT_TRUE(world.GetSecondaryUnits().HasUnit(number)) << number;
        EXPECT_EQ(world.ElementByNumber<SteerableIME>(number).GetSecondaryUnit(),
                  &world.GetSecondaryUnits().GetUnit(number));
    }
    const SecondarySteerableUnit& roomba = world.GetSecondaryUnits().GetUnit(116);
    EXPECT_EQ(roomba.GetRadius(), 8.0f);
    // The speed depends on the kind: the unit of kind 30130 gets 30, while that of kind 40047 gets
    // 300, although both records have the same radius.
    EXPECT_EQ(roomba.GetUnit().steerable.GetMaxSteeringSpeed(), 30.0f);
    EXPECT_EQ(world.GetSecondaryUnits().GetUnit(118).GetUnit().steerable.GetMaxSteeringSpeed(),
              300.0f);
    // The record was given no actions, which the import accepts: the unit exists with an empty
    // runner.
    EXPECT_TRUE(world.ElementByNumber<ScriptedSteerableIME>(117).GetRunner().GetActions().empty());

    // The record-driven conveyor with direction 2 pushes toward -x at the record's speed.
    SteerableUnit& unit = world.AddUnit(1, world.GetWorld().CellCentre(7, 2));
    world.Step(3);
    EXPECT_LT(unit.steerable.GetVelocity().x, 0.0f);
    EXPECT_NEAR(unit.steerable.GetVelocity().y, 0.0f, 1e-3f);
}

// An import error names the record by its place in the map, counted from zero, and by its kind,
// followed by the cause. The texts are compared in full, so adding a record before the faulty one
// changes the expected index.
TEST(ElementFactoryTest, RecordsThatCannotBeBuiltStopTheImportWithTheirText) {
    struct Row {
        const char* name;
        std::function<void(MapBuilder&)> add;
        const char* message;
    };
    const Row rows[] = {
        {"a race checkpoint before any race mode",
         [](MapBuilder& map) {
             map.AddMapElement(Numbered<TileNumberedMapElement>(20015, 1, {1, 1}));
         },
         "element 0 (kind 20015): RaceModeElement must be added before creating race checkpoints"},
        // The controller is itself a note: naming it would make every wrong step, success and
        // finish call the controller again without end.
        {"a note sequence that names its own controller",
         [](MapBuilder& map) {
             // The note comes first, which makes the controller element 1 in the message. It also
             // makes number 2 a real note, leaving the controller's own number as the one thing
             // wrong.
             map.AddMapElement(Numbered<MusicalNoteElement>(10045, 2, {2, 1}));
             auto controller = Numbered<MusicalNoteControllerElement>(10041, 1, {1, 1});
             // The first sequence is valid and the second ends in 1, the controller's number. So
             // the check has to go through all sequences and all their notes, not just the first.
             controller->sequences = {{2}, {2, 1}};
             map.AddMapElement(std::move(controller));
         },
         "element 1 (kind 10041): note sequence names its own controller"},
        {"a note sequence without notes",
         [](MapBuilder& map) {
             auto controller = Numbered<MusicalNoteControllerElement>(10041, 1, {1, 1});
             // One sequence with no notes in it, which is different from having no sequences at
             // all.
             controller->sequences = {{}};
             map.AddMapElement(std::move(controller));
         },
         "element 0 (kind 10041): note sequence without notes"},
        {"a group naming no element",
         [](MapBuilder& map) {
             auto group = std::make_unique<GroupedNumberedElement>();
             group->mapElementID = 20024;
             // No element has number 9, so the error is raised even though groups wait for the
             // rest of the map.
             group->memberNumbers = {9};
             map.AddMapElement(std::move(group));
         },
         "element 0 (kind 20024): No such element number"},
        {"a unit whose radius is not a number",
         [](MapBuilder& map) {
             // Every ordered comparison with a NaN is false, so a test such as "radius below zero"
             // would let it through; the finite check has to be explicit.
             map.AddMapElement(AsElement(Circle<ScriptedSteerableElement>(
                 30130, 1, {40, 40}, std::numeric_limits<float>::quiet_NaN())));
         },
         "element 0 (kind 30130): secondary unit radius is not a finite size"},
        {"a scripted unit of infinite radius",
         [](MapBuilder& map) {
             map.AddMapElement(AsElement(Circle<ScriptedSteerableElement>(
                 40002, 1, {40, 40}, std::numeric_limits<float>::infinity())));
         },
         "element 0 (kind 40002): secondary unit radius is not a finite size"},
    };
    for (const Row& row : rows) {
        MapBuilder map = Testing::CellMap(8, 8);
        row.add(map);
        // The bytes are made outside the checked call, so an error while writing the map cannot
        // pass for the expected import error.
        const Zavediduver::Buffer bytes = map.BuildBytes();
        // The import runs in the constructor, so making the world is enough to raise the error;
        // the world is not used further.
        EXPECT_EQ(Testing::ErrorText([&] { ElementWorld world(bytes); }), row.message) << row.name;
    }
}

// Two records share number 7. The import keeps both elements, although a lookup by number can give
// just one unit.
TEST(ElementFactoryTest, ASecondaryUnitWhoseNumberIsTakenStillLivesWithItsElement) {
    MapBuilder map = Testing::CellMap(16, 16);
    map.AddMapElement(AsElement(Circle<ScriptedSteerableElement>(30130, 7, {40, 40}, 8.0f)));
    map.AddMapElement(AsElement(Circle<ScriptedSteerableElement>(30130, 7, {120, 120}, 8.0f)));
    ElementWorld world(map.BuildBytes());
    ASSERT_EQ(world.GetComponents().interactiveElements.size(), 2u);
    // Fetched by its place in the element list, since number 7 leads to the first unit. The cast
    // also confirms the class before the element is used.
    auto* second = dynamic_cast<SteerableIME*>(world.GetComponents().interactiveElements[1].get());
    ASSERT_NE(second, nullptr);
    // The manager keeps the first unit under the number; the second one moves on all the same.
    EXPECT_NE(&world.GetSecondaryUnits().GetUnit(7), second->GetSecondaryUnit());
    const FPoint start = second->GetSecondaryUnit()->GetPosition();
    world.Step(30);
    // A changed position after 30 steps shows that the second unit is simulated without being
    // listed under its number.
    EXPECT_FALSE(second->GetSecondaryUnit()->GetPosition() == start);
    // The state kept by the element must follow the unit it owns, not the one that the manager
    // holds under the same number.
    EXPECT_EQ(second->GetSecondaryUnitState().position, second->GetSecondaryUnit()->GetPosition());
}

TEST(ElementFactoryTest, PickUpCellsStayOnTheMap) {
    MapBuilder map = Testing::CellMap(4, 4);
    // The extremes of a 16-bit coordinate, on a map that reaches just from 0 to 64. The second
    // record has a y inside the map, so its x alone must keep it off.
    map.AddMapElement(AsElement(Free<CoinElement>(30178, 1, {32767, 32767})));
    map.AddMapElement(AsElement(Free<CircleNumberedElement>(30232, 2, {-32768, 8})));
    // Positions off the map do not stop the import, unlike the bad radii above.
    ElementWorld world(map.BuildBytes());
    // Neither reaches a cell of the map, so neither is offered to anyone.
    for (int16_t x = 0; x < 4; ++x) {
        for (int16_t y = 0; y < 4; ++y) {
            EXPECT_TRUE(world.GetPositionTrigger().GetElements({x, y}).empty()) << x << "," << y;
        }
    }
}

} // namespace
} // namespace Zaro
