// The record sections of a map: traps, map events and map elements.
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "tools/MapPrinter.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

namespace Zaro {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 ? name.get() : type.name();
    for (std::size_t at = text.find("Zaro::"); at != std::string::npos; at = text.find("Zaro::")) {
        text.erase(at, 6);
    }
    return text;
}

// The record's class, as the reader chose it. Taking the record by reference keeps the
// dereference out of the typeid operand.
template <typename Record> std::string ClassName(const Record& record) {
    return Demangled(typeid(record));
}

std::string Cells(const PointSet& cells) {
    std::ostringstream text;
    text << cells.size() << (cells.size() == 1 ? " cell" : " cells");
    const char* separator = ": ";
    for (const GeometryLib::Point& cell : cells) {
        text << separator << "(" << cell.x << ", " << cell.y << ")";
        separator = " ";
    }
    return text.str();
}

std::string Where(const MapElement& element) {
    std::ostringstream text;
    if (const auto* tile = dynamic_cast<const WholeTileMapElement*>(&element)) {
        text << " cell (" << tile->gridPosition.x << ", " << tile->gridPosition.y << ")";
    }
    if (const auto* free = dynamic_cast<const FreeMapElement*>(&element)) {
        text << " at (" << free->position.x << ", " << free->position.y << ")";
    }
    if (const auto* tile = dynamic_cast<const TileNumberedMapElement*>(&element)) {
        text << " number " << tile->elementNumber;
    }
    if (const auto* free = dynamic_cast<const FreeNumberedMapElement*>(&element)) {
        text << " number " << free->elementNumber;
    }
    return text.str();
}

} // namespace

void MapPrinter::PrintTraps(const MapComponents& map) const {
    m_out << "traps: " << map.trapElements.size() << ", groups: " << map.groupedTrapElements.size()
          << "\n";
    const auto print = [this](const TrapElement& trap) {
        m_out << "  " << ClassName(trap) << " kind " << trap.mapElementID << " number "
              << trap.trapNumber << " group " << trap.groupNumber << " anchor ("
              << trap.gridPosition.x << ", " << trap.gridPosition.y << ")"
              << (trap.initiallyOn != 0 ? " on" : "") << (trap.hidden != 0 ? " hidden" : "") << ", "
              << Cells(trap.coveredGrids) << ", " << trap.GetReadSize() << " bytes\n";
    };
    for (const auto& trap : map.trapElements) {
        print(*trap);
    }
    for (const auto& group : map.groupedTrapElements) {
        print(*group);
    }
}

void MapPrinter::PrintMapEvents(const MapComponents& map) const {
    m_out << "map events: " << map.mapEvents.size() << "\n";
    for (const auto& event : map.mapEvents) {
        m_out << "  " << event->eventNumber << (event->enabled != 0 ? "" : " disabled") << ": "
              << ClassName(*event->trigger) << " kind " << event->trigger->triggerID << " count "
              << event->trigger->triggerCount << ", actions";
        if (event->actions.empty()) {
            m_out << " none";
        }
        for (const auto& action : event->actions) {
            m_out << " " << action->type;
        }
        m_out << "\n";
    }
}

void MapPrinter::PrintMapElements(const MapComponents& map) const {
    m_out << "map elements: " << map.mapElements.size() << "\n";
    for (const auto& element : map.mapElements) {
        m_out << "  " << ClassName(*element) << " kind " << element->mapElementID << Where(*element)
              << (element->hidden != 0 ? " hidden" : "") << ", " << element->GetReadSize()
              << " bytes\n";
    }
}

} // namespace Zaro
