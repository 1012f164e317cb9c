#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/OffscreenRenderer.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <memory>
#include <string>

namespace Scena::Testing {

// Scenes drawn offscreen at 256 x 256 pixels, one world unit a pixel (the director's frame
// and design size are both 256 x 256), over a scratch asset root holding the sample sheet
// (loaded into the frame cache) and DejaVu Sans. The offscreen surface is made once per
// process: a context costs more than a test.
class RenderTest : public SceneTest {
protected:
    static constexpr int kSide = 256;

    void SetUp() override;
    void TearDown() override;

    OffscreenRenderer& offscreen();
    // The running scene drawn and read back.
    Image draw(Node& root) { return offscreen().draw(root); }

    std::unique_ptr<ScratchAssetRoot> m_assets;
};

// Lets the shared offscreen surface go, for a test that makes a window of its own: one
// context is current at a time.
void releaseOffscreen();

// A row's name as a test name: what is not a letter or digit becomes '_'.
std::string testNameOf(const std::string& name);
// The pixel under a world point of a 256 x 256 frame drawn as RenderTest draws.
Color4B pixelAt(const Image& image, const Vec2& world);
// Whether every channel is within `tolerance` of the expected colour (alpha included).
::testing::AssertionResult near(const Color4B& actual, const Color4B& expected, int tolerance = 3);
// The largest difference of one channel of one pixel between two frames of one size.
int maxDifference(const Image& a, const Image& b, std::size_t* where = nullptr);
// Compares with the committed golden picture engine/render/tests/golden/NAME.png, channel by
// channel within the tolerance. With VELMORA_UPDATE_GOLDEN=1 in the environment it writes the
// picture instead. A mismatch leaves the frame drawn in the temporary folder for a look.
::testing::AssertionResult matchesGolden(const Image& image, const std::string& name,
                                         int tolerance = 8);

} // namespace Scena::Testing
