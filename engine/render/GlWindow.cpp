#include "engine/render/GlWindow.h"

#include "engine/scenes/Application.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <stdexcept>
#include <string_view>

namespace Scena {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

GlWindow::GlWindow(const Options& options) {
    // SDL's video and its GL library start with the first window and stay for the rest of
    // the process: unloading Mesa's driver leaves its allocations unreachable, where a leak
    // checker can no longer tell them from the program's own, and a process shows its
    // frames through one video driver anyway.
    static bool videoStarted = false;
    if (!videoStarted) {
        if (options.driver == Driver::Offscreen) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail("cannot start SDL video");
        }
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            fail("cannot load OpenGL ES");
        }
        videoStarted = true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    m_headless = driver != nullptr && std::string_view(driver) == "offscreen";
    if (options.driver == Driver::Offscreen && !m_headless) {
        throw std::runtime_error(std::string("SDL video already runs on ") +
                                 (driver ? driver : "no driver") + ", not offscreen");
    }
    const ContextAttributes& bits = Application::getContextAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, bits.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, bits.multisamplingCount);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!m_headless) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (m_window == nullptr) {
        fail("cannot open a window");
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (m_context == nullptr) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(m_window);
        throw std::runtime_error("cannot make an OpenGL ES 2 context: " + why);
    }
    // Headless there is no display to wait for; frames run at the caller's fixed step.
    SDL_GL_SetSwapInterval(options.vsync == Vsync::On && !m_headless ? 1 : 0);
}

GlWindow::~GlWindow() {
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

Size GlWindow::getWindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return Size(float(width), float(height));
}

Size GlWindow::getDrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return Size(float(width), float(height));
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(m_window);
    // An offscreen surface is a pixel buffer, whose swap does nothing: the frame's commands
    // would wait unsubmitted, and the driver would keep every frame's vertex buffers with
    // them. Submitting them lets it free each frame's buffers once drawn.
    if (m_headless) {
        glFlush();
    }
}

} // namespace Scena
