#pragma once

#include "core/session/records/Character.h"
#include "core/units/Steerable.h"
#include "core/view/zorder/MockZOrderManager.h"

class Vivav2D;

// What the intro's player sprite is built on, kept for as long as the scene lives: the look,
// a unit state no simulation moves, and a z-order manager for a sprite outside any level.
struct ZUIPreloadIntroPimpl {
    Zaro::Character character;
    Zaro::Steerable steerable;
    Zaro::MockZOrderManager zOrderManager;
    // Owned by the stage's child list once added.
    Vivav2D* vivav = nullptr;
};
