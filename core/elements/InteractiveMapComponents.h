#pragma once

#include <memory>
#include <vector>

namespace Zaro {

class InteractiveElementGroup;
class InteractiveMapElement;
class Trap;

// Owns the runtime traps, trap groups and interactive elements that the map import builds;
// one per world, next to the map components whose records they point into.
struct InteractiveMapComponents {
    InteractiveMapComponents();
    // Groups point at elements and traps, and elements may point at traps: the lists go in
    // reverse order, each from its back, so nothing outlives what it points at.
    ~InteractiveMapComponents();

    InteractiveMapComponents(const InteractiveMapComponents&) = delete;
    InteractiveMapComponents& operator=(const InteractiveMapComponents&) = delete;

    // The traps built from the map; the map state sends exactly these.
    std::vector<std::unique_ptr<Trap>> traps;
    std::vector<std::unique_ptr<InteractiveElementGroup>> trapGroups;
    // The element groups come after every other element.
    std::vector<std::unique_ptr<InteractiveMapElement>> interactiveElements;
};

} // namespace Zaro
