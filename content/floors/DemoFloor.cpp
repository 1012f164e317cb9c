#include "content/floors/DemoFloor.h"

#include "content/floors/ElementRecord.h"
#include "content/floors/FloorKit.h"
#include "content/floors/FloorRecords.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/events/MapEventData.h"
#include "core/level/traps/IntervalTrapElement.h"

namespace Zaro {

namespace {

constexpr uint32_t kColumns = 14;
constexpr uint32_t kRows = 9;
// The tile of the art and of every other floor.
constexpr uint32_t kTile = 64;

// The numbers of the demo floor's elements.
constexpr uint32_t kDoorNumber = 12;

GeometryLib::Point Pixel(uint32_t column, uint32_t row) {
    return CellCorner(column, row, kTile);
}

// The wall down the middle, with the door's gap in its lowest three rows.
constexpr uint32_t kWallColumn = kColumns / 2;
constexpr uint32_t kDoorRow = kRows - 4;

// Wall sprites on the inner wall, a kill tile that cycles, a checkpoint, a lever that opens
// the door in the gap, a coin, the exit pad, an event that greets the player and sets the kill
// tile going on the way to it, and an event that speaks when the player nears the exit.
void AddFloorContent(MapBuilder& builder) {
    for (uint32_t row = 1; row < kDoorRow; ++row) {
        auto wall = Element<WholeTileMapElement>(ElementKind::WallVerticalMiddle);
        wall->gridPosition = Cell(kWallColumn, row);
        builder.AddMapElement(AsElement(std::move(wall)));
    }

    auto trap = std::make_unique<IntervalTrapElement>();
    trap->mapElementID = ElementKind::TrapDoor;
    trap->coveredGrids = {Cell(3, 3)};
    trap->trapNumber = 1;
    trap->gridPosition = Cell(3, 3);
    trap->startOffset = 0.5f;
    trap->activeDuration = 1.0f;
    trap->transitionDuration = 0.4f;
    builder.AddTrap(std::move(trap));

    auto checkpoint = Element<TileNumberedMapElement>(ElementKind::Checkpoint);
    checkpoint->gridPosition = Cell(5, 6);
    checkpoint->elementNumber = 10;
    builder.AddMapElement(AsElement(std::move(checkpoint)));

    AddLeverAndDoor(builder, Pixel(2, 6), 11, Pixel(kWallColumn, kDoorRow), kDoorNumber, kTile);

    AddCoin(builder, Pixel(10, 2), 13, 10);

    auto exit = Element<ElevatorPadElement>(ElementKind::ExitPad);
    exit->gridPosition = Cell(12, 3);
    exit->elementNumber = 14;
    exit->enabled = 1;
    builder.AddMapElement(AsElement(std::move(exit)));

    auto sign = OnceAt(1, Cell(11, 3));
    sign->actions.push_back(std::make_unique<NumberActionData>(kPlayDialogAction, 2));
    builder.AddMapEvent(std::move(sign));

    auto greeting = OnceAt(2, Cell(2, 2));
    greeting->actions.push_back(std::make_unique<NumberActionData>(kPlayDialogAction, 1));
    greeting->actions.push_back(std::make_unique<NumberActionData>(kEnableTrapAction, 1));
    builder.AddMapEvent(std::move(greeting));
}

} // namespace

MapBuilder BuildDemoMap() {
    MapBuilder builder;
    builder.SetName("demo").SetSpawnPoint(CellCentre(1, 1, kTile));
    builder.SetGrid(MapProperties(kColumns * kTile, kRows * kTile, kTile));
    for (uint32_t column = 0; column < kColumns; ++column) {
        builder.Block(column, 0).Block(column, kRows - 1);
    }
    for (uint32_t row = 0; row < kRows; ++row) {
        builder.Block(0, row).Block(kColumns - 1, row);
    }
    for (uint32_t row = 1; row < kDoorRow; ++row) {
        builder.Block(kWallColumn, row);
    }
    builder.ComputeFreeRectangles();
    builder.AddDialog(DialogEntry("Welcome to the demo floor.", "", 1, CellCentre(2, 2, kTile)));
    builder.AddDialog(DialogEntry("The way on is through the gap.", "DAREVA", 2,
                                  CellCentre(kWallColumn, 4, kTile)));
    builder.AddZOrder(ZOrder(0, "floor", 0, 1));
    AddFloorContent(builder);
    const auto height = kRows * kTile;
    const auto half = kColumns * kTile / 2;
    builder.AddCameraRegion(
        GeometryLib::Rect(half, height, GeometryLib::Point(0, height)),
        {TransitionRegion(
            1, GeometryLib::Rect(kTile, height, GeometryLib::Point(half - kTile, height)))});
    builder.AddCameraRegion(
        GeometryLib::Rect(half, height, GeometryLib::Point(half, height)),
        {TransitionRegion(0, GeometryLib::Rect(kTile, height, GeometryLib::Point(half, height)))});
    return builder;
}

} // namespace Zaro
