/*
 * Keeps units by id along with a two-way index: from a cell to the units covering it, and from a
 * unit to the cells it was filed under. Add files a unit, UpdateUnitGridPositions refiles those
 * whose cell range has changed, and the lookups read nothing but the index. A unit that moves is
 * therefore still found under its old cells until the next refresh.
 */
#include "core/elements/secondary/SecondarySteerableUnitManager.h"

#include "core/level/grid/GridMap.h"

namespace Zaro {

SecondarySteerableUnitManager::SecondarySteerableUnitManager(GridMap& grid) : m_grid(grid) {}

SecondarySteerableUnitManager::~SecondarySteerableUnitManager() = default;

SecondarySteerableUnit*
SecondarySteerableUnitManager::Add(unsigned int id, std::unique_ptr<SecondarySteerableUnit>& unit) {
    if (HasUnit(id)) {
        return m_units.at(id).get();
    }
    SecondarySteerableUnit* added = unit.get();
    // The raw pointer filed here stays good after the move below, because moving a unique_ptr
    // hands over ownership and leaves the object where it is.
    AddUnitGrids(id, added);
    m_units.emplace(id, std::move(unit));
    return added;
}

namespace {

bool SameBounds(const GeometryLib::CellBounds& a, const GeometryLib::CellBounds& b) {
    return a.firstX == b.firstX && a.lastX == b.lastX && a.firstY == b.firstY && a.lastY == b.lastY;
}

} // namespace

void SecondarySteerableUnitManager::AddUnitGrids(unsigned int id, SecondarySteerableUnit* unit) {
    m_boundsOfUnit[id] = unit->GetOccupiedBounds(m_grid);
    std::unordered_set<GeometryLib::Point> cells = unit->GetOccupiedGrids(m_grid);
    for (const GeometryLib::Point& cell : cells) {
        m_unitsAtCell[cell].emplace(id, unit);
    }
    m_cellsOfUnit[id] = std::move(cells);
}

void SecondarySteerableUnitManager::RemoveUnitGrids(unsigned int id) {
    const auto found = m_cellsOfUnit.find(id);
    if (found == m_cellsOfUnit.end()) {
        throw std::out_of_range("no secondary unit has that id");
    }
    // Walks the cells noted when the unit was filed, not those it covers now: it may have moved
    // since, and entries left under the old cells would outlive the unit after Remove.
    for (const GeometryLib::Point& cell : found->second) {
        const auto units = m_unitsAtCell.find(cell);
        if (units == m_unitsAtCell.end()) {
            continue;
        }
        units->second.erase(id);
        // Emptied cells are dropped, so the index does not grow with every cell a unit has ever
        // crossed.
        if (units->second.empty()) {
            m_unitsAtCell.erase(units);
        }
    }
    m_cellsOfUnit.erase(found);
    m_boundsOfUnit.erase(id);
}

void SecondarySteerableUnitManager::Remove(unsigned int id) {
    if (!HasUnit(id)) {
        throw std::out_of_range("no secondary unit has that id");
    }
    // The index holds plain pointers, so the unit leaves it before the erase below destroys the
    // unit.
    RemoveUnitGrids(id);
    m_units.erase(id);
}

void SecondarySteerableUnitManager::UpdateUnitGridPositions() {
    for (const auto& [id, unit] : m_units) {
        const auto filed = m_boundsOfUnit.find(id);
        // A unit whose range was columns 3 to 5 and rows 2 to 4 and still is gets skipped, however
        // far it moved inside its cells; one more column on either side has it filed anew.
        if (filed != m_boundsOfUnit.end() &&
            SameBounds(filed->second, unit->GetOccupiedBounds(m_grid))) {
            continue;
        }
        RemoveUnitGrids(id);
        AddUnitGrids(id, unit.get());
    }
}

SecondarySteerableUnitManager::Units
SecondarySteerableUnitManager::GetUnitsAtGridPos(const GeometryLib::Point& cell) const {
    Units units;
    const auto found = m_unitsAtCell.find(cell);
    if (found != m_unitsAtCell.end()) {
        units.reserve(found->second.size());
        for (const auto& [id, unit] : found->second) {
            units.push_back(unit);
        }
    }
    // The list is a copy, so a caller can keep walking it while the index changes; its pointers
    // last only as long as the units do.
    return units;
}

SecondarySteerableUnitManager::Units
SecondarySteerableUnitManager::GetUnitsAtPosition(const GeometryLib::Point& point) const {
    return GetUnitsAtGridPos(m_grid.GetGridFromPosition(point));
}

} // namespace Zaro
