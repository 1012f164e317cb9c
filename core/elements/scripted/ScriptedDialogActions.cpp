/*
 * Starts dialogs through the shared tracker. The single-dialog step polls the tracker until its
 * dialog has ended, while the list steps do not wait for playback.
 */
#include "core/elements/scripted/ScriptedDialogActions.h"

#include "core/elements/dialogs/DialogTracker.h"

namespace Zaro {

void ScriptedDialogAction::Execute() {
    m_dialogs.Play(m_number);
    SetStatus(Running);
}

void ScriptedDialogAction::Update(float /*seconds*/) {
    if (!IsRunning()) {
        return;
    }
    // A newer dialog also ends the wait: a step for dialog 7 finishes once the tracker reports 9
    // as last played.
    if (!m_dialogs.IsDialogPlaying() || m_dialogs.GetLastPlayedDialogNumber() != m_number) {
        SetStatus(Done);
    }
}

void ScriptedDialogListAction::Update(float /*seconds*/) {
    if (IsRunning()) {
        SetStatus(Done);
    }
}

void ScriptedSequencedDialogAction::Execute() {
    m_dialogs.PlaySequence(m_numbers);
    SetStatus(Running);
}

void ScriptedRandomDialogAction::Execute() {
    m_dialogs.PlayRandom(m_numbers);
    SetStatus(Running);
}

} // namespace Zaro
