/*
 * State machine of a note tile: steps come in through ShouldInteract, and Update ends the states
 * that last a set time. In a puzzle the controller arms the notes, and m_safe marks the one whose
 * turn it is. A right step hands the turn to the following note, or reports success to the
 * controller after the last one; a step out of turn makes the controller fail the whole puzzle.
 */
#include "core/elements/notes/MusicalNote.h"

#include "core/level/elements/WholeTileMapElement.h"

namespace Zaro {

MusicalNote::MusicalNote(MusicalNoteElement* record, std::unique_ptr<Effect> effect)
    : UpdatableInteractiveMapElement(record, std::move(effect)), m_record(record) {}

void MusicalNote::SetNoteState(EMusicalNoteState state) {
    m_state.state = state;
    // Timed states are measured from their start, so the timer restarts with each change made
    // here.
    m_elapsed = 0;
}

bool MusicalNote::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* /*unit*/) {
    if (!m_enabled || grid != m_record->gridPosition) {
        return false;
    }
    switch (m_state.state) {
    case EMusicalNoteState::Reset:
    case EMusicalNoteState::Idle:
        Play();
        return false;
    case EMusicalNoteState::Armed:
        return StepOnArmed();
    case EMusicalNoteState::Wrong:
        return true;
    default:
        return false;
    }
}

bool MusicalNote::StepOnArmed() {
    if (m_safe) {
        Right();
        return false;
    }
    Fail();
    return true;
}

// Drops the links to the controller and the following notes. Arm only appends to m_nextNotes, so a
// note must be reset before a new round or it would keep followers from the last one.
void MusicalNote::Reset() {
    SetNoteState(EMusicalNoteState::Reset);
    m_onceOnArrive = true;
    m_safe = true;
    m_nextNotes.clear();
    m_controller = nullptr;
}

void MusicalNote::Update(float seconds) {
    if (!m_enabled) {
        return;
    }
    const EMusicalNoteState state = m_state.state;
    // These states have no time limit; a step or a call from outside ends them.
    if (state == EMusicalNoteState::Reset || state == EMusicalNoteState::Idle ||
        state == EMusicalNoteState::Armed) {
        return;
    }
    m_elapsed += seconds;
    switch (state) {
    case EMusicalNoteState::Activating:
        if (m_elapsed >= m_activateDuration) {
            SetNoteState(EMusicalNoteState::Idle);
        }
        break;
    case EMusicalNoteState::Playing:
        if (m_elapsed >= m_playDuration) {
            SetNoteState(EMusicalNoteState::Idle);
        }
        break;
    case EMusicalNoteState::Right:
        if (m_elapsed >= m_playDuration) {
            // Back to Armed and not Idle, because the same note may come up again later in the
            // sequence.
            SetNoteState(EMusicalNoteState::Armed);
        }
        break;
    case EMusicalNoteState::Wrong:
        if (m_elapsed >= m_wrongDuration) {
            // The tile's own reset: a solved controller playing as a tile must not start its
            // puzzle over.
            MusicalNote::Reset();
            SetNoteState(EMusicalNoteState::Idle);
        }
        break;
    case EMusicalNoteState::Success:
    case EMusicalNoteState::Deactivated:
        if (m_elapsed >= m_successDuration) {
            SetNoteState(EMusicalNoteState::Idle);
        }
        break;
    default:
        break;
    }
}

void MusicalNote::Play() {
    SetNoteState(EMusicalNoteState::Playing);
}

void MusicalNote::Activate() {
    SetNoteState(EMusicalNoteState::Activating);
}

void MusicalNote::Idle() {
    SetNoteState(EMusicalNoteState::Idle);
}

void MusicalNote::Deactivate() {
    SetNoteState(EMusicalNoteState::Deactivated);
}

void MusicalNote::Success() {
    SetNoteState(EMusicalNoteState::Success);
    m_safe = true;
}

void MusicalNote::Wrong() {
    SetNoteState(EMusicalNoteState::Wrong);
    // A unit standing on a wrong note is hit every step.
    m_onceOnArrive = false;
}

void MusicalNote::Right() {
    SetNoteState(EMusicalNoteState::Right);
    // Must be cleared before the turn is handed on: when a note follows itself, next is this very
    // note, and clearing afterwards would undo its SetSafe.
    m_safe = false;
    if (!m_nextNotes.empty()) {
        // The front entry is the follower of the current occurrence. In the sequence A, B, A the
        // queue of A holds only B: the first step on A frees B, B frees A, and the second step on
        // A finds the queue empty and reports success.
        MusicalNote* next = m_nextNotes.front();
        m_nextNotes.pop_front();
        next->SetSafe();
    } else if (m_controller != nullptr) {
        m_controller->Success();
    }
}

void MusicalNote::Fail() {
    if (m_controller != nullptr) {
        m_controller->Wrong();
    }
}

// Called once per occurrence in the sequence, adding one follower each time. It also takes the
// turn away, so SetSafe has to come after the last Arm.
void MusicalNote::Arm(MusicalNote* controller, MusicalNote* next) {
    m_controller = controller;
    if (next != nullptr) {
        m_nextNotes.push_back(next);
    }
    m_safe = false;
    m_state.state = EMusicalNoteState::Armed;
    m_onceOnArrive = true;
}

} // namespace Zaro
