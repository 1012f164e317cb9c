/*
 * Loads the grid section of a map file into the grid map, turning blocked tiles into wall
 * obstacles. The section is read front to back: properties, one status byte per tile, then the
 * maximal rectangles if a target list was supplied. Each step starts where the previous one left
 * the reader, so their order cannot change.
 */
#include "core/level/GridMapImporter.h"

#include "core/level/RectBlockable.h"
#include "core/level/SectionReading.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Zaro {

void GridMapImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    // A stream that ends before the size word counts as having no grid section, and the grid map
    // stays as it was.
    const std::optional<uint32_t> size = ReadSectionWord(in);
    if (!size) {
        return;
    }
    Zavediduver::ByteReader section = in.Frame(*size, "grid section");
    const MapProperties properties = ReadMapProperties(section);
    ReadGridData(section, properties);
    if (m_rectangles != nullptr) {
        ReadMaximalRectangles(section);
    }
    m_logger.Log(Zavediduver::Logger::INFO, "Grid map imported");
}

MapProperties GridMapImporter::ReadMapProperties(Zavediduver::ByteReader& section) {
    const MapProperties properties = MapProperties::Deserialize(section);
    // Logged ahead of the validation, so the values can still be found in the log when validation
    // throws.
    m_logger.Log(Zavediduver::Logger::INFO,
                 "Map properties imported " + std::to_string(properties.tileSize) + " " +
                     std::to_string(properties.height) + " " + std::to_string(properties.width));
    // ReadGridData divides by tileSize and relies on this check having run.
    ValidateMapProperties(properties);
    return properties;
}

void GridMapImporter::ReadGridData(Zavediduver::ByteReader& section,
                                   const MapProperties& properties) {
    // Whole tiles only: a width of 100 with tiles of 32 gives 3 columns. The product is taken in
    // 64 bits because 70000 by 70000 tiles, 4,900,000,000, would wrap in 32.
    const uint64_t columns = properties.width / properties.tileSize;
    const uint64_t rows = properties.height / properties.tileSize;
    const uint64_t tileCount = columns * rows;
    // Checked before New, so a section too short for its stated size throws while the old grid is
    // still in place.
    if (tileCount > section.Remaining()) {
        throw std::runtime_error("grid section holds " + std::to_string(section.Remaining()) +
                                 " bytes, fewer than its " + std::to_string(tileCount) + " tiles");
    }
    const unsigned char* tiles = section.Take(tileCount, "tile statuses");
    m_gridMap->New(properties);
    const float side = static_cast<float>(properties.tileSize);
    m_gridMap->ForAllTilesDo([&](const GeometryLib::Point& origin, TileStatus& status) {
        // The bytes lie row by row. With tiles of 20 and 10 columns, the origin (40, 60) is column
        // 2, row 3, and so byte 3 * 10 + 2 = 32.
        const uint64_t column = static_cast<uint64_t>(origin.x) / properties.tileSize;
        const uint64_t row = static_cast<uint64_t>(origin.y) / properties.tileSize;
        status = TileStatusByteConverter::ConvertByteToTileStatus(tiles[row * columns + column]);
        // Without a blockable manager the tile still gets its Blocked status, but no wall object
        // is built.
        if (status == TileStatus::Blocked && m_blockableManager != nullptr) {
            std::unique_ptr<Blockable> wall = std::make_unique<RectBlockable>(
                *m_gridMap, *m_blockableManager,
                GeometryLib::FRect(side, side, GeometryLib::PointToFPoint(origin)));
            m_blockableManager->Own(wall);
        }
    });
    m_logger.Log(Zavediduver::Logger::INFO, "Grid imported size " + std::to_string(tileCount));
}

void GridMapImporter::ReadMaximalRectangles(Zavediduver::ByteReader& section) {
    section.Skip(4, "grid section spare word");
    const uint32_t count = section.ReadCount(12, "maximal rectangles");
    // Cleared first, so a repeated import replaces the list instead of adding to it.
    m_rectangles->clear();
    m_rectangles->reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        m_rectangles->push_back(GeometryLib::Rect::Deserialize(section));
    }
    m_logger.Log(Zavediduver::Logger::INFO, "Maximal rectangle imported total " +
                                                std::to_string(m_rectangles->size()) +
                                                " rectangles");
}

} // namespace Zaro
