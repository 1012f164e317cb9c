/*
 * Keeps two indexes in step: from a cell to its obstacles, for point queries, and from an obstacle
 * to the cells it was filed under, for removal. Add fills both and Erase empties both, with a
 * running count of entries held under a budget. An obstacle that changes shape has to go through
 * Update, or queries keep using its old cells.
 */
#include "core/level/grid/BlockableManager.h"

#include <algorithm>
#include <stdexcept>

namespace Zaro {

BlockableManager::~BlockableManager() {
    // Releases the last added obstacle first, an order that the vector's own destructor does not
    // promise.
    while (!m_owned.empty()) {
        m_owned.pop_back();
    }
}

void BlockableManager::Add(Blockable* blockable) {
    if (blockable == nullptr || Exists(blockable)) {
        return;
    }
    const std::vector<GeometryLib::Point>& cells = blockable->GetBoundingGrids();
    // Checked before anything is changed, so a refused obstacle leaves the index as it was.
    if (m_entryCount + cells.size() > EntryBudget()) {
        throw std::runtime_error("obstacles cover too many cells");
    }
    m_entryCount += cells.size();
    for (const GeometryLib::Point& cell : cells) {
        m_cellIndex[cell].push_back(blockable);
    }
    // Stores a copy of the cells, because the obstacle may report others by the time it is erased.
    m_reverseIndex.emplace(blockable, cells);
}

void BlockableManager::Own(std::unique_ptr<Blockable>& blockable) {
    if (!blockable) {
        return;
    }
    // Runs before the move, so the caller still owns the obstacle if Add throws.
    Add(blockable.get());
    m_owned.push_back(std::move(blockable));
}

void BlockableManager::Erase(Blockable* blockable) {
    const auto entry = m_reverseIndex.find(blockable);
    if (entry == m_reverseIndex.end()) {
        return;
    }
    for (const GeometryLib::Point& cell : entry->second) {
        const auto found = m_cellIndex.find(cell);
        if (found == m_cellIndex.end()) {
            continue;
        }
        std::erase(found->second, blockable);
        if (found->second.empty()) {
            m_cellIndex.erase(found);
        }
    }
    m_entryCount -= entry->second.size();
    m_reverseIndex.erase(entry);
}

uint64_t BlockableManager::EntryBudget() const {
    // The 2 adds the ring on both sides: a map of 10 x 8 cells allows 32 * 12 * 10 = 3840 entries.
    const auto columns = static_cast<uint64_t>(std::max(0, m_gridMap.GetGridWidth())) + 2;
    const auto rows = static_cast<uint64_t>(std::max(0, m_gridMap.GetGridHeight())) + 2;
    return kMaxEntriesPerCell * columns * rows;
}

void BlockableManager::Update(Blockable* blockable) {
    Erase(blockable);
    Add(blockable);
}

bool BlockableManager::Exists(Blockable* blockable) const {
    return m_reverseIndex.contains(blockable);
}

Blockable* BlockableManager::IsOccupied(const GeometryLib::FPoint& point) const {
    // The rounded point only picks the cell; the obstacles themselves are asked about the exact
    // point.
    const GeometryLib::Point cell =
        m_gridMap.GetGridFromPosition(GeometryLib::FPointToPoint(point));
    const auto found = m_cellIndex.find(cell);
    if (found == m_cellIndex.end()) {
        return nullptr;
    }
    for (Blockable* blockable : found->second) {
        if (blockable->IsBlockedAt(point)) {
            return blockable;
        }
    }
    return nullptr;
}

} // namespace Zaro
