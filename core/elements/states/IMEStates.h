#pragma once

#include "core/elements/states/GenericIMEState.h"

#include <cstdint>

namespace Zaro {

// The small state enumerations of element kinds and their two-byte state records. The values
// travel in the map state, so the numbering is part of the game protocol.

enum class EOnOffState : uint8_t { On = 0, Off = 1 };

enum class EDoorState : uint8_t { Opened = 0, Closed = 1 };

// The states of a note tile; 7 and 9 are never set.
enum class EMusicalNoteState : uint8_t {
    Reset = 0,
    Activating = 1,
    Idle = 2,
    Armed = 3,
    Playing = 4,
    Right = 5,
    Wrong = 6,
    Success = 8,
    Deactivated = 10,
};

enum class EIntervalTrapState : uint8_t {
    // The first half of the transition; for a delayed trap, the delay before it fires.
    Start = 0,
    // The only state in which a cycling trap acts.
    Active = 1,
    // The second half of the transition.
    Exit = 2,
    Off = 3,
    // A bombable trap that a bomb has blown open.
    Broken = 4,
    // A scheduled trap shortly before it comes up; a bomb that fell into an open trap.
    Announce = 5,
};

// 0 idle; the rat trap numbers the phases after a trigger itself.
enum class ERatTrapState : uint8_t { Idle = 0 };

enum class EAscendoModeState : uint8_t {
    SettingUp = 0,
    WaitingForFirstLevel = 1,
    LevelRunning = 2,
    BetweenLevels = 3,
    Finished = 7,
};

using OnOffState = GenericIMEState<EOnOffState, EOnOffState::Off>;
using DoorState = GenericIMEState<EDoorState, EDoorState::Closed>;
using MusicalNoteState = GenericIMEState<EMusicalNoteState, EMusicalNoteState::Reset>;
using IntervalTrapState = GenericIMEState<EIntervalTrapState, EIntervalTrapState::Off>;
using RatTrapState = GenericIMEState<ERatTrapState, ERatTrapState::Idle>;
using AscendoModeGenericState = GenericIMEState<EAscendoModeState, EAscendoModeState::SettingUp>;

} // namespace Zaro
