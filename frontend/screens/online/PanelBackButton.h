#pragma once

#include "ui/buttons/ZUICoreButton.h"

// Turns a page's way back on or off while it slides; nothing for a page or button not made.
template <typename Panel> void EnablePanelBack(Panel* panel, bool enabled) {
    if (panel == nullptr || panel->GetBackButton() == nullptr) {
        return;
    }
    enabled ? panel->GetBackButton()->Enable() : panel->GetBackButton()->Disable();
}
