/*
 * Feeds a FrameLoop through SDL's own event queue and checks what comes out at listeners, director
 * and application. The tests release the fixture's offscreen renderer, build a loop, put a scene
 * on the director, queue events and then call run with a number of frames; queued events have no
 * effect until that call. Listening and RecordingApplication write what they receive into ordered
 * lists, so a comparison checks order and absence as well as content.
 */
#include "engine/render/FrameLoop.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scenes/Application.h"
#include "engine/scenes/Scene.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

// A scene that writes down the input it hears and the time that passes.
class Listening {
public:
    // The callbacks hold this, so the object must stay alive and in place for as long as the scene
    // can still hear input or tick.
    explicit Listening(Scene& scene) {
        EventDispatcher& input = Director::getInstance().getEventDispatcher();
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode key) { heard.push_back("press " + name(key)); };
        keys->onKeyReleased = [this](KeyCode key) { heard.push_back("release " + name(key)); };
        input.addEventListenerWithSceneGraphPriority(keys, &scene);
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* touch) {
            heard.push_back("touch " + std::to_string(touch->id) + " began at " +
                            at(touch->location));
            return true;
        };
        touches->onTouchEnded = [this](Touch* touch) {
            heard.push_back("touch " + std::to_string(touch->id) + " ended");
        };
        input.addEventListenerWithSceneGraphPriority(touches, &scene);
        auto* mouse = EventListenerMouse::create();
        mouse->onMouseScroll = [this](MouseEvent* event) {
            // The cast drops the fraction, so the text reads -1 rather than -1.000000.
            heard.push_back("scroll " + std::to_string(int(event->scrollY)));
        };
        input.addEventListenerWithSceneGraphPriority(mouse, &scene);
        scene.schedule([this](float dt) { elapsed += dt; }, 0.0f, "clock");
    }

    // Keys other than the left arrow become "other" instead of being dropped, so an unexpected one
    // still shows up in the list.
    static std::string name(KeyCode key) { return key == KeyCode::LeftArrow ? "left" : "other"; }
    static std::string at(const Vec2& p) {
        return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }

    std::vector<std::string> heard;
    float elapsed = 0.0f;
};

// SDL copies the event into its queue, so callers may alter and reuse theirs. SDL_PushEvent gives
// 0 for a filtered event and a negative number for an error, and both fail here. The assertion
// leaves this helper only; the calling test goes on.
void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The event starts zeroed, which leaves the repeat flag at 0: a fresh press unless the caller sets
// it.
SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

using FrameLoops = RenderTest;

// A square window on SDL's offscreen driver.
FrameLoop::Options Offscreen(int side) {
    FrameLoop::Options options;
    options.window.width = side;
    options.window.height = side;
    options.window.driver = GlWindow::Driver::Offscreen;
    return options;
}

TEST_F(FrameLoops, HeadlessFramesTakeSdlInputResizesAndAFixedStep) {
    // The fixture's renderer has to go first, since the loop brings its own window and renderer.
    releaseOffscreen();
    FrameLoop::Options options = Offscreen(256);
    options.fixedStep = 0.25f;
    FrameLoop loop(options);
    ASSERT_TRUE(loop.window().isHeadless());
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B{10, 20, 30, 255}));
    Listening listening(*scene);
    const float before = listening.elapsed;

    push(key(SDL_KEYDOWN, SDLK_LEFT));
    SDL_Event repeat = key(SDL_KEYDOWN, SDLK_LEFT);
    // Marks a held key repeating itself. The expected list has a single "press left", so repeats
    // must not reach the listener.
    repeat.key.repeat = 1;
    push(repeat);
    push(key(SDL_KEYUP, SDLK_LEFT));
    // F1 must not be heard either; if it were, "press other" would stand in the list.
    push(key(SDL_KEYDOWN, SDLK_F1));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    // SDL counts y down from the top and the scene counts it up from the bottom, so 20 becomes 256
    // - 20 = 236.
    click.button.y = 20;
    push(click);
    click.type = SDL_MOUSEBUTTONUP;
    push(click);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's finger id is not passed on: the mouse was touch 0, and this finger is expected as
    // touch 1.
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    // Finger positions are fractions of the window: x is 0.5 * 256 = 128, and y is 256 - 0.25 *
    // 256 = 192.
    finger.tfinger.y = 0.25f;
    push(finger);
    finger.type = SDL_FINGERUP;
    push(finger);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The sign turns around on the way: a wheel step of 1 in SDL arrives as scrollY -1.
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    push(wheel);
    EXPECT_EQ(loop.run(2), 2);
    EXPECT_THAT(listening.heard,
                ElementsAre("press left", "release left", "touch 0 began at 10,236",
                            "touch 0 ended", "touch 1 began at 128,192", "touch 1 ended",
                            "scroll -1"));
    EXPECT_FLOAT_EQ(listening.elapsed - before, 0.5f) << "two fixed steps";
    EXPECT_GT(loop.renderer().getFrameStats().drawCalls, 0);

    // 320 x 180 covers the 256 x 256 design area at a scale of 1.25: 256 x 144 of it shows.
    SDL_SetWindowSize(loop.window().getSdlWindow(), 320, 180);
    // The new size reaches the director while a frame runs, so the sizes are read after this call.
    loop.run(1);
    EXPECT_EQ(director().getFrameSize(), Size(320, 180));
    // The scale is the larger of 320 / 256 = 1.25 and 180 / 256 = 0.70, which gives 320 / 1.25 =
    // 256 by 180 / 1.25 = 144.
    EXPECT_EQ(director().getVisibleSize(), Size(256, 144));
}

// Runs without the fixture, so it ends the director itself, before its scene and after it.
TEST(Window, ADesktopWindowRunsFramesWithVsync) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display here (DISPLAY and WAYLAND_DISPLAY are unset); everything "
                        "else runs offscreen";
    }
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : nullptr;
    // The null check comes first because a std::string must not be built from a null pointer.
    if (driver != nullptr && std::string(driver) == "offscreen") {
        GTEST_SKIP() << "this process already draws offscreen, and keeps its video driver; run "
                        "the test on its own";
    }
    releaseOffscreen();
    FrameLoop::Options options;
    options.window.title = "Velmora window test";
    options.window.width = 320;
    options.window.height = 180;
    FrameLoop loop(options);
    EXPECT_FALSE(loop.window().isHeadless());
    Director& director = Director::getInstance();
    director.end();
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{30, 60, 90, 255}));
    director.runWithScene(scene);
    EXPECT_EQ(loop.run(3), 3);
    // Three frames of one layer still count 1, so the statistics cover a single frame and do not
    // add up over the run.
    EXPECT_EQ(loop.renderer().getFrameStats().drawCalls, 1);
    director.end();
}

// The application the engine calls when its window leaves the screen and comes back.
class RecordingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }

    std::vector<std::string> calls;
};

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

TEST_F(FrameLoops, MinimisingTheWindowSendsTheApplicationToTheBackgroundUntilItIsRestored) {
    releaseOffscreen();
    FrameLoop loop(Offscreen(64));
    runScene();
    // Constructing it is enough: it is handed to neither loop nor director, yet the calls must
    // reach it.
    RecordingApplication application;
    // Restored from a maximised size: it never left.
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    loop.run(1);
    EXPECT_TRUE(application.calls.empty());
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // The second minimise finds the application already in the background and must not call it
    // again.
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    loop.run(1);
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    loop.run(1);
    EXPECT_THAT(application.calls, ElementsAre("background", "foreground"));
}

} // namespace
} // namespace Scena::Testing
