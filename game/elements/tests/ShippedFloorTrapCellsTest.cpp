// The traps of every floor we ship as the level shows them: a trap's picture is one square on
// its own cell, so a trap that kills on several cells shows one pit and the others kill unseen.
// Each cell where a trap can kill must lie under the picture of that trap.
#include "content/floors/DemoFloor.h"
#include "content/floors/FloorRegistry.h"
#include "core/elements/traps/Trap.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/format/MapComponents.h"
#include "core/level/traps/TrapElement.h"
#include "engine/nodes/Node.h"
#include "game/elements/tests/TrapTestFixture.h"

#include <gtest/gtest.h>

namespace TrapTesting {
namespace {

// Traps whose picture is not the factory's one square: the red-green light stands beside its
// zone and lays a tinted zone over all of its cells; the boss's own presentation draws its
// body over every cell of it.
bool DrawsBeyondItsCell(uint32_t kind) {
    return kind == 10015 || kind == 10028 || (kind >= 10049 && kind <= 10051);
}

// A vortex pulls on every cell within its radius but kills only within half a tile of its
// centre, which is its own cell.
std::vector<GeometryLib::Point> KillingCells(const Zaro::TrapElement& record) {
    if (record.mapElementID == Zaro::ElementKind::Vortex) {
        return {record.gridPosition};
    }
    return {record.coveredGrids.begin(), record.coveredGrids.end()};
}

struct Floor {
    std::string path;
    Zavediduver::Buffer bytes;
};

std::vector<Floor> FloorsWeShip() {
    std::vector<Floor> floors;
    for (const Zaro::FloorEntry& floor : Zaro::FloorRegistry()) {
        floors.push_back({floor.path, floor.build().BuildBytes()});
    }
    floors.push_back({"demo.map", Zaro::BuildDemoMap().BuildBytes()});
    return floors;
}

using ShippedFloorTraps = TrapTest;

TEST_F(ShippedFloorTraps, EveryCellWhereATrapKillsLiesUnderThatTrapsPicture) {
    std::size_t checked = 0;
    for (const Floor& floor : FloorsWeShip()) {
        Load(floor.bytes);
        const float tile = static_cast<float>(
            m_world->GetMap().gridMapComponents.gridMap.GetProperties().tileSize);
        for (const auto& record : m_world->GetMap().trapElements) {
            if (DrawsBeyondItsCell(record->mapElementID)) {
                continue;
            }
            const Scena::Node* node = Place(record->trapNumber);
            const Scena::Rect picture = node->getBoundingBox();
            for (const GeometryLib::Point& cell : KillingCells(*record)) {
                const Scena::Vec2 centre((static_cast<float>(cell.x) + 0.5f) * tile,
                                         (static_cast<float>(cell.y) + 0.5f) * tile);
                EXPECT_TRUE(picture.containsPoint(centre))
                    << floor.path << ": trap " << record->trapNumber << " (kind "
                    << record->mapElementID << ") kills on cell (" << cell.x << ", " << cell.y
                    << "), outside its picture at (" << picture.origin.x << ", " << picture.origin.y
                    << ") of " << picture.size.width << " x " << picture.size.height;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 20u) << "the floors' trap cells were not all reached";
}

} // namespace
} // namespace TrapTesting
