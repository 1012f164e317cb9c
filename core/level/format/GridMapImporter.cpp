/*
 * Loads the grid section in steps that must follow the byte order: properties, tile statuses, then
 * maximal rectangles. The properties give the column and row counts the later steps work with, and
 * they are validated before those steps divide by tileSize. The tile step rebuilds the grid map
 * and may add a wall per blocked tile; the rectangle step keeps its results within the map. An
 * absent section leaves the targets as they were.
 */
#include "core/level/format/GridMapImporter.h"

#include "core/level/format/SectionReading.h"
#include "core/level/grid/RectBlockable.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Zaro {

void GridMapImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    const std::optional<uint32_t> size = ReadSectionWord(in);
    if (!size) {
        return;
    }
    Zavediduver::ByteReader section = in.Frame(*size, "grid section");
    const MapProperties properties = ReadMapProperties(section);
    ReadGridData(section, properties);
    // The rectangles come last in the frame, so leaving them unread does not shift the sections
    // that follow.
    if (m_rectangles != nullptr) {
        ReadMaximalRectangles(section, properties);
    }
    m_logger.Log(Zavediduver::Logger::INFO, "Grid map imported");
}

MapProperties GridMapImporter::ReadMapProperties(Zavediduver::ByteReader& section) {
    const MapProperties properties = MapProperties::Deserialize(section);
    m_logger.Log(Zavediduver::Logger::INFO,
                 "Map properties imported " + std::to_string(properties.tileSize) + " " +
                     std::to_string(properties.height) + " " + std::to_string(properties.width));
    ValidateMapProperties(properties);
    return properties;
}

void GridMapImporter::ReadGridData(Zavediduver::ByteReader& section,
                                   const MapProperties& properties) {
    // Width and height are in pixels: 640 by 480 with a tileSize of 32 gives 20 columns, 15 rows
    // and 300 status bytes. The 64-bit values keep the product from wrapping.
    const uint64_t columns = properties.width / properties.tileSize;
    const uint64_t rows = properties.height / properties.tileSize;
    const uint64_t tileCount = columns * rows;
    // Checked before New, so a short section throws with the grid map unchanged.
    if (tileCount > section.Remaining()) {
        throw std::runtime_error("grid section holds " + std::to_string(section.Remaining()) +
                                 " bytes, fewer than its " + std::to_string(tileCount) + " tiles");
    }
    const unsigned char* tiles = section.Take(tileCount, "tile statuses");
    m_gridMap->New(properties);
    const float side = static_cast<float>(properties.tileSize);
    m_gridMap->ForAllTilesDo([&](const GeometryLib::Point& origin, TileStatus& status) {
        // Tile origins are in pixels and the bytes run row by row: at tileSize 32 with 20 columns,
        // origin (64, 32) is column 2, row 1, byte 22.
        const uint64_t column = static_cast<uint64_t>(origin.x) / properties.tileSize;
        const uint64_t row = static_cast<uint64_t>(origin.y) / properties.tileSize;
        status = TileStatusByteConverter::ConvertByteToTileStatus(tiles[row * columns + column]);
        if (status == TileStatus::Blocked && m_blockableManager != nullptr) {
            std::unique_ptr<Blockable> wall = std::make_unique<RectBlockable>(
                *m_gridMap, *m_blockableManager,
                GeometryLib::FRect(side, side, GeometryLib::PointToFPoint(origin)));
            m_blockableManager->Own(wall);
        }
    });
    m_logger.Log(Zavediduver::Logger::INFO, "Grid imported size " + std::to_string(tileCount));
}

void GridMapImporter::ReadMaximalRectangles(Zavediduver::ByteReader& section,
                                            const MapProperties& properties) {
    section.Skip(4, "grid section spare word");
    const uint32_t count = section.ReadCount(12, "maximal rectangles");
    m_rectangles->clear();
    m_rectangles->reserve(count);
    // Rectangles are measured in cells, not pixels. Signed 64-bit bounds let a negative corner be
    // added to an unsigned width without wrapping.
    const int64_t columns = properties.width / properties.tileSize;
    const int64_t rows = properties.height / properties.tileSize;
    uint32_t cut = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const GeometryLib::Rect rect = GeometryLib::Rect::Deserialize(section);
        // The straight walk inside a free rectangle trusts it: a rectangle the map file lets
        // reach past the map is cut to the map's cells, and one with no cell on it is dropped.
        const int64_t left = std::max<int64_t>(rect.corner.x, 0);
        const int64_t bottom = std::max<int64_t>(rect.corner.y, 0);
        // With 20 columns, a corner x of -2 and a width of 5 give left 0 and right 3, so 3 columns
        // remain.
        const int64_t right = std::min<int64_t>(int64_t{rect.corner.x} + rect.width, columns);
        const int64_t top = std::min<int64_t>(int64_t{rect.corner.y} + rect.height, rows);
        // A rectangle starting at x 20 of 20 columns has left equal to right and is dropped; it
        // counts as cut too.
        if (left >= right || bottom >= top) {
            ++cut;
            continue;
        }
        // The values left and bottom are either 0 or the rectangle's own corner, so the narrowing
        // casts do not change them.
        const GeometryLib::Rect onMap(
            static_cast<uint32_t>(right - left), static_cast<uint32_t>(top - bottom),
            GeometryLib::Point(static_cast<int16_t>(left), static_cast<int16_t>(bottom)));
        if (!(onMap == rect)) {
            ++cut;
        }
        m_rectangles->push_back(onMap);
    }
    if (cut > 0) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     std::to_string(cut) + " maximal rectangles reach past the map; cut to it");
    }
    m_logger.Log(Zavediduver::Logger::INFO, "Maximal rectangle imported total " +
                                                std::to_string(m_rectangles->size()) +
                                                " rectangles");
}

} // namespace Zaro
