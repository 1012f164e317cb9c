#pragma once

#include "core/elements/notes/MusicalNote.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <vector>

namespace Zaro {

class ActionFactory;
class MusicalNoteControllerElement;
class NumberedElementManager;

// The controller tile of a note puzzle, itself a note tile. Stepping on it while idle starts
// the puzzle: it shows a sequence of notes, arms them, and the player must step on them in the
// same order. A wrong note turns the whole puzzle wrong and the same sequence is shown again;
// after the last sequence the finish actions run once and every tile plays freely.
class MusicalNoteController : public MusicalNote {
public:
    // The record's sequences must not be empty and must not name the controller itself (the
    // factory refuses such records). The managers must outlive the controller.
    MusicalNoteController(MusicalNoteControllerElement* record, std::unique_ptr<Effect> effect,
                          NumberedElementManager& elements, ActionFactory& actions);

    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Reset() override;
    void Update(float seconds) override;
    void Play() override;
    void Activate() override;
    void Success() override;
    void Wrong() override;
    void Deactivate() override;

    void NextSequence();
    void Arm();
    void ReplayCurSequence();
    void SetPrearmWait(float seconds) { m_prearmWait = seconds; }
    void SetPresuccessDuration(float seconds) { m_presuccessDuration = seconds; }
    bool IsFinished() const { return m_finished; }
    uint32_t GetSequenceIndex() const { return m_sequenceIndex; }

    // Why a record cannot drive a puzzle, or null when it can.
    static const char* RefusalOf(const MusicalNoteControllerElement& record);

private:
    // The notes of the sequence, looked up by number, repeats kept. Another controller named
    // in it is left out with a warning: its own puzzle would call back into this one without
    // end.
    std::vector<MusicalNote*> LookUp(const std::vector<uint32_t>& sequence) const;
    void Demonstrate();
    void ShowFromStart();

    MusicalNoteControllerElement* m_controllerRecord;
    NumberedElementManager& m_elements;
    ActionFactory& m_actions;
    uint32_t m_sequenceIndex = 0;
    int32_t m_lastShown = -1;
    std::vector<MusicalNote*> m_currentNotes;
    float m_prearmWait = 0.5f;
    bool m_finished = false;
    bool m_successPending = false;
    float m_presuccessDuration = 0.3f;
    // Every note named in any sequence, each once, in the order first named.
    std::vector<MusicalNote*> m_puzzleNotes;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
