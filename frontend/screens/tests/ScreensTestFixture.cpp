/*
 * Puts the process-wide state of the screens into a known condition before each test and takes it
 * down afterwards, and gives tests simulated input, pictures and waiting. The director, the
 * caches, the layout registry and the scene road are globals, so whatever SetUp fills or installs
 * has to be undone in TearDown. Input goes through the director's event dispatcher in world
 * coordinates. Pictures are drawn at the size last given to UseWindow.
 */
#include "frontend/screens/tests/ScreensTestFixture.h"

#include "app/GameApplication.h"
#include "app/SceneRoad.h"
#include "engine/assets/PngWriter.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scenes/Director.h"
#include "foundation/utilities/EasyRandom.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/layout/RLM.h"

#include <filesystem>
#include <thread>

namespace ScreensTesting {

void ScreensTest::SetUp() {
    AppTest::SetUp();
    useGeneratedAssets();
    g_resolutionRatio = 1.0f;
    RLM::ClearLayoutable();
    for (const char* sheet : GameApplication::SpriteSheets) {
        // The generated assets must be in use before the sheets load. A sheet that fails ends
        // SetUp here, and the test body is then skipped while TearDown still runs.
        ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
    }
    UseWindow(1024, 576);
    Zavediduver::EasyRandom::Seed(7);
    ZUISceneCreator::InstallSceneRoad();
}

void ScreensTest::TearDown() {
    // The director lets its scenes go before the texture cache is emptied, since their nodes still
    // use the textures.
    director().end();
    Scena::TextureCache::getInstance().removeAllTextures();
    // What the renderer still holds of this test's pictures goes before the count of objects.
    if (m_drawnWidth > 0) {
        Scena::Testing::sharedOffscreen(m_drawnWidth, m_drawnHeight)
            .renderer()
            .releaseUnusedTextures();
    }
    g_sceneRoad = nullptr;
    GameApplication::SetEndHandler(nullptr);
    RLM::ClearLayoutable();
    g_resolutionRatio = 1.0f;
    AppTest::TearDown();
}

void ScreensTest::UseWindow(int width, int height) {
    m_width = width;
    m_height = height;
    // The director and the layout both need the size and must agree, otherwise positions are
    // computed for a different window than the one drawn.
    director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    RLM::SetResolution(width, height);
}

Scena::Scene* ScreensTest::Running() const {
    return Scena::Director::getInstance().getRunningScene();
}

void ScreensTest::Tap(const Scena::Vec2& world) {
    Scena::EventDispatcher& input = director().getEventDispatcher();
    // Both calls carry the same touch id, so the release belongs to the press. No frame passes in
    // between; what the tap sets off over time needs frames from the caller.
    input.touchBegan(1, world);
    input.touchEnded(1, world);
}

void ScreensTest::TapNode(const Scena::Node& node) {
    Tap(WorldOf(node));
}

void ScreensTest::PressKey() {
    Scena::EventDispatcher& input = director().getEventDispatcher();
    input.keyPressed(Scena::KeyCode::Space);
    input.keyReleased(Scena::KeyCode::Space);
}

void ScreensTest::MovePointer(const Scena::Vec2& world) {
    director().getEventDispatcher().mouseMove(world);
}

Scena::Vec2 ScreensTest::WorldOf(const Scena::Node& node) const {
    // A node's position is in its parent's space, so the parent converts it. The node must have a
    // parent, which a running scene itself does not.
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

Scena::Image ScreensTest::DrawAndKeep(const std::string& name) {
    // The size is kept for TearDown, which takes a width of 0 to mean that the test drew nothing.
    m_drawnWidth = m_width;
    m_drawnHeight = m_height;
    Scena::Image frame = Scena::Testing::sharedOffscreen(m_width, m_height).draw(*Running());
    const std::string path = (std::filesystem::temp_directory_path() / (name + ".png")).string();
    // The writer answers with an empty text on success. A failure is recorded without stopping, so
    // the caller still gets the picture to check.
    EXPECT_EQ(Scena::PngWriter::write(frame, path), "") << path;
    return frame;
}

std::vector<std::string> ScreensTest::PlaysAndStops() {
    std::vector<std::string> lines;
    for (const std::string& line : takeSounds()) {
        // The space is part of the prefix, so a line whose first word merely begins with "play" or
        // "stop" is left out.
        if (line.starts_with("play ") || line.starts_with("stop ")) {
            lines.push_back(line);
        }
    }
    return lines;
}

Scena::Color4B ScreensTest::ColourAt(const Scena::Image& frame, int x, int y) {
    // Picture rows run from the top down while y counts up, so the row is flipped: in a picture
    // 576 high, y = 4 reads row 571. Both coordinates must lie inside the picture.
    const uint8_t* pixel = frame.pixel(x, frame.height - 1 - y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void ScreensTest::PacedFrame() {
    runFrames(1, kFrame);
    // Game time moves by a sixtieth of a second while real time moves by at least 2 ms, so the
    // frames run ahead of the wall clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool ScreensTest::PacedFramesUntil(const std::function<bool()>& done,
                                   std::chrono::milliseconds patience) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    // The condition is tested before the deadline. One that already holds returns true without a
    // frame, and one met by the last frame counts even if the time has just run out.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        PacedFrame();
    }
    return true;
}

} // namespace ScreensTesting
