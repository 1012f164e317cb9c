#include "testsupport/units/TestWorld.h"

#include "core/level/RectBlockable.h"
#include "core/units/BlockableAvoid.h"

#include <stdexcept>

namespace Zaro::Testing {

using GeometryLib::FPoint;

TestWorld::TestWorld(const std::vector<std::string>& rows, uint32_t tileSize) {
    if (rows.empty() || rows.front().empty()) {
        throw std::invalid_argument("a test world needs at least one tile");
    }
    const auto width = static_cast<uint32_t>(rows.front().size());
    const auto height = static_cast<uint32_t>(rows.size());
    m_grid.New(MapProperties(width * tileSize, height * tileSize, tileSize));
    // As the grid reader does: a rectangular obstacle for every blocked tile.
    for (uint32_t row = 0; row < height; ++row) {
        const std::string& line = rows[row];
        const uint32_t y = height - 1 - row;
        for (uint32_t x = 0; x < width && x < line.size(); ++x) {
            if (line[x] != '#') {
                continue;
            }
            const GeometryLib::Point origin(static_cast<int16_t>(x * tileSize),
                                            static_cast<int16_t>(y * tileSize));
            m_grid.SetTileStatus(origin, TileStatus::Blocked);
            std::unique_ptr<Blockable> wall = std::make_unique<RectBlockable>(
                m_grid, m_blockables,
                GeometryLib::FRect(static_cast<float>(tileSize), static_cast<float>(tileSize),
                                   GeometryLib::PointToFPoint(origin)));
            m_blockables.Own(wall);
        }
    }
    m_units.AddRemovalListener(&m_checkpoints);
    m_simulator.SetTimeStep(kStep);
}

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
        std::make_unique<BlockableAvoid>(unit.steerable, m_blockables);
    unit.steerer.AppendPermanentSteering(avoid);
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

FPoint TestWorld::CellCentre(int x, int y) const {
    const auto tile = static_cast<float>(m_grid.GetProperties().tileSize);
    return FPoint(static_cast<float>(x) * tile + tile * 0.5f,
                  static_cast<float>(y) * tile + tile * 0.5f);
}

bool TestWorld::IsWallAt(const FPoint& position) const {
    return !m_grid.IsUnoccupied(position);
}

} // namespace Zaro::Testing
