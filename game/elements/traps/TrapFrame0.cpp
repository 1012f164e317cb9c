#include "game/elements/traps/TrapFrame0.h"

const std::unordered_map<uint32_t, std::string>& TrapFrame0() {
    static const std::unordered_map<uint32_t, std::string> table = {
        {10003, "Trap_Door_1.png"}, {10006, "blank.png"},       {10009, "Slap_Trap_1.png"},
        {10014, "Trap_Door_1.png"}, {10015, "RedGreen_4.png"},  {10017, "blank.png"},
        {10022, "blank.png"},       {10023, "Bomb_Marker.png"}, {10034, "CTrap_Door_1.png"},
    };
    return table;
}
