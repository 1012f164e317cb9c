#pragma once

#include "core/level/grid/Blockable.h"
#include "core/level/grid/GridMap.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Zaro {

// The obstacles of a map indexed by grid cell, so a point query looks at one cell's
// obstacles only.
class BlockableManager : public BlockableUpdater {
public:
    explicit BlockableManager(GridMap& gridMap) : m_gridMap(gridMap) {}
    ~BlockableManager() override;

    BlockableManager(const BlockableManager&) = delete;
    BlockableManager& operator=(const BlockableManager&) = delete;

    // Indexes an obstacle that its caller keeps owning (a door); it must stay alive while
    // indexed. Adding it twice changes nothing. Throws std::runtime_error when the index would
    // pass its budget of cell entries.
    void Add(Blockable* blockable);
    // Indexes the obstacle and takes it over; `blockable` is left empty.
    void Own(std::unique_ptr<Blockable>& blockable);
    // Drops the obstacle from the index without releasing ownership.
    void Erase(Blockable* blockable);
    void Update(Blockable* blockable) override;
    bool Exists(Blockable* blockable) const;

    // The first obstacle filed under the point's cell that blocks the point, or null.
    Blockable* IsOccupied(const GeometryLib::FPoint& point) const;

    GridMap& GetGridMap() const { return m_gridMap; }

    // Map files decide how many cells each obstacle covers, so the index holds at most this
    // many entries per cell of the map and its ring on average: far more than any real level
    // needs, yet it keeps a crafted map from asking for memory without bound.
    static constexpr uint64_t kMaxEntriesPerCell = 32;

private:
    uint64_t EntryBudget() const;

    // A cell's obstacles in the order they were added, so which one answers a query does not
    // depend on where they sit in memory.
    std::unordered_map<GeometryLib::Point, std::vector<Blockable*>> m_cellIndex;
    std::unordered_map<Blockable*, std::vector<GeometryLib::Point>> m_reverseIndex;
    GridMap& m_gridMap;
    std::vector<std::unique_ptr<Blockable>> m_owned;
    uint64_t m_entryCount = 0;
};

} // namespace Zaro
