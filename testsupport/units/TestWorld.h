#pragma once

#include "core/level/format/MapComponents.h"
#include "core/units/CheckpointManager.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/utilities/Buffer.h"

#include <memory>
#include <string>
#include <vector>

namespace Zaro::Testing {

// A small world for tests and benchmarks: a map built with the map builder and read back as a
// session reads it, the player units, the checkpoints and the simulator, stepped at the
// server's 0.03 s. Units are added the way the session adds them: the unit, then obstacle
// avoidance, then the simulator.
class TestWorld {
public:
    static constexpr float kStep = 0.03f;

    // The rows are drawn as on screen: the first string is the top row (the highest y),
    // '#' a wall tile, anything else free. All rows have the width of the first.
    explicit TestWorld(const std::vector<std::string>& rows, uint32_t tileSize = 16);
    // A world over a whole map file, such as one composed with the map builder.
    explicit TestWorld(const Zavediduver::Buffer& mapBytes);
    // A world whose map components are still empty: the owner's importer fills them, as a
    // session's map import does.
    enum class Unloaded { Map };
    explicit TestWorld(Unloaded);
    // An open grid of the given size in tiles, walled on its border.
    static std::unique_ptr<TestWorld> WalledRoom(int width, int height, uint32_t tileSize = 16);

    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    SteerableUnit& AddUnit(unsigned int clientId, const GeometryLib::FPoint& position);
    void RemoveUnit(unsigned int clientId);
    void Step(int steps = 1);

    // The centre of a cell in map pixels.
    GeometryLib::FPoint CellCentre(int x, int y) const;
    bool IsWallAt(const GeometryLib::FPoint& position) const;

    MapComponents& GetMap() { return m_map; }
    GridMap& GetGrid() { return m_map.gridMapComponents.gridMap; }
    BlockableManager& GetBlockables() { return m_map.blockableManager; }
    SteerableUnitManager& GetUnits() { return m_units; }
    CheckpointManager& GetCheckpoints() { return m_checkpoints; }
    SteerableSimulator& GetSimulator() { return m_simulator; }

private:
    void Start();

    MapComponents m_map;
    CheckpointManager m_checkpoints;
    SteerableUnitManager m_units;
    SteerableSimulator m_simulator;
};

} // namespace Zaro::Testing
