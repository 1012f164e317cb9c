#pragma once

#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlInput.h"

namespace Scena {

// The desktop host's frame loop over the director. Each frame: SDL's events go into the
// scene layer's input injection (see SdlInput), a window resize sets the window view's frame
// size (the director's, without a view) and applies the design resolution again; minimising
// the window sends the application to the background, restoring it brings it back; the
// director runs one frame; the running scene is drawn and shown. In a window the frame time
// is measured and vsync paces the frames; headless (SDL's offscreen driver) every frame
// advances by the fixed step. Main thread only.
class FrameLoop {
public:
    struct Options {
        GlWindow::Options window;
        // Seconds a headless frame advances.
        float fixedStep = 1.0f / 60.0f;
    };

    // Throws std::runtime_error when no window can be had.
    explicit FrameLoop(const Options& options);

    GlWindow& window() { return m_window; }
    Renderer& renderer() { return m_renderer; }
    // Runs frames until the window closes or `stop` is called, or, with `frames` of 0 or
    // more, that many frames at most. Returns the number of frames run.
    int run(int frames = -1);
    // Runs one frame of `dt` seconds; false once the window was asked to close.
    bool runFrame(float dt);
    void stop() { m_running = false; }

private:
    void applyWindowSize();
    void leaveOrReturn(bool minimised);

    GlWindow m_window;
    Renderer m_renderer;
    SdlInput m_input;
    float m_fixedStep;
    bool m_running = true;
    bool m_inBackground = false;
};

} // namespace Scena
