#pragma once

#include "core/elements/collectables/Collectable.h"
#include "core/elements/doors/Door.h"
#include "core/elements/floors/AchievementPlaque.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/elements/states/CollectableState.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/SecondarySteerableUnitState.h"
#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/elements/traps/scheduled/MultiScheduledTrap.h"
#include "core/elements/traps/scheduled/ScheduledTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "core/view/elements/SimpleElement2D.h"
#include "core/view/elements/SimpleTileElement2D.h"
#include "core/view/elements/SimpleTrap2D.h"

namespace Zaro {

// The template instances the element and trap presentations use, beside the classes of their
// own (Checkpoint2D, ElevatorPad2D, Lever2D, Boss2D, RatTrap2D, FollowHitTrap2D).

// Trap doors, spikes, vortices, red/green signs, bombs and the boss cannons.
using IntervalTrap2D = SimpleTrap2D<BaseIntervalTrap, IntervalTrapElement, IntervalTrapState>;
using ScheduledTrap2D = SimpleTrap2D<ScheduledTrap, ScheduledTrapElement, IntervalTrapState>;
using MultiScheduledTrap2D =
    SimpleTrap2D<MultiScheduledTrap, MultiScheduledTrapElement, IntervalTrapState>;
// Tile elements without an element state of their own, such as the conveyor.
using PlainTileElement2D = SimpleTileElement2D<InteractiveMapElementState>;
using MusicalNote2D = SimpleTileElement2D<MusicalNoteState>;
// Doors and automatic doors.
using Door2D = SimpleElement2D<Door, DoorState>;
// Scripted units, such as the delivery drone.
using SteerableIME2D = SimpleElement2D<SteerableIME, SecondarySteerableUnitState>;
// Coins, collectables and hats.
using Collectable2D = SimpleElement2D<Collectable, CollectableState>;
using AchievementPlaque2D = SimpleElement2D<AchievementPlaque, OnOffState>;

} // namespace Zaro
