#pragma once

#include "engine/assets/Image.h"
#include "ui/tests/UITestFixture.h"

#include <string>

namespace Scena {
class Sprite;
} // namespace Scena

namespace FrontendTesting {

// Whether the sprite shows the named frame of the frame cache.
::testing::AssertionResult ShowsFrame(const Scena::Sprite* sprite, const std::string& name);

// The menus in the toolkit's test world, with the robot's sheet "2D/part.plist" (the result
// panel's hands and face) in the frame cache beside the user-interface sheet, and the screen
// laid out for a 1024 x 576 window, so that the standard asset scale is 0.4 as on a 16:9
// device.
class FrontendTest : public UITesting::UITest {
protected:
    void SetUp() override;
};

// The same, drawn offscreen at 1024 x 576 pixels, one design unit a pixel.
class FrontendRenderTest : public UITesting::UIRenderTest {
protected:
    void SetUp() override;
    // Writes the frame into the temporary folder as NAME.png, for a look; returns the path.
    std::string Keep(const Scena::Image& frame, const std::string& name);
};

} // namespace FrontendTesting
