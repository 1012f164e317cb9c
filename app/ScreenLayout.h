#pragma once

// How the settings lay the screen out. The user-interface toolkit's layout manager, which is
// built over this shell, installs itself here and lays out its layoutables for the frame
// size; until one is installed, nothing is laid out and the window keeps its mode. Main
// thread only.
class ScreenLayout {
public:
    virtual ~ScreenLayout() = default;

    // The window's frame size in pixels.
    virtual void SetResolution(int width, int height) = 0;
    virtual void SetBorderlessFullScreen() = 0;
    virtual void SetFullScreen() = 0;

    // The installed layout, or one that does nothing.
    static ScreenLayout& Current();
    // Not owned; null goes back to doing nothing.
    static void Install(ScreenLayout* layout);
};
