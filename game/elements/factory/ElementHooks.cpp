/*
 * Holds the tables of creators that other libraries fill and the factories read, each in a
 * function-local static, so a table exists from its first use, whatever runs first, and is empty
 * until filled.
 */
#include "game/elements/factory/ElementHooks.h"

#include "engine/actions/InstantActions.h"

std::map<Zaro::MapElementID, FreeElementCreator>& LentFreeElementCreators() {
    static std::map<Zaro::MapElementID, FreeElementCreator> creators;
    return creators;
}

std::map<Zaro::MapElementID, TileElementCreator>& LentTileElementCreators() {
    static std::map<Zaro::MapElementID, TileElementCreator> creators;
    return creators;
}

DustMakers& ElementDust() {
    static DustMakers makers;
    return makers;
}

namespace {

// Calling an empty std::function would throw, so an unset maker and a null result share the
// fallback.
Scena::FiniteTimeAction* DustOrNothing(const std::function<Scena::FiniteTimeAction*()>& maker) {
    if (maker) {
        if (Scena::FiniteTimeAction* dust = maker()) {
            return dust;
        }
    }
    return Scena::RemoveSelf::create(true);
}

} // namespace

Scena::FiniteTimeAction* CreateDustDirectionalSmall() {
    return DustOrNothing(ElementDust().small);
}

Scena::FiniteTimeAction* CreateDustDirectionalLarge() {
    return DustOrNothing(ElementDust().large);
}

LogicalHudCreators& LogicalHuds() {
    static LogicalHudCreators creators;
    return creators;
}
