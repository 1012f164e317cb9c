#include "tools/MapPrinter.h"

#include "tools/TerminalText.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace Zaro {

namespace {

std::string Text(const GeometryLib::Point& point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

std::string Text(const GeometryLib::Rect& rect) {
    std::ostringstream text;
    text << rect.width << " x " << rect.height << " at " << Text(rect.corner);
    return text.str();
}

} // namespace

void MapPrinter::Print(const MapComponents& map) const {
    PrintHeader(map.header);
    PrintGrid(map.gridMapComponents);
    PrintTraps(map);
    PrintMapEvents(map);
    PrintMapElements(map);
    PrintDialogs(map);
    PrintZOrders(map);
    PrintCameraRegions(map.cameraRegions);
}

void MapPrinter::PrintHeader(const MapHeader& header) const {
    m_out << "header\n"
          << "  name: " << Quoted(header.mapName) << "\n"
          << "  spawn point: " << Text(header.spawnPoint) << "\n"
          << "  reserved: " << header.reserved << "\n";
}

void MapPrinter::PrintGrid(const GridMapComponents& grid) const {
    const GridMap& map = grid.gridMap;
    const int32_t columns = map.GetGridWidth();
    const int32_t rows = map.GetGridHeight();
    m_out << "grid\n";
    if (columns == 0 || rows == 0) {
        m_out << "  none\n";
        return;
    }
    const MapProperties& properties = map.GetProperties();
    const auto tile = static_cast<int32_t>(properties.tileSize);
    std::vector<std::string> lines(static_cast<std::size_t>(rows), std::string(columns, '.'));
    int blocked = 0;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            const GeometryLib::Point origin(static_cast<int16_t>(column * tile),
                                            static_cast<int16_t>(row * tile));
            if (map.GetTileStatus(origin) == TileStatus::Blocked) {
                lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = '#';
                ++blocked;
            }
        }
    }
    m_out << "  size: " << properties.width << " x " << properties.height << " pixels, tile "
          << properties.tileSize << ", " << columns << " x " << rows << " tiles, " << blocked
          << " blocked\n";
    // Map y grows upward, so the top line is the last row.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        m_out << "  " << *line << "\n";
    }
    m_out << "  free rectangles: " << grid.maximalRectangles.size() << "\n";
    for (const GeometryLib::Rect& rect : grid.maximalRectangles) {
        m_out << "    " << Text(rect) << "\n";
    }
}

void MapPrinter::PrintDialogs(const MapComponents& map) const {
    m_out << "dialogs: " << map.dialogs.size() << "\n";
    std::vector<const DialogEntry*> entries;
    for (const auto& [number, entry] : map.dialogs) {
        entries.push_back(&entry);
    }
    std::sort(entries.begin(), entries.end(), [](const DialogEntry* a, const DialogEntry* b) {
        return a->dialogNumber < b->dialogNumber;
    });
    for (const DialogEntry* entry : entries) {
        m_out << "  " << entry->dialogNumber << " at " << Text(entry->position) << ", "
              << (entry->speaker.empty() ? std::string("no speaker") : Escaped(entry->speaker))
              << ": " << Quoted(entry->text) << "\n";
    }
}

void MapPrinter::PrintZOrders(const MapComponents& map) const {
    m_out << "z-orders: " << map.zOrders.size() << "\n";
    for (const ZOrder& zOrder : map.zOrders) {
        m_out << "  " << Quoted(zOrder.name) << " value " << zOrder.value << ", bytes "
              << static_cast<int>(zOrder.byteA) << " " << static_cast<int>(zOrder.byteB) << "\n";
    }
}

void MapPrinter::PrintCameraRegions(const CameraRegions& camera) const {
    m_out << "camera regions: " << camera.regions.size() << "\n";
    for (std::size_t i = 0; i < camera.regions.size(); ++i) {
        m_out << "  " << i << ": " << Text(camera.regions[i]) << "\n";
        for (const TransitionRegion& transition : camera.transitions[i]) {
            m_out << "    to " << transition.targetRegion << " through " << Text(transition.area)
                  << "\n";
        }
    }
}

} // namespace Zaro
