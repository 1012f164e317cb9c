/*
 * Drives the program frame by frame: drains SDL's events, advances the director and the audio by
 * the same dt, then draws and swaps. `run` chooses each dt and counts frames, while `runFrame`
 * does the work of one and can be called alone. They share the running flag; a quit event clears
 * it, yet the frame in progress is still finished and counted.
 */
#include "engine/render/FrameLoop.h"

#include "engine/audio/AudioBackend.h"
#include "engine/scenes/Application.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/WindowView.h"

#include <algorithm>

namespace Scena {

namespace {

// A frame after a stall (a dragged window, a debugger) advances at most this far.
constexpr float kLongestFrame = 0.25f;

} // namespace

FrameLoop::FrameLoop(const Options& options)
    : m_window(options.window), m_input(Director::getInstance().getEventDispatcher()),
      m_fixedStep(options.fixedStep) {
    // Needs the window and the input already built, so it runs in the body, after the member
    // initialisers.
    applyWindowSize();
    if (!m_window.isHeadless()) {
        SDL_StartTextInput();
    }
}

void FrameLoop::applyWindowSize() {
    Director& director = Director::getInstance();
    const Size pixels = m_window.getDrawableSize();
    if (WindowView* view = director.getOpenGLView()) {
        view->setFrameSize(pixels.width, pixels.height);
    } else {
        director.setFrameSize(pixels);
    }
    const Size design = director.getWinSize();
    director.setDesignResolutionSize(design.width, design.height, ResolutionPolicy::NoBorder);
    // Input gets the window's size, not its drawable pixels: on a high-density display an 800 by
    // 600 window may have 1600 by 1200 pixels.
    m_input.setWindowSize(m_window.getWindowSize());
}

void FrameLoop::leaveOrReturn(bool minimised) {
    // A window restored from a maximised size never went to the background.
    Application* application = Application::getInstance();
    // Only a change of state passes, so a repeated minimise event does not send the application to
    // the background twice.
    if (application == nullptr || minimised == m_inBackground) {
        return;
    }
    m_inBackground = minimised;
    if (minimised) {
        application->enterBackground();
    } else {
        application->enterForeground();
    }
}

bool FrameLoop::runFrame(float dt) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            m_running = false;
        } else if (event.type == SDL_WINDOWEVENT &&
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            applyWindowSize();
        } else if (event.type == SDL_WINDOWEVENT &&
                   (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED)) {
            leaveOrReturn(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
        } else {
            m_input.handle(event);
        }
    }
    Director& director = Director::getInstance();
    director.mainLoop(dt);
    Audio::backend().update(dt);
    // Measured after the events are drained, so a resize handled in this frame already shapes its
    // picture.
    const Viewport viewport = Viewport::ofDirector(m_window.getDrawableSize());
    if (Scene* scene = director.getRunningScene()) {
        m_renderer.render(*scene, viewport);
    } else {
        m_renderer.render(DrawList(), viewport);
    }
    m_window.swap();
    return m_running;
}

int FrameLoop::run(int frames) {
    // Set anew on each call, so a loop that was stopped can be run again.
    m_running = true;
    int ran = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const auto frequency = double(SDL_GetPerformanceFrequency());
    while (m_running && (frames < 0 || ran < frames)) {
        float dt = m_fixedStep;
        if (!m_window.isHeadless()) {
            const Uint64 now = SDL_GetPerformanceCounter();
            // After a 2 second stall dt is 0.25; the other 1.75 seconds are dropped, because
            // `last` still moves to now.
            dt = std::clamp(float(double(now - last) / frequency), 0.0f, kLongestFrame);
            last = now;
        }
        runFrame(dt);
        ++ran;
    }
    return ran;
}

} // namespace Scena
