/*
 * Writes a loaded map as text to the stream handed to MapPrinter, one section after another. Print
 * fixes the order; a section printer reads the map without changing it and writes its own heading,
 * so it can also be called alone. The grid is built up before it is written: walls go into one
 * string per row, marks for traps, elements, exits and the spawn are laid over them, and the
 * finished rows go out from the top down.
 */
#include "tools/MapPrinter.h"

#include "foundation/utilities/TerminalText.h"
#include "tools/MapWords.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace Zaro {

namespace {

// The cell the header's spawn point lies in.
GeometryLib::Point SpawnCell(const MapComponents& map) {
    // Both callers test for a tile size of zero before asking, as such a map has no cells.
    return CellOf(map.header.spawnPoint, map.gridMapComponents.gridMap.GetProperties().tileSize);
}

std::string Text(const GeometryLib::Rect& rect) {
    std::ostringstream text;
    text << rect.width << " x " << rect.height << " at " << PointText(rect.corner);
    return text.str();
}

} // namespace

void MapPrinter::Print(const MapComponents& map) const {
    PrintHeader(map);
    PrintGrid(map);
    PrintTraps(map);
    PrintMapEvents(map);
    PrintMapElements(map);
    PrintDialogs(map);
    PrintZOrders(map);
    PrintCameraRegions(map.cameraRegions);
}

void MapPrinter::PrintHeader(const MapComponents& map) const {
    const MapHeader& header = map.header;
    m_out << "header\n"
          << "  name: " << Zavediduver::Quoted(header.mapName) << "\n"
          << "  spawn point: " << PointText(header.spawnPoint);
    const uint32_t tile = map.gridMapComponents.gridMap.GetProperties().tileSize;
    if (tile != 0) {
        m_out << ", in cell " << PointText(SpawnCell(map));
    }
    m_out << "\n"
          << "  reserved: " << header.reserved << "\n";
}

void MapPrinter::PrintGrid(const MapComponents& map) const {
    const GridMap& grid = map.gridMapComponents.gridMap;
    const int32_t columns = grid.GetGridWidth();
    const int32_t rows = grid.GetGridHeight();
    m_out << "grid\n";
    // The row labels below count on a last row of at least 0, so an empty grid ends here.
    if (columns == 0 || rows == 0) {
        m_out << "  none\n";
        return;
    }
    const MapProperties& properties = grid.GetProperties();
    const auto tile = static_cast<int32_t>(properties.tileSize);
    // Row 0 is the bottom row, so a cell is lines[row][column] and nothing is flipped until the
    // rows are written.
    std::vector<std::string> lines(static_cast<std::size_t>(rows), std::string(columns, '.'));
    int blocked = 0;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            // The status is asked for by map pixel, not by cell, so the cell's lowest corner is
            // passed: with tiles of 32, column 3 of row 2 is asked for at (96, 64).
            const GeometryLib::Point origin(static_cast<int16_t>(column * tile),
                                            static_cast<int16_t>(row * tile));
            if (grid.GetTileStatus(origin) == TileStatus::Blocked) {
                lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = '#';
                // Counted before the marks go on, so a wall hidden under a T or an E still counts.
                ++blocked;
            }
        }
    }
    // Later marks stand over earlier ones: a trap over a wall, the spawn over everything. An
    // area is clipped to the grid before it is walked, however large its record made it.
    const auto mark = [&lines, columns, rows](const CellAreas& areas, char sign) {
        for (const CellArea& area : areas) {
            // Both ends are inclusive. In a grid of 8 rows, an area from row 5 to row 200 is
            // walked from 5 to 7, and one wholly outside gives an empty loop.
            for (int32_t row = std::max(area.bottom, 0); row <= std::min(area.top, rows - 1);
                 ++row) {
                for (int32_t column = std::max(area.left, 0);
                     column <= std::min(area.right, columns - 1); ++column) {
                    lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = sign;
                }
            }
        }
    };
    for (const auto& trap : map.trapElements) {
        mark(TrapCells(*trap), 'T');
    }
    for (const auto& element : map.mapElements) {
        mark(ElementCells(*element, properties.tileSize), IsExit(*element) ? 'X' : 'E');
    }
    for (const auto& event : map.mapEvents) {
        // The exit is drawn on the cells that fire the event; a trigger without cells leaves no
        // mark.
        if (event->trigger != nullptr && ExitsTheLevel(event->actions)) {
            mark(TriggerCells(*event->trigger), 'X');
        }
    }
    if (tile != 0) {
        const GeometryLib::Point spawn = SpawnCell(map);
        // A single cell is an area whose corners are equal. Going through mark also drops a spawn
        // outside the grid.
        mark({{spawn.x, spawn.y, spawn.x, spawn.y}}, 'S');
    }
    m_out << "  size: " << properties.width << " x " << properties.height << " pixels, tile "
          << properties.tileSize << ", " << columns << " x " << rows << " tiles, " << blocked
          << " blocked\n"
          << "  # wall, T trap, E element, X exit, S spawn; the top row first, as y grows upward\n";
    // Labels are as wide as the highest row number: with 12 rows that is 11, so row 3 gets one
    // space in front.
    const std::size_t label = std::to_string(rows - 1).size();
    for (int32_t row = rows - 1; row >= 0; --row) {
        const std::string number = std::to_string(row);
        m_out << "  " << std::string(label - number.size(), ' ') << number << " "
              << lines[static_cast<std::size_t>(row)] << "\n";
    }
    // The columns' numbers under the grid: their tens where a ten starts, then their units.
    std::string tens(static_cast<std::size_t>(columns), ' ');
    std::string units(static_cast<std::size_t>(columns), ' ');
    for (int32_t column = 0; column < columns; ++column) {
        if (column % 10 == 0) {
            // The remainder keeps this to one digit past column 99: column 120 gives 12, then 2.
            tens[static_cast<std::size_t>(column)] = static_cast<char>('0' + column / 10 % 10);
        }
        units[static_cast<std::size_t>(column)] = static_cast<char>('0' + column % 10);
    }
    const std::string margin(label + 3, ' ');
    if (columns > 10) {
        // Trailing spaces are cut, so 25 columns end at the 2 over column 20. Column 0 holds a
        // digit, so the search cannot come back empty.
        m_out << margin << tens.substr(0, tens.find_last_not_of(' ') + 1) << "\n";
    }
    m_out << margin << units << "\n";
    m_out << "  free rectangles: " << map.gridMapComponents.maximalRectangles.size() << "\n";
    for (const GeometryLib::Rect& rect : map.gridMapComponents.maximalRectangles) {
        m_out << "    " << Text(rect) << "\n";
    }
}

void MapPrinter::PrintDialogs(const MapComponents& map) const {
    m_out << "dialogs: " << map.dialogs.size() << "\n";
    // Pointers to the map's own entries can be sorted by number without copying the texts.
    std::vector<const DialogEntry*> entries;
    for (const auto& [number, entry] : map.dialogs) {
        entries.push_back(&entry);
    }
    std::sort(entries.begin(), entries.end(), [](const DialogEntry* a, const DialogEntry* b) {
        return a->dialogNumber < b->dialogNumber;
    });
    for (const DialogEntry* entry : entries) {
        m_out << "  " << entry->dialogNumber << " at " << PointText(entry->position) << ", "
              << (entry->speaker.empty() ? std::string("no speaker")
                                         : Zavediduver::Escaped(entry->speaker))
              << ": " << Zavediduver::Quoted(entry->text) << "\n";
    }
}

void MapPrinter::PrintZOrders(const MapComponents& map) const {
    m_out << "z-orders: " << map.zOrders.size() << "\n";
    for (const ZOrder& zOrder : map.zOrders) {
        // The casts make the stream write numbers, where a char-sized value would come out as a
        // character.
        m_out << "  " << Zavediduver::Quoted(zOrder.name) << " value " << zOrder.value << ", bytes "
              << static_cast<int>(zOrder.byteA) << " " << static_cast<int>(zOrder.byteB) << "\n";
    }
}

void MapPrinter::PrintCameraRegions(const CameraRegions& camera) const {
    m_out << "camera regions: " << camera.regions.size() << "\n";
    for (std::size_t i = 0; i < camera.regions.size(); ++i) {
        m_out << "  " << i << ": " << Text(camera.regions[i]) << "\n";
        // The transitions run parallel to the regions: entry i holds the ways out of region i, so
        // there must be a list, even an empty one, for each region.
        for (const TransitionRegion& transition : camera.transitions[i]) {
            m_out << "    to " << transition.targetRegion << " through " << Text(transition.area)
                  << "\n";
        }
    }
}

} // namespace Zaro
