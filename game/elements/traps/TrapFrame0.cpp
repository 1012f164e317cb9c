/*
 * Maps trap kinds to their first picture for GetFrame0. Its kinds differ from those Create
 * handles: Bomb has a row here but no case there, and ScheduledTrapDoor has a case but no row, so
 * GetFrame0 throws for it.
 */
#include "game/elements/traps/TrapFrame0.h"

#include "core/level/elements/ElementKinds.h"

const std::unordered_map<uint32_t, std::string>& TrapFrame0() {
    static const std::unordered_map<uint32_t, std::string> table = {
        {Zaro::ElementKind::TrapDoor, "Trap_Door_1.png"},
        {Zaro::ElementKind::Spikes, "blank.png"},
        {Zaro::ElementKind::RatTrap, "Slap_Trap_1.png"},
        {Zaro::ElementKind::Vortex, "Trap_Door_1.png"},
        {Zaro::ElementKind::RedGreenLight, "RedGreen_4.png"},
        {Zaro::ElementKind::ScheduledSpikes, "blank.png"},
        {Zaro::ElementKind::IntervalSpikes, "blank.png"},
        {Zaro::ElementKind::Bomb, "Bomb_Marker.png"},
        {Zaro::ElementKind::CountdownTrapDoor, "CTrap_Door_1.png"},
    };
    return table;
}
