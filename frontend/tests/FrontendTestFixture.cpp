/*
 * Prepares the frame cache and screen layout that the menu tests share, after the toolkit's own
 * set-up has run, and offers helpers to check a sprite's frame and to keep a drawn picture.
 */
#include "frontend/tests/FrontendTestFixture.h"

#include "engine/assets/PngWriter.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Sprite.h"
#include "ui/layout/RLM.h"

#include <filesystem>

namespace FrontendTesting {

namespace {

void PrepareMenus() {
    // A failure returns from this helper before the resolution is set, and as a fatal failure
    // during set-up it keeps the test body from running.
    ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile("2D/part.plist"));
    RLM::SetResolution(1024, 576);
}

} // namespace

::testing::AssertionResult ShowsFrame(const Scena::Sprite* sprite, const std::string& name) {
    if (sprite == nullptr) {
        return ::testing::AssertionFailure() << "no sprite for " << name;
    }
    const Scena::SpriteFrame* frame =
        Scena::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (frame == nullptr) {
        return ::testing::AssertionFailure() << "no frame " << name << " in the cache";
    }
    // Compares frame objects, not names, so the sprite must hold the very frame the cache returns.
    if (sprite->getSpriteFrame() != frame) {
        return ::testing::AssertionFailure() << "the sprite shows another frame than " << name;
    }
    return ::testing::AssertionSuccess();
}

void FrontendTest::SetUp() {
    UITest::SetUp();
    PrepareMenus();
}

void FrontendRenderTest::SetUp() {
    UIRenderTest::SetUp();
    PrepareMenus();
}

std::string FrontendRenderTest::Keep(const Scena::Image& frame, const std::string& name) {
    const std::string path = (std::filesystem::temp_directory_path() / (name + ".png")).string();
    // An empty string from the writer means success; the path is returned either way.
    EXPECT_EQ(Scena::PngWriter::write(frame, path), "") << path;
    return path;
}

} // namespace FrontendTesting
