#pragma once

#include "engine/base/Geometry.h"

#include <string>

struct SDL_Window;

namespace Scena {

// An SDL window with an OpenGL ES 2.0 context, current on the calling thread. The same code
// serves a desktop window and SDL's offscreen video driver (over EGL; Mesa's software
// rasteriser where there is no GPU), whose surface is read back instead of shown. The context
// gets the bits the application asked for (Application::getContextAttributes). One window at a
// time; main thread only.
class GlWindow {
public:
    // The video driver is chosen by the first window of the process and stays.
    enum class Driver {
        // SDL's own choice, which honours SDL_VIDEODRIVER.
        Default,
        // The offscreen driver, whatever the environment says.
        Offscreen,
    };
    enum class Vsync { On, Off };

    struct Options {
        std::string title = "Velmora";
        // In screen points; the drawable may have more pixels on a high-density screen.
        int width = 1024;
        int height = 576;
        Driver driver = Driver::Default;
        Vsync vsync = Vsync::On;
    };

    // Throws std::runtime_error with SDL's reason when no window or context can be had.
    explicit GlWindow(const Options& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Whether the surface is offscreen (no one sees it; frames are read back).
    bool isHeadless() const { return m_headless; }
    // The window in screen points and its drawable in pixels.
    Size getWindowSize() const;
    Size getDrawableSize() const;
    SDL_Window* getSdlWindow() const { return m_window; }
    // Shows the frame drawn; with vsync on it waits for the display. Headless it submits the
    // frame's GL work, so the driver holds no more than a frame or two of it.
    void swap();

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_headless = false;
};

} // namespace Scena
