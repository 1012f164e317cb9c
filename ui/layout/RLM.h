#pragma once

#include "engine/base/Geometry.h"

#include <vector>

class Layoutable;

// The window's longer side over its shorter one, as the last RLM::SetResolution found it.
extern float g_resolutionRatio;
// Every registered layoutable, in registration order, each once; not owned.
extern std::vector<Layoutable*> g_layoutables;

// The layout and resolution manager. The game is designed at 1024 x 576 design units; the
// visible height is always 576 and the visible width follows the screen's shape. Pictures are
// drawn at the asset scale 0.4, so overlays and panels are laid out in 2560 x 1440 units.
// Static only; main thread only.
class RLM {
public:
    RLM() = delete;

    // Sets the screen ratio and the engine's design size from the window's pixel size, then
    // lays out every registered layoutable. A side under one pixel changes nothing.
    static void SetResolution(int width, int height);
    // The window modes have nothing to change on this platform.
    static void SetFullScreen() {}
    static void SetBorderlessFullScreen() {}

    static const Scena::Size& GetDesignResolution();
    static void AddLayoutable(Layoutable* layoutable);
    static void RemoveLayoutable(Layoutable* layoutable);
    static void ClearLayoutable();

    static float GetScreenRatio() { return g_resolutionRatio; }
    static float GetScreenDesignRatio();
    static float GetAssetScale();
    // x times min(screen ratio / design ratio, 1): screens narrower than 16:9 shrink.
    static float GetStandardScaleRatio(float x);
    static float GetStandardAssetScale();
    static Scena::Size GetStandardScaledVisibleSize();
    static Scena::Size GetScaledVisibleSize(float scale);
    static Scena::Size GetStandardScaleDesignResolution();
    // The window's frame size in pixels.
    static Scena::Size GetMonitorSize();
    static bool IsScreenWiderThanDesignRatio();
};
