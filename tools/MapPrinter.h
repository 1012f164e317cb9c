#pragma once

#include "core/level/format/MapComponents.h"

#include <ostream>

namespace Zaro {

// Writes a loaded map in a readable form, one part after the other in file order.
class MapPrinter {
public:
    explicit MapPrinter(std::ostream& out) : m_out(out) {}

    void Print(const MapComponents& map) const;

    void PrintHeader(const MapHeader& header) const;
    void PrintGrid(const GridMapComponents& grid) const;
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
