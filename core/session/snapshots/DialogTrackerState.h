#pragma once

#include "core/elements/dialogs/DialogTracker.h"
#include "core/session/snapshots/DialogStateSource.h"

#include <cstdint>

namespace Zaro {

// A world's dialogue tracker as the map-state generator reads it. The tracker is not owned.
class DialogTrackerState : public DialogStateSource {
public:
    explicit DialogTrackerState(const DialogTracker& dialogs) : m_dialogs(dialogs) {}

    bool IsDialogPlaying() const override { return m_dialogs.IsDialogPlaying(); }
    // The tracker's "none yet" (all bits set) reads as -1.
    int GetLastPlayedDialogNumber() const override {
        return static_cast<int>(m_dialogs.GetLastPlayedDialogNumber());
    }

private:
    const DialogTracker& m_dialogs;
};

} // namespace Zaro
