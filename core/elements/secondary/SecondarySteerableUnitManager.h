#pragma once

#include "core/elements/secondary/SecondarySteerableUnit.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Zaro {

class GridMap;

// Owns the secondary units of a world by id (their element's number) and indexes them by the
// cells they cover. The server re-indexes them at the end of every step, so a step works with
// the cells of the step before.
class SecondarySteerableUnitManager {
public:
    // The units covering a cell, in id order, so every world meets them alike.
    using Units = std::vector<SecondarySteerableUnit*>;

    explicit SecondarySteerableUnitManager(GridMap& grid);
    ~SecondarySteerableUnitManager();

    SecondarySteerableUnitManager(const SecondarySteerableUnitManager&) = delete;
    SecondarySteerableUnitManager& operator=(const SecondarySteerableUnitManager&) = delete;

    // Indexes and takes the unit; returns it. An id already present keeps its unit, and the
    // new unit stays with the caller.
    SecondarySteerableUnit* Add(unsigned int id, std::unique_ptr<SecondarySteerableUnit>& unit);
    void AddUnitGrids(unsigned int id, SecondarySteerableUnit* unit);
    // Throws std::out_of_range for an id never added.
    void RemoveUnitGrids(unsigned int id);
    // Throws std::out_of_range for an id never added.
    void Remove(unsigned int id);
    bool HasUnit(unsigned int id) const { return m_units.count(id) != 0; }
    // Throws std::out_of_range for an unknown id.
    SecondarySteerableUnit& GetUnit(unsigned int id) const { return *m_units.at(id); }

    void UpdateUnitGridPositions();
    Units GetUnitsAtGridPos(const GeometryLib::Point& cell) const;
    // The units of the cell that holds the integer map point.
    Units GetUnitsAtPosition(const GeometryLib::Point& point) const;

    const std::map<uint32_t, std::unique_ptr<SecondarySteerableUnit>>& GetUnits() const {
        return m_units;
    }

private:
    GridMap& m_grid;
    std::map<uint32_t, std::unique_ptr<SecondarySteerableUnit>> m_units;
    std::unordered_map<GeometryLib::Point, std::map<uint32_t, SecondarySteerableUnit*>>
        m_unitsAtCell;
    std::unordered_map<uint32_t, std::unordered_set<GeometryLib::Point>> m_cellsOfUnit;
    // The range the cells of each unit were computed from, so a unit that stays within its
    // cells is not filed anew at every step.
    std::unordered_map<uint32_t, GeometryLib::CellBounds> m_boundsOfUnit;
};

} // namespace Zaro
