#include "core/elements/NumberedElementManager.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/TrapSpawner.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/grid/GridMap.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/factories/Trap2DPlacer.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "foundation/utilities/EasyRandom.h"
#include "testsupport/elements/TrapRecords.h"
#include "testsupport/view/RecordingFactories.h"
#include "testsupport/view/RecordingNode.h"
#include "testsupport/view/TestPrinters.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;

template <typename Record> std::unique_ptr<Record> ElementOfKind(uint32_t kind) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    return record;
}

// 10 rows of 32-pixel cells; the factory's nodes are 160 x 160 at scale 0.2.
class FactoryFixture : public ::testing::Test {
protected:
    GridMap grid{MapProperties(320, 320, 32)};
    ZOrderCalculator zOrders{grid};
    NodeGridTracker tracker;
    NumberedElementManager numbered;
    Testing::RecordingMapElement2DFactory factory{grid, zOrders, tracker, numbered};
};

TEST_F(FactoryFixture, EachZLayerTakesItsOperationOfTheElementsRowOrPosition) {
    // Tile cell (1, 2); free position (40, 80), half-way up row 2. Both records add 4 and
    // their rows 3.
    struct Row {
        int layer;
        int tile;
        int free;
    };
    const Row rows[] = {
        {0, 3500, 3500},
        {1, 3750, 3750},
        {2, 3999, 3999},
        {3, 1003500, 1003500},
        {4, 1003750, 1003750 - 142},
        {5, 1003999, 1003999},
        {6, 1003750, 1003750 + 125 - 142},
        {7, 3750, 1003750 - 142},
    };
    WholeTileMapElement tile;
    tile.gridPosition = Point(1, 2);
    tile.zOrderOffset = 4;
    FreeMapElement free;
    free.position = Point(40, 80);
    free.zOrderOffset = 4;
    Testing::RecordingSpriteMediator node;
    for (const Row& row : rows) {
        TileElementProperties tileRow;
        tileRow.zLayer = row.layer;
        tileRow.zOffset = 3;
        factory.SetTileZOrder(&node, tileRow, &tile);
        EXPECT_EQ(node.zOrder, row.tile + 7) << "tile layer " << row.layer;
        FreeElementProperties freeRow;
        freeRow.zLayer = row.layer;
        freeRow.zOffset = 3;
        factory.SetFreeZOrder(&node, freeRow, &free);
        EXPECT_EQ(node.zOrder, row.free + 7) << "free layer " << row.layer;
    }
}

TEST_F(FactoryFixture, AKindsRowPlacesTurnsMirrorsAndTracksItsNode) {
    struct Row {
        const char* what;
        uint32_t kind;
        bool tile;
        bool hidden;
        FPoint position;
        std::optional<float> rotation;
        bool flippedX;
        std::optional<unsigned char> opacity;
        bool tracked;
    };
    // Nodes are centred over the cell's or the position's lower-left corner: + 16 each way.
    const Row rows[] = {
        {"a wall tile", 16, true, false, FPoint(48, 80), 0.0f, false, 255, true},
        {"an untracked turned tile", 20003, true, false, FPoint(48, 80), 90.0f, false, 255, false},
        {"an untracked tile with no turn keeps its own", 20002, true, false, FPoint(48, 80),
         std::nullopt, false, 255, false},
        {"a tile hidden at start keeps its opacity", 16, true, true, FPoint(48, 80), 0.0f, false,
         std::nullopt, true},
        {"a mirrored free prop", 30006, false, false, FPoint(56, 96), 0.0f, true, 255, true},
        {"an untracked free door top", 20008, false, false, FPoint(56, 96), 0.0f, false, 255,
         false},
    };
    for (const Row& row : rows) {
        NodeGridTracker rowTracker;
        Testing::RecordingMapElement2DFactory rowFactory{grid, zOrders, rowTracker, numbered};
        std::unique_ptr<MapElement> element;
        if (row.tile) {
            auto tile = ElementOfKind<WholeTileMapElement>(row.kind);
            tile->gridPosition = Point(1, 2);
            element = std::move(tile);
        } else {
            auto free = ElementOfKind<FreeMapElement>(row.kind);
            free->position = Point(40, 80);
            element = std::move(free);
        }
        element->hidden = row.hidden ? 1 : 0;
        auto* node =
            dynamic_cast<Testing::RecordingSpriteMediator*>(rowFactory.Create(element.get()));
        ASSERT_NE(node, nullptr) << row.what;
        EXPECT_EQ(rowFactory.created.at(0).shown, element.get()) << row.what;
        EXPECT_EQ(node->position, row.position) << row.what;
        EXPECT_EQ(node->rotation, row.rotation) << row.what;
        EXPECT_EQ(node->flippedX, row.flippedX) << row.what;
        EXPECT_EQ(node->opacity, row.opacity) << row.what;
        const auto& onCell = rowTracker.GetNodes(Point(1, 2));
        EXPECT_EQ(onCell.size(), row.tracked ? 1u : 0u) << row.what;
    }
}

TEST_F(FactoryFixture, ARandomlyTurnedTileGetsARightAngleChosenAnewForEach) {
    Zavediduver::EasyRandom::Seed(39);
    std::set<float> angles;
    std::vector<std::unique_ptr<WholeTileMapElement>> tiles;
    for (int i = 0; i < 40; ++i) {
        tiles.push_back(ElementOfKind<WholeTileMapElement>(2));
        auto* node =
            dynamic_cast<Testing::RecordingSpriteMediator*>(factory.Create(tiles.back().get()));
        ASSERT_TRUE(node->rotation.has_value());
        angles.insert(*node->rotation);
    }
    EXPECT_EQ(angles, (std::set<float>{0.0f, 90.0f, 180.0f, 270.0f}));
}

TEST_F(FactoryFixture, AKindOrRecordTheFactoryCannotPlaceIsRefused) {
    struct Row {
        std::unique_ptr<MapElement> element;
        const char* error;
    };
    Row rows[] = {
        {ElementOfKind<WholeTileMapElement>(999999), "no such map element id"},
        {ElementOfKind<FreeMapElement>(16), "element is not tile"},
        {ElementOfKind<WholeTileMapElement>(30006), "element is not freeMapElement"},
        {nullptr, "no such map element id"},
    };
    for (Row& row : rows) {
        try {
            factory.Create(row.element.get());
            ADD_FAILURE() << row.error;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), row.error);
        }
    }
    EXPECT_TRUE(factory.created.empty());
}

// The traps of these tests spawn nothing.
class NoSpawner : public TrapSpawner {
public:
    Trap* Spawn(TrapElement*) override { return nullptr; }
    void RemoveSpawned(unsigned int) override {}
};

TEST_F(FactoryFixture, TrapNodesArePlacedOnTheirCellsInListOrderWithoutNarrowing) {
    NoSpawner spawner;
    Testing::RecordingTrap2DFactory traps{spawner, grid, tracker, zOrders};
    traps.nodeSize = FPoint(161, 161);
    traps.nodeScale = 0.5f;
    std::vector<std::unique_ptr<IntervalTrapElement>> records;
    std::vector<std::unique_ptr<Trap>> list;
    // The second cell lies far beyond the 16-bit pixel range: 1100 x 32 = 35200.
    for (const Point& cell : {Point(1, 2), Point(1100, 2)}) {
        records.push_back(Testing::MakeTrapRecord(10003, 1, cell, {}));
        list.push_back(std::make_unique<IntervalTrap>(records.back().get(), nullptr));
    }
    Testing::RecordingNodeMediator gridMap;
    Trap2DPlacer placer(list, &gridMap, traps);
    placer.PlaceAll();
    ASSERT_EQ(traps.created.size(), 2u);
    EXPECT_EQ(traps.created[0].shown, list[0].get());
    EXPECT_EQ(gridMap.children,
              (std::vector<NodeMediator*>{traps.created[0].node, traps.created[1].node}));
    // Half of 161 x 0.5, in whole pixels: 40.
    EXPECT_EQ(traps.created[0].node->position, FPoint(32 + 40, 64 + 40));
    EXPECT_EQ(traps.created[1].node->position, FPoint(35200 + 40, 64 + 40));
}

// A presentation that knows no trap of one kind, as the engine side refuses kinds it has no
// picture for.
class RefusingTrap2DFactory : public Testing::RecordingTrap2DFactory {
public:
    using RecordingTrap2DFactory::RecordingTrap2DFactory;

protected:
    NodeMediator* DoCreate(Trap* trap) override {
        if (trap->GetTrapElement()->mapElementID == 10018) {
            throw std::runtime_error("No such trap id");
        }
        return RecordingTrap2DFactory::DoCreate(trap);
    }
};

TEST_F(FactoryFixture, ATrapWithoutAPresentationIsRefusedByItsRecordsPlace) {
    NoSpawner spawner;
    RefusingTrap2DFactory traps{spawner, grid, tracker, zOrders};
    std::vector<std::unique_ptr<IntervalTrapElement>> records;
    std::vector<std::unique_ptr<Trap>> list;
    for (uint32_t kind : {10003u, 10018u}) {
        records.push_back(Testing::MakeTrapRecord(kind, 1, Point(1, 2), {}));
        list.push_back(std::make_unique<IntervalTrap>(records.back().get(), nullptr));
    }
    Testing::RecordingNodeMediator gridMap;
    Trap2DPlacer placer(list, &gridMap, traps);
    try {
        placer.PlaceAll();
        ADD_FAILURE() << "kind 10018 placed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "trap 1 (kind 10018): No such trap id");
    }
}

} // namespace
} // namespace Zaro
