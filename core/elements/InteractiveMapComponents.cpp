/*
 * Tears down a world's element lists so that pointers between them never outlive their targets.
 */
#include "core/elements/InteractiveMapComponents.h"

#include "core/elements/groups/InteractiveElementGroup.h"
#include "core/elements/traps/Trap.h"

namespace Zaro {

namespace {

// Pops one entry at a time, since a vector's own destructor promises no back-to-front order.
template <typename Owned> void DestroyFromBack(std::vector<std::unique_ptr<Owned>>& owned) {
    while (!owned.empty()) {
        owned.pop_back();
    }
}

} // namespace

InteractiveMapComponents::InteractiveMapComponents() = default;

InteractiveMapComponents::~InteractiveMapComponents() {
    DestroyFromBack(interactiveElements);
    DestroyFromBack(trapGroups);
    DestroyFromBack(traps);
}

} // namespace Zaro
