// The record sections of a map: traps, map events and map elements.
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/MapEventData.h"
#include "tools/MapPrinter.h"
#include "tools/MapWords.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

namespace Zaro {

namespace {

// Turns a type into the class name a reader knows from the source, without the namespace:
// "Zaro::TrapElement" becomes "TrapElement".
std::string Demangled(const std::type_info& type) {
    int status = 0;
    // Given no buffer, __cxa_demangle allocates the name with malloc, so it has to be released
    // with free and not delete. When it fails it returns null with a status other than 0, and the
    // raw type name is used below.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 ? name.get() : type.name();
    // The search starts over after each cut, so the prefix also goes from names inside template
    // arguments. The 6 is the length of "Zaro::".
    for (std::size_t at = text.find("Zaro::"); at != std::string::npos; at = text.find("Zaro::")) {
        text.erase(at, 6);
    }
    return text;
}

// The record's class, as the reader chose it. Taking the record by reference keeps the
// dereference out of the typeid operand.
template <typename Record> std::string ClassName(const Record& record) {
    // For a class with virtual functions, typeid of a reference gives the class of the object
    // itself, so a record passed as its base still prints as the derived class.
    return Demangled(typeid(record));
}

// Gives "2 cells: (1, 2) (3, 4)". The colon is the first cell's separator, so an empty set reads
// just "0 cells".
std::string Cells(const PointSet& cells) {
    std::ostringstream text;
    text << cells.size() << (cells.size() == 1 ? " cell" : " cells");
    const char* separator = ": ";
    for (const GeometryLib::Point& cell : cells) {
        text << separator << PointText(cell);
        separator = " ";
    }
    return text.str();
}

// The casts are separate tests and not a chain, so an element that passes two of them gets both
// its place and its number, as in " cell (3, 4) number 7". Each part brings its own leading space
// because the caller writes it straight after the kind; an element that passes none adds nothing.
std::string Where(const MapElement& element, uint32_t tileSize) {
    std::ostringstream text;
    if (const auto* tile = dynamic_cast<const WholeTileMapElement*>(&element)) {
        text << " cell " << PointText(tile->gridPosition);
    }
    if (const auto* free = dynamic_cast<const FreeMapElement*>(&element)) {
        text << " at " << PointText(free->position) << " in cell "
             << PointText(CellOf(free->position, tileSize));
    }
    if (const auto* tile = dynamic_cast<const TileNumberedMapElement*>(&element)) {
        text << " number " << tile->elementNumber;
    }
    if (const auto* free = dynamic_cast<const FreeNumberedMapElement*>(&element)) {
        text << " number " << free->elementNumber;
    }
    return text.str();
}

// The words of a record on a line of their own under it, when there are any.
void PrintWords(std::ostream& out, const std::string& words) {
    if (!words.empty()) {
        out << "       " << words << "\n";
    }
}

} // namespace

void MapPrinter::PrintTraps(const MapComponents& map) const {
    m_out << "traps: " << map.trapElements.size() << ", groups: " << map.groupedTrapElements.size()
          << "\n";
    // Shared by both lists so their lines look alike. The place tells them apart, "0:" against
    // "group 0:", since each list is numbered from 0.
    const auto print = [this](const char* place, std::size_t index, const TrapElement& trap) {
        m_out << "  " << place << index << ": " << ClassName(trap) << " kind " << trap.mapElementID
              << " number " << trap.trapNumber << " group " << trap.groupNumber << " anchor "
              << PointText(trap.gridPosition) << (trap.initiallyOn != 0 ? " on" : "")
              << (trap.hidden != 0 ? " hidden" : "") << ", " << Cells(trap.coveredGrids) << ", "
              << trap.GetReadSize() << " bytes\n";
        PrintWords(m_out, TrapWords(trap));
    };
    for (std::size_t i = 0; i < map.trapElements.size(); ++i) {
        print("", i, *map.trapElements[i]);
    }
    for (std::size_t i = 0; i < map.groupedTrapElements.size(); ++i) {
        print("group ", i, *map.groupedTrapElements[i]);
    }
}

void MapPrinter::PrintMapEvents(const MapComponents& map) const {
    m_out << "map events: " << map.mapEvents.size() << "\n";
    for (std::size_t i = 0; i < map.mapEvents.size(); ++i) {
        const MapEventData& event = *map.mapEvents[i];
        const TriggerData& trigger = *event.trigger;
        m_out << "  " << i << ": event " << event.eventNumber
              << (event.enabled != 0 ? "" : " disabled") << ", " << ClassName(trigger) << " kind "
              << trigger.triggerID << " count " << trigger.triggerCount << "\n";
        // Joins the parts into one sentence, such as "when a unit is on cell (15, 5), once: open
        // door 12".
        PrintWords(m_out, "when " + TriggerWords(trigger) + ", " +
                              FiringsWords(trigger.triggerCount) + ": " +
                              ActionListWords(event.actions));
    }
}

void MapPrinter::PrintMapElements(const MapComponents& map) const {
    m_out << "map elements: " << map.mapElements.size() << "\n";
    // Free elements are placed by pixel, so the grid's tile size is needed to name their cells.
    const uint32_t tile = map.gridMapComponents.gridMap.GetProperties().tileSize;
    for (std::size_t i = 0; i < map.mapElements.size(); ++i) {
        const MapElement& element = *map.mapElements[i];
        m_out << "  " << i << ": " << ClassName(element) << " kind " << element.mapElementID
              << Where(element, tile) << (element.hidden != 0 ? " hidden" : "") << ", "
              << element.GetReadSize() << " bytes\n";
        PrintWords(m_out, ElementWords(element, tile));
    }
}

} // namespace Zaro
