#pragma once

#include <string>

namespace Scena {
class Label;
}

// The big centre texts of the play HUDs.

// At the screen's centre: pops up from nothing to 1.2 and settles at 1.0, holds 0.55 s, then
// shrinks to 0.3 as it fades out in 0.1 s. Stops what the label was running.
void PlayPopAnnouncement(Scena::Label& label, const std::string& text);

// Darts in from the right edge to `lead` right of the centre in `inTime`, drifts left by
// twice `lead` in `driftTime`, darts out past the left edge in 0.1 s and hides.
void PlayDartAnnouncement(Scena::Label& label, const std::string& text, float inTime,
                          float driftTime, float lead);
