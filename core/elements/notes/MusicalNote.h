#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/states/IMEStates.h"

#include <deque>

namespace Zaro {

class MusicalNoteElement;

// A note tile: lights and sounds when stepped on, and takes part in the memory game of its
// controller. It acts on a unit (the kill of its effect) only while it is wrong, or when it is
// stepped on armed but out of turn.
class MusicalNote : public UpdatableInteractiveMapElement {
public:
    MusicalNote(MusicalNoteElement* record, std::unique_ptr<Effect> effect);

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    bool ShouldInteractOnceOnArrive() const override { return m_onceOnArrive; }
    void Reset() override;
    using UpdatableInteractiveMapElement::GetState;
    InteractiveMapElementState* GetState() override { return &m_state; }
    void SetState(InteractiveMapElementState* state) override { m_state.CopyFrom(state); }
    void Update(float seconds) override;

    virtual void Play();
    virtual void Activate();
    virtual void Success();
    virtual void Right();
    virtual void Wrong();
    virtual void Idle();
    virtual void Deactivate();

    void SetSafe() { m_safe = true; }
    bool IsSafe() const { return m_safe; }
    void Fail();
    // The controller that armed the note, and the note that follows it in the sequence (null
    // after the last).
    void Arm(MusicalNote* controller, MusicalNote* next);
    void SetActivateDuration(float seconds) { m_activateDuration = seconds; }
    void SetSuccessDuration(float seconds) { m_successDuration = seconds; }
    void SetWrongDuration(float seconds) { m_wrongDuration = seconds; }
    void SetPlayDuration(float seconds) { m_playDuration = seconds; }
    EMusicalNoteState GetNoteState() const { return m_state.state; }
    MusicalNoteElement* GetMusicalNoteElement() const { return m_record; }

protected:
    void SetNoteState(EMusicalNoteState state);
    // A step on an armed tile: the next one in turn is right, any other fails the puzzle and
    // hits the unit.
    bool StepOnArmed();

    bool m_enabled = true;
    MusicalNoteState m_state;
    MusicalNoteElement* m_record;
    float m_elapsed = 0;
    float m_secondElapsed = 0;
    float m_activateDuration = 0.1f;
    float m_successDuration = 0.5f;
    bool m_safe = true;
    // One entry per later occurrence of this note in the sequence, in sequence order.
    std::deque<MusicalNote*> m_nextNotes;
    MusicalNote* m_controller = nullptr;
    float m_wrongDuration = 0.5f;
    float m_playDuration = 0.1f;
    bool m_onceOnArrive = true;
};

} // namespace Zaro
