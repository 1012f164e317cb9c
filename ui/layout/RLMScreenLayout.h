#pragma once

#include "app/ScreenLayout.h"

// How the application shell's settings reach the layout manager: the window's frame size and
// window mode go to RLM. RLM installs it in the shell when the program starts.
class RLMScreenLayout final : public ScreenLayout {
public:
    void SetResolution(int width, int height) override;
    void SetBorderlessFullScreen() override;
    void SetFullScreen() override;

    // Installs the process's one instance as the shell's screen layout; true.
    static bool Install();
};
