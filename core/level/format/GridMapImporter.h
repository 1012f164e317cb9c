#pragma once

#include "core/level/format/StreamImporter.h"
#include "core/level/grid/BlockableManager.h"
#include "core/level/grid/GridMap.h"
#include "foundation/geometry/Rect.h"
#include "foundation/utilities/Logger.h"

#include <vector>

namespace Zaro {

// Reads the grid section: map properties, one status byte per tile and the maximal free
// rectangles. Every blocked tile also becomes a square obstacle when a manager is set.
class GridMapImporter : public Zavediduver::StreamImporter {
public:
    // Without a rectangle vector the rectangles are not read.
    GridMapImporter(GridMap* gridMap, std::vector<GeometryLib::Rect>* rectangles)
        : m_rectangles(rectangles), m_gridMap(gridMap) {}

    void SetBlockableManager(BlockableManager* manager) { m_blockableManager = manager; }

    // Throws std::runtime_error for a section shorter than it claims, or for properties that
    // would give no usable grid.
    void ImportFromStream(Zavediduver::ByteReader& in) override;

private:
    MapProperties ReadMapProperties(Zavediduver::ByteReader& section);
    void ReadGridData(Zavediduver::ByteReader& section, const MapProperties& properties);
    void ReadMaximalRectangles(Zavediduver::ByteReader& section, const MapProperties& properties);

    std::vector<GeometryLib::Rect>* m_rectangles;
    GridMap* m_gridMap;
    Zavediduver::Logger m_logger;
    BlockableManager* m_blockableManager = nullptr;
};

} // namespace Zaro
