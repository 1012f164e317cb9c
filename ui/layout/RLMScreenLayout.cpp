/*
 * Passes the shell's layout calls on to RLM unchanged.
 */
#include "ui/layout/RLMScreenLayout.h"

#include "ui/layout/RLM.h"

void RLMScreenLayout::SetResolution(int width, int height) {
    RLM::SetResolution(width, height);
}

void RLMScreenLayout::SetBorderlessFullScreen() {
    RLM::SetBorderlessFullScreen();
}

void RLMScreenLayout::SetFullScreen() {
    RLM::SetFullScreen();
}

bool RLMScreenLayout::Install() {
    // Built on the first call, so it is ready even while globals are being initialised.
    static RLMScreenLayout layout;
    ScreenLayout::Install(&layout);
    return true;
}
