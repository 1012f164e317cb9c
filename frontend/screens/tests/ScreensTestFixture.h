#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "testsupport/app/AppTestFixture.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Scena {
class Node;
class Scene;
} // namespace Scena

namespace ScreensTesting {

// The screens as a launch shows them: the application shell's fresh state with a recording
// audio back end, the generated assets with every sprite sheet of the launch in the frame
// cache, the screen laid out for a window of the test's size (1024 x 576 unless it says
// otherwise), the scene creator's road installed and the random draws seeded. Frames are
// stepped by hand; the director's running scene is what a player sees.
class ScreensTest : public AppTesting::AppTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;
    // The window's pixel size; the design and visible sizes follow.
    void UseWindow(int width, int height);
    Scena::Scene* Running() const;
    // A touch pressed and released on the world point.
    void Tap(const Scena::Vec2& world);
    void TapNode(const Scena::Node& node);
    void PressKey();
    void MovePointer(const Scena::Vec2& world);
    Scena::Vec2 WorldOf(const Scena::Node& node) const;
    // The running scene drawn offscreen at the window's size, kept in the temporary folder as
    // NAME.png for a look.
    Scena::Image DrawAndKeep(const std::string& name);
    // One frame, then a moment for the threads of a real lobby or game server to answer.
    void PacedFrame();
    // Paced frames until `done` holds; false when it has not within `patience`.
    bool PacedFramesUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds patience = std::chrono::seconds(20));
    // The audio lines since the last call that play or stop something.
    std::vector<std::string> PlaysAndStops();
    // The pixel at a point of the window, y up from its bottom edge.
    static Scena::Color4B ColourAt(const Scena::Image& frame, int x, int y);

    int m_width = 1024;
    int m_height = 576;

private:
    int m_drawnWidth = 0;
    int m_drawnHeight = 0;
};

} // namespace ScreensTesting
