/*
 * Sets up a map, units, checkpoints and a simulator that tests advance by hand. Drawn rows are
 * turned into map bytes and imported, so they take the same path as a complete map file. Every
 * constructor ends in Start, which connects the parts before the first unit is added.
 */
#include "testsupport/units/TestWorld.h"

#include "core/units/BlockableAvoid.h"
#include "content/floors/MapBuilder.h"
#include "testsupport/level/MapLoading.h"

#include <stdexcept>

namespace Zaro::Testing {

using GeometryLib::FPoint;

TestWorld::TestWorld(const std::vector<std::string>& rows, uint32_t tileSize) {
    if (rows.empty() || rows.front().empty()) {
        throw std::invalid_argument("a test world needs at least one tile");
    }
    const auto width = static_cast<uint32_t>(rows.front().size());
    const auto height = static_cast<uint32_t>(rows.size());
    MapBuilder builder;
    builder.SetGrid(MapProperties(width * tileSize, height * tileSize, tileSize));
    for (uint32_t line = 0; line < height; ++line) {
        // Tiles missing from a row shorter than the first stay free, and those beyond the first
        // row's width are ignored.
        for (uint32_t x = 0; x < width && x < rows[line].size(); ++x) {
            if (rows[line][x] == '#') {
                builder.Block(x, height - 1 - line);
            }
        }
    }
    ImportMap(builder.BuildBytes(), m_map);
    Start();
}

TestWorld::TestWorld(const Zavediduver::Buffer& mapBytes) {
    ImportMap(mapBytes, m_map);
    Start();
}

TestWorld::TestWorld(Unloaded /*unloaded*/) {
    Start();
}

void TestWorld::Start() {
    // Lets the checkpoints hear of each unit that m_units removes.
    m_units.AddRemovalListener(&m_checkpoints);
    m_simulator.SetTimeStep(kStep);
}

// The width must be at least 1, since front and back need a character. A height of 0 gives no rows
// and makes the constructor throw.
std::unique_ptr<TestWorld> TestWorld::WalledRoom(int width, int height, uint32_t tileSize) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row(static_cast<std::size_t>(width), '.');
        row.front() = '#';
        row.back() = '#';
        if (y == 0 || y == height - 1) {
            row.assign(static_cast<std::size_t>(width), '#');
        }
        rows.push_back(row);
    }
    return std::make_unique<TestWorld>(rows, tileSize);
}

SteerableUnit& TestWorld::AddUnit(unsigned int clientId, const FPoint& position) {
    m_units.Create(clientId);
    SteerableUnit& unit = m_units.GetUnit(clientId);
    unit.steerable.SetPosition(position);
    std::unique_ptr<Steering> avoid =
        std::make_unique<BlockableAvoid>(unit.steerable, m_map.blockableManager);
    unit.steerer.AppendPermanentSteering(avoid);
    // The simulator gets a pointer to the unit held by m_units, so the id is registered in two
    // places and RemoveUnit has to clear both.
    m_simulator.AddSteerableUnit(clientId, &unit);
    return unit;
}

void TestWorld::RemoveUnit(unsigned int clientId) {
    m_units.Remove(clientId);
    m_simulator.RemoveSteerableUnit(clientId);
}

void TestWorld::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        m_simulator.Update();
    }
}

// Half a tile is kept as a fraction here: with 5-pixel tiles cell 1 has its centre at 7.5.
FPoint TestWorld::CellCentre(int x, int y) const {
    const auto tile = static_cast<float>(m_map.gridMapComponents.gridMap.GetProperties().tileSize);
    return FPoint(static_cast<float>(x) * tile + tile * 0.5f,
                  static_cast<float>(y) * tile + tile * 0.5f);
}

bool TestWorld::IsWallAt(const FPoint& position) const {
    return !m_map.gridMapComponents.gridMap.IsUnoccupied(position);
}

} // namespace Zaro::Testing
