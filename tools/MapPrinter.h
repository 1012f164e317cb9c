#pragma once

#include "core/level/format/MapComponents.h"

#include <ostream>

namespace Zaro {

// Writes a loaded map in a readable form, one part after the other in file order: each record
// with its fields as read, numbered from 0 in its section as a refused map names it, and in
// words what it does.
class MapPrinter {
public:
    explicit MapPrinter(std::ostream& out) : m_out(out) {}

    void Print(const MapComponents& map) const;

    void PrintHeader(const MapComponents& map) const;
    // The tile grid drawn row by row, the top row first (y grows upward), with the traps,
    // elements, spawn and exit beside the walls.
    void PrintGrid(const MapComponents& map) const;
    void PrintTraps(const MapComponents& map) const;
    void PrintMapEvents(const MapComponents& map) const;
    void PrintMapElements(const MapComponents& map) const;
    void PrintDialogs(const MapComponents& map) const;
    void PrintZOrders(const MapComponents& map) const;
    void PrintCameraRegions(const CameraRegions& camera) const;

private:
    std::ostream& m_out;
};

} // namespace Zaro
