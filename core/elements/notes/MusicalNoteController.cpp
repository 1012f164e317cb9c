/*
 * Runs a memory puzzle over a set of notes. A step on the reset controller activates the notes,
 * the current sequence is demonstrated, and the notes are then armed for the player to repeat it.
 * They report back through Success and Wrong, which lead to the next sequence or to a replay of
 * the same one. m_elapsed serves both as state timer and as demonstration clock, so whatever sets
 * it also moves the demonstration. After the last sequence the controller acts as a plain note.
 */
#include "core/elements/notes/MusicalNoteController.h"

#include "core/elements/NumberedElementManager.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/units/ActionFactory.h"
#include "foundation/utilities/Command.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zaro {

MusicalNoteController::MusicalNoteController(MusicalNoteControllerElement* record,
                                             std::unique_ptr<Effect> effect,
                                             NumberedElementManager& elements,
                                             ActionFactory& actions)
    : MusicalNote(record, std::move(effect)), m_controllerRecord(record), m_elements(elements),
      m_actions(actions) {}

// Returns the reason for the first broken rule, or null when none is broken. A sequence without
// notes would leave no note to report success once armed.
const char* MusicalNoteController::RefusalOf(const MusicalNoteControllerElement& record) {
    for (const std::vector<uint32_t>& sequence : record.sequences) {
        if (sequence.empty()) {
            return "note sequence without notes";
        }
        if (std::find(sequence.begin(), sequence.end(), record.elementNumber) != sequence.end()) {
            return "note sequence names its own controller";
        }
    }
    return nullptr;
}

// Keeps order and repeats, as positions in the result serve as demonstration steps and turns.
// Controllers are left out because their overrides would drive a puzzle of their own, so the
// result can be shorter than the sequence.
std::vector<MusicalNote*>
MusicalNoteController::LookUp(const std::vector<uint32_t>& sequence) const {
    std::vector<MusicalNote*> notes;
    for (uint32_t number : sequence) {
        auto* note = m_elements.GetElement<MusicalNote>(number);
        if (dynamic_cast<MusicalNoteController*>(note) != nullptr) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "note sequence names a note controller, left out");
            continue;
        }
        notes.push_back(note);
    }
    return notes;
}

bool MusicalNoteController::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    if (!m_enabled) {
        return false;
    }
    if (m_finished) {
        return MusicalNote::ShouldInteract(grid, unit);
    }
    switch (m_state.state) {
    case EMusicalNoteState::Wrong:
        return true;
    case EMusicalNoteState::Armed:
        return StepOnArmed();
    case EMusicalNoteState::Reset:
        // Only a step in the Reset state starts the puzzle; steps during activation and
        // demonstration fall through to the default and change nothing.
        Activate();
        return false;
    default:
        return false;
    }
}

void MusicalNoteController::Reset() {
    MusicalNote::Reset();
    m_sequenceIndex = 0;
    // No note has index -1, so the first one counts as not yet shown.
    m_lastShown = -1;
    m_finished = false;
    m_successPending = false;
    m_currentNotes.clear();
}

void MusicalNoteController::Activate() {
    m_puzzleNotes.clear();
    for (const std::vector<uint32_t>& sequence : m_controllerRecord->sequences) {
        for (MusicalNote* note : LookUp(sequence)) {
            // Keeps each note once, in order of first appearance: sequences 1, 2 and 2, 3 give 1,
            // 2, 3. Calls that go to the whole puzzle then reach a note once.
            if (std::find(m_puzzleNotes.begin(), m_puzzleNotes.end(), note) ==
                m_puzzleNotes.end()) {
                m_puzzleNotes.push_back(note);
            }
            note->Activate();
        }
    }
    MusicalNote::Activate();
    if (m_sequenceIndex < m_controllerRecord->sequences.size()) {
        m_currentNotes = LookUp(m_controllerRecord->sequences[m_sequenceIndex]);
    }
    m_elapsed = 0;
}

// Does not go through SetNoteState, which would zero m_elapsed and start the demonstration over.
// The length of the sound is timed by m_secondElapsed instead.
void MusicalNoteController::Play() {
    m_state.state = EMusicalNoteState::Playing;
    m_secondElapsed = 0;
}

// Called by the last note of the sequence. It only starts a wait; Update shows the success once
// m_presuccessDuration has passed in the Armed state.
void MusicalNoteController::Success() {
    m_elapsed = 0;
    m_successPending = true;
}

// Also reached from a note's Fail, and the loop then turns that note wrong along with the others.
void MusicalNoteController::Wrong() {
    MusicalNote::Wrong();
    for (MusicalNote* note : m_puzzleNotes) {
        note->Wrong();
    }
}

void MusicalNoteController::Deactivate() {
    MusicalNote::Deactivate();
    for (MusicalNote* note : m_puzzleNotes) {
        note->Deactivate();
    }
    // Set before the actions run, so that if one of them resets this controller, the cleared flag
    // stays cleared.
    m_finished = true;
    for (const std::unique_ptr<ActionData>& action : m_controllerRecord->finishActions) {
        std::unique_ptr<Zavediduver::Command> command(m_actions.DoCreate(action.get(), 0));
        if (command != nullptr) {
            command->Execute();
        }
    }
}

void MusicalNoteController::Update(float seconds) {
    if (!m_enabled || m_state.state == EMusicalNoteState::Reset) {
        return;
    }
    if (m_finished) {
        MusicalNote::Update(seconds);
        return;
    }
    m_elapsed += seconds;
    switch (m_state.state) {
    case EMusicalNoteState::Activating:
        if (m_elapsed >= m_activateDuration) {
            // Set directly to keep m_elapsed running, since Demonstrate counts from the end of the
            // activation time.
            m_state.state = EMusicalNoteState::Idle;
            Demonstrate();
        }
        break;
    case EMusicalNoteState::Idle:
        Demonstrate();
        break;
    case EMusicalNoteState::Armed:
        if (m_successPending && m_elapsed >= m_presuccessDuration) {
            MusicalNote::Success();
            for (MusicalNote* note : m_puzzleNotes) {
                note->Success();
            }
            m_elapsed = 0;
        }
        break;
    case EMusicalNoteState::Playing:
        m_secondElapsed += seconds;
        if (m_secondElapsed >= m_playDuration) {
            // The demonstration goes on with the running clock.
            m_state.state = EMusicalNoteState::Idle;
        }
        break;
    case EMusicalNoteState::Right:
        if (m_elapsed >= m_playDuration) {
            SetNoteState(EMusicalNoteState::Armed);
        }
        break;
    case EMusicalNoteState::Wrong:
        if (m_elapsed >= m_wrongDuration) {
            ReplayCurSequence();
        }
        break;
    case EMusicalNoteState::Success:
        if (m_elapsed >= m_successDuration) {
            NextSequence();
        }
        break;
    default:
        break;
    }
}

// Maps the clock to a note index, one noteInterval per note. With activation 0.1, interval 0.5 and
// three notes the window runs from 0.1 to 1.6; at 0.7 the quotient is 0.6 / 0.5 = 1.2, so note 1
// is due. The notes are armed m_prearmWait after the window ends.
void MusicalNoteController::Demonstrate() {
    const float interval = m_controllerRecord->noteInterval;
    const double count = static_cast<double>(m_currentNotes.size());
    const double end = m_activateDuration + static_cast<double>(interval) * count;
    // An interval of zero makes the window empty, so the division below is not reached with it.
    if (m_elapsed >= m_activateDuration && m_elapsed < end) {
        // Within the window the quotient is below the count; float rounding may reach it.
        const double shown = std::trunc((m_elapsed - m_activateDuration) / interval);
        const int32_t k = static_cast<int32_t>(std::min(shown, count));
        // This runs on each idle update, so the last index is kept to play a note once and not on
        // every call.
        if (k != m_lastShown) {
            m_lastShown = k;
            if (static_cast<size_t>(k) < m_currentNotes.size()) {
                m_currentNotes[static_cast<size_t>(k)]->Play();
            } else {
                Arm();
            }
        }
    }
    if (m_elapsed >= end + m_prearmWait) {
        Arm();
    }
}

void MusicalNoteController::Arm() {
    // Arming again would reset the notes and throw away the steps already made.
    if (m_state.state == EMusicalNoteState::Armed) {
        return;
    }
    m_state.state = EMusicalNoteState::Armed;
    // All puzzle notes are reset before any turn is set up, which clears the last round's links.
    // Notes outside the current sequence stay armed without a turn, so stepping on one fails the
    // puzzle.
    for (MusicalNote* note : m_puzzleNotes) {
        note->Reset();
        note->Arm(this, nullptr);
    }
    // A repeated note is armed once per place: for 5, 8, 5 note 5 is armed with follower 8 and
    // later with null, and note 8 with follower 5.
    for (size_t i = 0; i < m_currentNotes.size(); ++i) {
        MusicalNote* next = i + 1 < m_currentNotes.size() ? m_currentNotes[i + 1] : nullptr;
        m_currentNotes[i]->Arm(this, next);
    }
    if (!m_currentNotes.empty()) {
        // Has to follow the loops, because Arm clears the flag this sets.
        m_currentNotes.front()->SetSafe();
    }
}

void MusicalNoteController::NextSequence() {
    ++m_sequenceIndex;
    // With two sequences, solving the second raises the index to 2 and ends the puzzle.
    if (m_sequenceIndex >= m_controllerRecord->sequences.size()) {
        Deactivate();
        return;
    }
    m_currentNotes = LookUp(m_controllerRecord->sequences[m_sequenceIndex]);
    ShowFromStart();
}

void MusicalNoteController::ReplayCurSequence() {
    ShowFromStart();
}

// Starts the demonstration without the activation phase. The notes go idle before the first one
// plays, or Idle would cut it off.
void MusicalNoteController::ShowFromStart() {
    MusicalNote::Idle();
    for (MusicalNote* note : m_puzzleNotes) {
        note->Idle();
    }
    // Set after MusicalNote::Idle, which zeroes the clock; this value is the start of the first
    // note's window.
    m_elapsed = m_activateDuration;
    // A wrong step can come while a success is still waiting; left set, the flag would solve the
    // replayed sequence without a step.
    m_successPending = false;
    if (!m_currentNotes.empty()) {
        m_currentNotes.front()->Play();
    }
    // The first note was just played here, so Demonstrate must not play it again.
    m_lastShown = 0;
}

} // namespace Zaro
