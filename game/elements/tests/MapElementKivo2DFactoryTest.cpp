// The map element factory over a client world of one record of each kind it dispatches: the
// class each kind makes, its scale, anchor and children, the speaker map, the level's pick-ups,
// the fallbacks to plain tiles and decor, and the refusals.
#include "game/elements/factory/MapElementKivo2DFactory.h"

#include "core/elements/collectables/Collectable.h"
#include "core/elements/doors/AutomaticDoor.h"
#include "core/elements/doors/Door.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/format/MapComponents.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrame.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/elements/checkpoints/CheckpointKivo2D.h"
#include "game/elements/checkpoints/LitCheckpoint.h"
#include "game/elements/collectables/CollectableVisualMediator.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "game/elements/conveyors/DynamicConveyor.h"
#include "game/elements/factory/SimpleTiledIMEKivo2D.h"
#include "game/elements/traps/MusicalNoteKivo2D.h"
#include "game/elements/traps/MusicalNoteVisualMediator.h"
#include "game/elements/dareva/Dareva.h"
#include "game/elements/decor/BigWindow.h"
#include "game/elements/decor/CatKivo2D.h"
#include "game/elements/doors/AutomaticDoorKivo2D.h"
#include "game/elements/doors/AutomaticDoors.h"
#include "game/elements/doors/DoorVisualMediator.h"
#include "game/elements/drone/DeliveryDrone.h"
#include "game/elements/drone/DeliveryDroneKivo2D.h"
#include "game/elements/factory/ElementHooks.h"
#include "game/elements/factory/MediatedAnimatedSprite.h"
#include "game/elements/factory/SimpleElementKivo2D.h"
#include "game/elements/levers/LeverKivo2D.h"
#include "game/elements/pads/ElevatorPadKivo2D.h"
#include "game/elements/tests/ElementTestFixture.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/ElementRecord.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <typeinfo>

namespace {

using ElementTesting::ElementTest;
using GeometryLib::Point;
using Zaro::AsElement;

// Builds a client world from hand-made records, has the factory turn a record into a sprite, and
// inspects the sprite's class, scale, size, children and mediators. Records come in two sorts:
// those in the world's map, found by kind, and loose ones the fixture keeps alive, which a test
// makes for a kind or a number the map does not hold. Numbered records refer to elements in the
// world, so the numbers given while building the map are relied on by later tests. Creator tables
// are shared between tests and are emptied after them.
template <typename Record>
std::unique_ptr<Record> Tile(uint32_t kind, uint32_t number, Point cell) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    record->gridPosition = cell;
    // Record types without an element number compile too and drop the argument, which is why plain
    // kinds can pass 0.
    if constexpr (requires { record->elementNumber; }) {
        record->elementNumber = number;
    }
    return record;
}

// Like Tile, but for records placed by a point instead of a grid cell: {9, 9} is a cell there and
// a position here.
template <typename Record> std::unique_ptr<Record> Free(uint32_t kind, uint32_t number, Point at) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    record->position = at;
    if constexpr (requires { record->elementNumber; }) {
        record->elementNumber = number;
    }
    return record;
}

// One numbered record of each interactive kind, and a few plain ones, each numbered by its
// row so a failure names the kind.
Zavediduver::Buffer EveryInteractiveKind() {
    // Numbers must stay unique, as elements are looked up by them. Tests count on 11 being the
    // door, 12 the first automatic door, 20 the coin, and 99 being free.
    Zaro::MapBuilder map = Zaro::Testing::CellMap(32, 32);
    map.AddMapElement(Tile<Zaro::TileNumberedMapElement>(20011, 1, {1, 1}));
    map.AddMapElement(Tile<Zaro::TileNumberedMapElement>(20014, 2, {2, 1}));
    auto pad = Tile<Zaro::ElevatorPadElement>(20021, 3, {3, 1});
    pad->enabled = 1;
    map.AddMapElement(std::move(pad));
    auto conveyor = Tile<Zaro::ConveyorElement>(20022, 4, {4, 1});
    // The conveyor test depends on this direction and on the speed below: they become its arrow
    // rotation and its offset after half a second.
    conveyor->direction = 2;
    conveyor->speed = 64.0f;
    map.AddMapElement(std::move(conveyor));
    auto controller = Tile<Zaro::MusicalNoteControllerElement>(10041, 5, {5, 1});
    // One sequence that names notes 6 and 7, the two note records added next.
    controller->sequences = {{6, 7}};
    map.AddMapElement(std::move(controller));
    map.AddMapElement(Tile<Zaro::MusicalNoteElement>(10045, 6, {6, 1}));
    map.AddMapElement(Tile<Zaro::MusicalNoteElement>(10046, 7, {7, 1}));
    map.AddMapElement(Free<Zaro::SwitchElement>(20006, 10, {80, 80}));
    auto door = Free<Zaro::DoorElement>(20008, 11, {100, 40});
    door->width = 16;
    door->height = 16;
    door->closed = 1;
    map.AddMapElement(AsElement(std::move(door)));
    for (uint32_t kind : {20025u, 20026u, 20027u, 20028u, 20029u}) {
        // Turns the kind into the number: 20025 gives 12 and 20029 gives 16, which fills the range
        // between the door at 11 and the coin at 20.
        auto automatic = Free<Zaro::AutomaticDoorElement>(kind, kind - 20013, {200, 200});
        automatic->width = 16;
        automatic->height = 16;
        automatic->triggerGrids = {{12, 12}};
        map.AddMapElement(AsElement(std::move(automatic)));
    }
    map.AddMapElement(AsElement(Free<Zaro::CoinElement>(30178, 20, {40, 300})));
    map.AddMapElement(AsElement(Free<Zaro::CircleNumberedElement>(30203, 21, {80, 300})));
    map.AddMapElement(AsElement(Free<Zaro::CircleNumberedElement>(30232, 22, {120, 300})));
    for (auto [kind, number] : {std::pair{30131u, 23u}, std::pair{40055u, 24u}}) {
        auto unit = Free<Zaro::ScriptedSteerableElement>(kind, number, {300, 300});
        unit->SetRadius(8.0f);
        map.AddMapElement(AsElement(std::move(unit)));
    }
    return map.BuildBytes();
}

// Sets up the world first, then the depth calculator over its grid, then the factory over both.
// The speaker map belongs to the fixture, and the factory writes into it through a pointer, so a
// test can look at it, change it or detach it.
class MapElementKivo2DFactoryTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        m_world = std::make_unique<Zaro::Testing::ElementWorld>(
            EveryInteractiveKind(), Zaro::Testing::ElementWorld::Side::Client);
        // Held in an optional because it needs the grid, which exists only once the world has been
        // built.
        m_zOrders.emplace(Grid());
        m_factory = std::make_unique<MapElementKivo2DFactory>(Grid(), *m_zOrders, m_tracker,
                                                              m_world->GetElements(), m_players);
        m_factory->SetSpeakerNodes(&m_speakers);
    }
    void TearDown() override {
        // The lent creators live in shared tables and may capture a test's locals by reference, so
        // they must not reach the next test. The fallback test also needs kind 30130 to have no
        // creator.
        LentFreeElementCreators().clear();
        LentTileElementCreators().clear();
        // The factory was built over m_players from the base fixture, so it goes before the base
        // is torn down.
        m_factory.reset();
        ElementTest::TearDown();
    }

    Zaro::GridMap& Grid() { return m_world->GetWorld().GetGrid(); }
    // The map's record of a kind.
    Zaro::MapElement* Record(uint32_t kind) {
        // Returns the first match, which is enough because the map holds one record of a kind; the
        // map keeps ownership.
        for (const auto& element : m_world->GetMap().mapElements) {
            if (element->mapElementID == kind) {
                return element.get();
            }
        }
        ADD_FAILURE() << "no record of kind " << kind;
        return nullptr;
    }
    // The sprite the factory made for the record, on the map node.
    Scena::Sprite* Make(Zaro::MapElement* record) {
        Zaro::SpriteMediator* mediator = m_factory->Create(record);
        // Create returns the general mediator type; the cast reaches the node mediator, which
        // gives access to the sprite.
        auto* node = dynamic_cast<KivoNode1Mediator*>(mediator);
        EXPECT_NE(node, nullptr);
        // On the map node the sprite takes part in runFrames, so its updates and actions run.
        m_map->addChild(node->GetSprite());
        return node->GetSprite();
    }
    Scena::Sprite* Make(uint32_t kind) { return Make(Record(kind)); }
    // A plain record of a kind that the world does not hold, kept alive for the test.
    template <typename R> Zaro::MapElement* Loose(std::unique_ptr<R> record) {
        m_loose.push_back(AsElement(std::move(record)));
        // The list stores the Serializable base, and the cast back down is valid because the
        // records made by Tile and Free are map elements.
        return static_cast<Zaro::MapElement*>(m_loose.back().get());
    }

    // Declared ahead of the members that refer to it: destruction runs in reverse, so the world
    // outlives the depth calculator and the tracker.
    std::unique_ptr<Zaro::Testing::ElementWorld> m_world;
    std::optional<ElementTesting::LevelZOrders> m_zOrders;
    Zaro::NodeGridTracker m_tracker;
    MapElementKivo2DFactory::SpeakerNodes m_speakers;
    std::unique_ptr<MapElementKivo2DFactory> m_factory;
    std::vector<std::unique_ptr<Zavediduver::Serializable>> m_loose;
};

using DoorKivo2D = SimpleElementKivo2D<Zaro::Door, Zaro::DoorState>;
using CollectableKivo2D = SimpleElementKivo2D<Zaro::Collectable, Zaro::CollectableState>;
using SteerableIMEKivo2D =
    SimpleElementKivo2D<Zaro::SteerableIME, Zaro::SecondarySteerableUnitState>;

// Gives false for null and true for classes derived from T. Being a plain function, it can also
// serve as a predicate in the tables below.
template <typename T> bool Is(const Scena::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

// Kind 20029 has the same record class as the other automatic doors, yet it is expected as the
// plain door sprite, unlike 20025 and 20028.
TEST_F(MapElementKivo2DFactoryTest, EveryInteractiveRowMakesItsSpriteAtTheAssetScale) {
    const struct {
        uint32_t kind;
        std::function<bool(const Scena::Sprite*)> made;
    } rows[] = {
        {20011, Is<CheckpointKivo2D>},
        {20014, Is<CheckpointKivo2D>},
        {20021, Is<ElevatorPadKivo2D>},
        {20022,
         [](const Scena::Sprite* sprite) {
             // The tile is recognised by what it carries, a single DynamicConveyor child; the
             // count is tested first so that the index is valid.
             return sprite->getChildrenCount() == 1 &&
                    Is<DynamicConveyor>(sprite->getChildren()[0]);
         }},
        {20006, Is<LeverKivo2D>},
        {20008, Is<DoorKivo2D>},
        {20025, Is<AutomaticDoorKivo2D>},
        {20028, Is<AutomaticDoorKivo2D>},
        {20029, Is<DoorKivo2D>},
        {30178, Is<CollectableKivo2D>},
        {30203, Is<CollectableKivo2D>},
        {30232, Is<CollectableKivo2D>},
        {30131, Is<DeliveryDroneKivo2D>},
        {40055,
         [](const Scena::Sprite* sprite) {
             // The sprite type alone would not tell which character was made, so the child picture
             // is checked as well.
             return Is<SteerableIMEKivo2D>(sprite) && sprite->getChildrenCount() == 1 &&
                    Is<Dareva>(sprite->getChildren()[0]);
         }},
    };
    for (const auto& row : rows) {
        Scena::Sprite* sprite = Make(row.kind);
        EXPECT_TRUE(row.made(sprite)) << row.kind;
        EXPECT_FLOAT_EQ(sprite->getScale(), 0.4f) << row.kind;
    }
}

TEST_F(MapElementKivo2DFactoryTest, CheckpointKindsCycleThroughTheFourSchemes) {
    auto* first = dynamic_cast<CheckpointKivo2D*>(Make(20011));
    auto* fourth = dynamic_cast<CheckpointKivo2D*>(Make(20014));
    // The second run of kinds starts again at the first scheme.
    auto* fifth = dynamic_cast<CheckpointKivo2D*>(
        Make(Loose(Tile<Zaro::TileNumberedMapElement>(20015, 1, {9, 9}))));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(fourth, nullptr);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(first->GetLitCheckpoint()->GetColorScheme(), 0);
    EXPECT_EQ(fourth->GetLitCheckpoint()->GetColorScheme(), 3);
    // The scheme is the distance from 20011 modulo four, so 20015 gives 4 mod 4 = 0. The wrap has
    // to come before SetColorScheme, which would clamp 4 to 3.
    EXPECT_EQ(fifth->GetLitCheckpoint()->GetColorScheme(), 0);
    EXPECT_EQ(first->getContentSize(), Scena::Size(160, 160));
}

TEST_F(MapElementKivo2DFactoryTest, ConveyorTileTakesTheConveyorsSizeSpeedAndDirection) {
    Scena::Sprite* tile = Make(20022);
    auto* conveyor = dynamic_cast<DynamicConveyor*>(tile->getChildren()[0]);
    ASSERT_NE(conveyor, nullptr);
    EXPECT_EQ(tile->getContentSize(), Scena::Size(160, 160));
    EXPECT_FALSE(tile->isStretchEnabled());
    // Half of the 160 x 160 tile, so the conveyor sits at its centre.
    EXPECT_EQ(conveyor->getPosition(), Scena::Vec2(80, 80));
    // Direction 2 from the record comes out as half a turn.
    EXPECT_EQ(conveyor->GetArrowHolder()->getRotation(), -180.0f);
    EXPECT_TRUE(conveyor->IsPlaying());
    runFrames(1, 0.5f);
    // Speed is in map units and the offset in the tile's own units: 64 a second for 0.5 s is 32,
    // and 32 divided by the 0.4 scale is 80.
    EXPECT_NEAR(conveyor->GetOffset(), 80.0f, 0.01f);
}

// The controller shows its corner pieces, the notes do not; each tile is a 160 x 160 sprite
// with the note picture at its centre and the note mediator in charge of its states.
TEST_F(MapElementKivo2DFactoryTest, NoteTilesCarryTheirPictureAndMediator) {
    for (const auto& [kind, corners] : {std::pair{10041u, true}, std::pair{10045u, false},
                                        std::pair{10046u, false}}) {
        // Names the kind in a failure, which matters here because a failed ASSERT ends the whole
        // loop.
        SCOPED_TRACE(kind);
        auto* tile = dynamic_cast<SimpleTiledIMEKivo2D<Zaro::MusicalNoteState>*>(Make(kind));
        ASSERT_NE(tile, nullptr);
        EXPECT_FLOAT_EQ(tile->getScale(), 0.4f);
        // At the 0.4 scale this covers 64 x 64 map units.
        EXPECT_EQ(tile->getContentSize(), Scena::Size(160, 160));
        EXPECT_FALSE(tile->isStretchEnabled());
        ASSERT_EQ(tile->getChildrenCount(), 1u);
        auto* picture = dynamic_cast<MusicalNoteKivo2D*>(tile->getChildren()[0]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPosition(), Scena::Vec2(80, 80));
        EXPECT_EQ(picture->GetCorners()[0]->isVisible(), corners);
        auto* visual = dynamic_cast<MusicalNoteVisualMediator*>(tile->GetVisualMediator());
        ASSERT_NE(visual, nullptr);
        // The mediator must point back at the tile itself and not at the picture inside it, so
        // that state changes act on the whole tile.
        EXPECT_EQ(visual->GetNode(), tile);
    }
}

TEST_F(MapElementKivo2DFactoryTest, PickUpsAreAnchoredAtTheirTopRightCorner) {
    for (uint32_t kind : {30178u, 30203u, 30232u}) {
        Scena::Sprite* sprite = Make(kind);
        // With this anchor the sprite's position is its top right corner, and the picture extends
        // left and down from there.
        EXPECT_EQ(sprite->getAnchorPoint(), Scena::Vec2(1, 1)) << kind;
        EXPECT_FALSE(sprite->isStretchEnabled()) << kind;
    }
}

// Kinds 20025 and 20026 share one picture class, so a class check cannot separate them and the
// frame names are compared instead. 20027 and 20028 have classes of their own.
TEST_F(MapElementKivo2DFactoryTest, AutomaticDoorKindsPickTheirPhasesPicture) {
    const struct {
        uint32_t kind;
        std::function<bool(const AutomaticDoorInterface*)> picture;
    } rows[] = {
        {20025,
         [](const AutomaticDoorInterface* door) {
             auto* p1 = dynamic_cast<const AutomaticDoorP1P2*>(door);
             return p1 != nullptr && p1->GetLeftFrameName() == "door_big_left.png";
         }},
        {20026,
         [](const AutomaticDoorInterface* door) {
             auto* p2 = dynamic_cast<const AutomaticDoorP1P2*>(door);
             return p2 != nullptr && p2->GetRightFrameName() == "p2_door_right.png";
         }},
        {20027, [](const AutomaticDoorInterface* door) { return Is<AutomaticDoorP3>(door); }},
        {20028, [](const AutomaticDoorInterface* door) { return Is<AutomaticDoorP4>(door); }},
    };
    for (const auto& row : rows) {
        auto* sprite = dynamic_cast<AutomaticDoorKivo2D*>(Make(row.kind));
        ASSERT_NE(sprite, nullptr) << row.kind;
        EXPECT_TRUE(row.picture(sprite->GetDoor())) << row.kind;
        // The sprite takes its size from the door picture it holds, so anything laid out by the
        // sprite's size fits the door.
        EXPECT_EQ(sprite->getContentSize(), sprite->GetDoor()->getContentSize()) << row.kind;
    }
}

// Four ways of having nothing special to make end in the same sprite class: one tile kind, two
// free kinds, and a set piece whose creator has not been lent.
TEST_F(MapElementKivo2DFactoryTest, PlainKindsFallBackToTilesAndDecorWithTheShowHideSet) {
    const struct {
        const char* name;
        Zaro::MapElement* record;
    } rows[] = {
        {"tile without a row: 20019", Loose(Tile<Zaro::WholeTileMapElement>(20019, 0, {9, 9}))},
        {"free without a row: 40053", Loose(Free<Zaro::FreeMapElement>(40053, 0, {9, 9}))},
        {"free without a row: 40054", Loose(Free<Zaro::FreeMapElement>(40054, 0, {9, 9}))},
        {"set piece with no creator lent", Loose(Free<Zaro::FreeMapElement>(30130, 0, {9, 9}))},
    };
    for (const auto& row : rows) {
        auto* sprite = dynamic_cast<MediatedAnimatedSprite*>(Make(row.record));
        ASSERT_NE(sprite, nullptr) << row.name;
        EXPECT_NE(dynamic_cast<MapElement2DVisualMediator*>(sprite->GetVisualMediator()), nullptr)
            << row.name;
        // 40054's row mirrors it, which the node does with a negative scale.
        EXPECT_FLOAT_EQ(std::fabs(sprite->getScale()), 0.4f) << row.name;
        // A still picture has no loop to hold on to, in contrast to the conveyor floor pieces in
        // the next test.
        EXPECT_TRUE(sprite->GetKeptActions().empty()) << row.name;
    }
}

TEST_F(MapElementKivo2DFactoryTest, ConveyorFloorPiecesLoopTheirFramesAndKeepTheLoop) {
    auto* piece = dynamic_cast<MediatedAnimatedSprite*>(
        Make(Loose(Tile<Zaro::WholeTileMapElement>(20002, 0, {9, 9}))));
    ASSERT_NE(piece, nullptr);
    // The sprite holds a reference to the loop besides running it, so the action stays alive even
    // when it is stopped.
    ASSERT_EQ(piece->GetKeptActions().size(), 1u);
    EXPECT_EQ(piece->getNumberOfRunningActions(), 1u);
}

TEST_F(MapElementKivo2DFactoryTest, PhaseTwoFloorTilesTakeAWeightedPicture) {
    // A fixed seed makes the 60 draws repeatable; otherwise a picture of low weight could be
    // missed in some runs.
    Zavediduver::EasyRandom::Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        Scena::Sprite* tile = Make(Loose(Tile<Zaro::WholeTileMapElement>(3, 0, {9, 9})));
        ASSERT_NE(tile->getSpriteFrame(), nullptr);
        seen.insert(tile->getSpriteFrame()->getName());
    }
    // The comparison is exact, so a third picture turning up fails the test just as a missing one
    // does.
    EXPECT_EQ(seen, (std::set<std::string>{"p2_floor_0.png", "p2_floor_2.png"}));
}

TEST_F(MapElementKivo2DFactoryTest, PickUpDecorJoinsThisFactorysListOnly) {
    // Made over the same world and grid, so a list kept in shared state would show up in both
    // factories.
    MapElementKivo2DFactory other(Grid(), *m_zOrders, m_tracker, m_world->GetElements(), m_players);
    Scena::Sprite* cup = Make(Loose(Free<Zaro::FreeMapElement>(30186, 0, {9, 9})));
    Scena::Sprite* box = Make(Loose(Free<Zaro::FreeMapElement>(30187, 0, {9, 9})));
    // Made but left out of the expected list: this kind is no pick-up, though its number follows
    // directly on two that are.
    Make(Loose(Free<Zaro::FreeMapElement>(30188, 0, {9, 9})));
    // The order is the order of creation.
    EXPECT_THAT(m_factory->GetPickups(), ::testing::ElementsAre(cup, box));
    // Another level's factory, made meanwhile, neither empties nor shares the list.
    EXPECT_TRUE(other.GetPickups().empty());
}

TEST_F(MapElementKivo2DFactoryTest, SpeakersAreRegisteredLastOneWinsAndNotWithoutAMap) {
    Scena::Sprite* first = Make(40055);
    EXPECT_EQ(m_speakers.at("DAREVA"), first);
    // Blanks the entry so that the next check can pass only if the second sprite was written into
    // it.
    m_speakers["DAREVA"] = nullptr;
    Scena::Sprite* second = Make(40055);
    EXPECT_EQ(m_speakers.at("DAREVA"), second);
    m_factory->SetSpeakerNodes(nullptr);
    // Emptied after the factory has let go of the map, so any entry found later would be a write
    // through the old pointer.
    m_speakers.clear();
    Make(40055);
    EXPECT_TRUE(m_speakers.empty());
}

TEST_F(MapElementKivo2DFactoryTest, DecorCreatorsBuildTheirParts) {
    Scena::Sprite* window = Make(Loose(Free<Zaro::FreeMapElement>(30100, 0, {9, 9})));
    ASSERT_TRUE(Is<BigWindow>(window));
    // The phase follows from the kind, as the record carries nothing else that could set it.
    EXPECT_EQ(dynamic_cast<BigWindow*>(window)->GetPhase(), 3);

    Scena::Sprite* leftCat = Make(Loose(Free<Zaro::FreeMapElement>(30162, 0, {9, 9})));
    Scena::Sprite* rightCat = Make(Loose(Free<Zaro::FreeMapElement>(30166, 0, {9, 9})));
    for (Scena::Sprite* container : {leftCat, rightCat}) {
        ASSERT_TRUE(Is<MediatedSprite>(container));
        ASSERT_EQ(container->getChildrenCount(), 1u);
        // The container copies the size of the cat inside it, so it can be placed and anchored
        // like the picture.
        EXPECT_EQ(container->getContentSize(), container->getChildren()[0]->getContentSize());
    }
    // The two kinds build the same class and differ in the facing: 30162 looks left and 30166
    // right.
    EXPECT_FALSE(dynamic_cast<CatKivo2D*>(leftCat->getChildren()[0])->IsFacingRight());
    EXPECT_TRUE(dynamic_cast<CatKivo2D*>(rightCat->getChildren()[0])->IsFacingRight());

    Scena::Sprite* plant = Make(Loose(Free<Zaro::FreeMapElement>(30190, 0, {9, 9})));
    ASSERT_EQ(plant->getChildrenCount(), 1u);
    // The child sits at the middle of the plant's top edge, in the plant's own unscaled units.
    EXPECT_EQ(plant->getChildren()[0]->getPosition(),
              Scena::Vec2(plant->getContentSize().width / 2, plant->getContentSize().height));

    Scena::Sprite* chute = Make(Loose(Free<Zaro::FreeMapElement>(30114, 0, {9, 9})));
    EXPECT_EQ(chute->getNumberOfRunningActions(), 1u);
}

TEST_F(MapElementKivo2DFactoryTest, LentCreatorsServeTheirKinds) {
    int calls = 0;
    // The table is keyed by kind, and an entry replaces the plain decor that kind 30130 gets in
    // the fallback test.
    LentFreeElementCreators()[30130] = [&](MapElementKivo2DFactory& factory,
                                           const Zaro::FreeElementProperties&,
                                           Zaro::FreeMapElement*) -> Zaro::SpriteMediator* {
        ++calls;
        MediatedSprite* sprite = MediatedSprite::create();
        MapElementKivo2DFactory::ScaleToAsset(sprite);
        // Registers through the factory it was handed, so lent creators reach the same speaker map
        // as the built-in kinds, and again the later sprite wins.
        factory.RegisterSpeaker("MAN", sprite);
        // What is returned must be a mediator that Make can cast to KivoNode1Mediator.
        return sprite->GetMediator();
    };
    Scena::Sprite* first = Make(Loose(Free<Zaro::FreeMapElement>(30130, 0, {9, 9})));
    Scena::Sprite* second = Make(Loose(Free<Zaro::FreeMapElement>(30130, 0, {9, 9})));
    EXPECT_EQ(calls, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(m_speakers.at("MAN"), second);
}

// The first three rows fail on the number: 99 names nothing, while 11 and 20 exist but belong to a
// door and a coin. The last fails on the record's class, before any number matters.
TEST_F(MapElementKivo2DFactoryTest, RefusalsNameWhatIsWrong) {
    const struct {
        const char* name;
        Zaro::MapElement* record;
        const char* message;
    } rows[] = {
        {"numbered record naming nothing",
         Loose(Tile<Zaro::TileNumberedMapElement>(20011, 99, {9, 9})), "No such element number"},
        {"checkpoint naming the door", Loose(Tile<Zaro::TileNumberedMapElement>(20012, 11, {9, 9})),
         "numbered element is of wrong type"},
        {"lever naming the coin", Loose(Free<Zaro::SwitchElement>(20006, 20, {9, 9})),
         "numbered element is of wrong type"},
        {"plaque kind without a plaque record",
         Loose(Free<Zaro::FreeNumberedMapElement>(1000002, 1, {9, 9})), "not achievement plaque"},
    };
    for (const auto& row : rows) {
        try {
            // Calls Create directly instead of Make, since no sprite is expected to come back.
            m_factory->Create(row.record);
            ADD_FAILURE() << row.name;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), row.message) << row.name;
        }
    }
}

// With the right record class the kind is accepted, and the lack of a creator leads to decor
// instead of a refusal.
TEST_F(MapElementKivo2DFactoryTest, APlaqueWithoutALentCreatorIsPlainDecor) {
    auto plaque = Free<Zaro::AchievementPlaqueElement>(1000003, 1, {9, 9});
    EXPECT_TRUE(Is<MediatedAnimatedSprite>(Make(Loose(std::move(plaque)))));
}

TEST_F(MapElementKivo2DFactoryTest, StandaloneElementMediatorHasNoNodeAndTheStandardSet) {
    std::unique_ptr<MapElement2DVisualMediator> visual =
        MapElementKivo2DFactory::CreateMapElement2DVisualMediator();
    ASSERT_NE(visual, nullptr);
    // The node is filled in later by the sprite that takes the mediator, as MediatedAnimatedSprite
    // does with itself.
    EXPECT_EQ(visual->GetNode(), nullptr);
    // Without a node nothing is played, so nothing needs a sound either.
    visual->PlayVisualStateAnimation(1, 0);
    EXPECT_TRUE(playedClips().empty());
}

} // namespace

namespace {

// Needs no world or factory object, because the sprite and its mediator both come from static
// functions.
class MediatedAnimatedSpriteTest : public ElementTesting::ElementTest {};

TEST_F(MediatedAnimatedSpriteTest, AMissingFrameGivesASpriteWithoutAPictureAndKeptActionsLive) {
    MediatedAnimatedSprite* sprite = MediatedAnimatedSprite::create(
        "no_such_frame.png", MapElementKivo2DFactory::CreateMapElement2DVisualMediator());
    ASSERT_NE(sprite, nullptr);
    m_map->addChild(sprite);
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->GetVisualMediator()->GetNode(), sprite);
    ASSERT_NE(sprite->GetMediator(), nullptr);
    // The sprite has two mediators: the visual one passed in, and its own, through which the
    // factory's callers reach it.
    EXPECT_EQ(sprite->GetMediator()->GetSprite(), sprite);
    Scena::Action* kept = Scena::DelayTime::create(1.0f);
    // The action is kept but never run, so no action manager holds a reference to it.
    sprite->KeepAction(kept);
    // Ending a frame releases the reference left over from create, so the count of one checked
    // next is the sprite's own.
    runFrames(1, 0.01f);
    // Retained by the sprite past the frame's release.
    EXPECT_EQ(kept->referenceCount(), 1u);
}

// Derives from the factory fixture to reuse its world and Make; the tests of the base are not run
// again under this name.
class AutomaticDoorKivo2DTest : public MapElementKivo2DFactoryTest {};

TEST_F(AutomaticDoorKivo2DTest, ADoorThatIsOpenWhenShownSlidesOpenAndClosesAgain) {
    // Kind 20025 is number 12 on the map.
    auto& door = m_world->ElementByNumber<Zaro::AutomaticDoor>(12);
    auto* state = dynamic_cast<Zaro::DoorState*>(door.GetState());
    ASSERT_NE(state, nullptr);
    // Set before the sprite exists, so the door is already open when it is first shown.
    state->state = Zaro::EDoorState::Opened;
    auto* sprite = dynamic_cast<AutomaticDoorKivo2D*>(Make(20025));
    ASSERT_NE(sprite, nullptr);
    auto* picture = dynamic_cast<AutomaticDoorP1P2*>(sprite->GetDoor());
    ASSERT_NE(picture, nullptr);
    runFrames(1, 0.2f);
    // One frame of 0.2 s must complete the slide, because the leaves are compared with their exact
    // end positions.
    EXPECT_EQ(picture->GetLeft()->getPosition(), picture->GetLeftOpen());
    EXPECT_EQ(picture->GetRight()->getPosition(), picture->GetRightOpen());
    // Automatic doors make no sound of their own.
    EXPECT_TRUE(playedClips().empty());
    for (int update = 0; update < 30; ++update) {
        runFrames(1, 0.01f);
    }
    state->state = Zaro::EDoorState::Closed;
    // A short frame comes ahead of the long one, so the closing slide can start in the first and
    // finish in the second.
    runFrames(1, 0.01f);
    runFrames(1, 0.2f);
    EXPECT_EQ(picture->GetLeft()->getPosition(), picture->GetLeftClosed());
}

} // namespace
