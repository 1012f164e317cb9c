// A long headless run holds flat memory: an offscreen surface is never shown, so unless each
// frame submits its GL work the driver keeps every frame's vertex buffers. A program of its
// own: Mesa draws on its rasteriser threads here, as in the game, where the other render
// tests draw on theirs for the leak checker.
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/sample/SampleAssets.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Scena::Testing {
namespace {

std::size_t residentBytes() {
    // The second field: resident pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * std::size_t(::sysconf(_SC_PAGESIZE));
}

using HeadlessMemory = SceneTest;

TEST_F(HeadlessMemory, FramesOfThousandsOfSpritesHoldNoMoreMemoryAsTheyGoOn) {
    // Two rasteriser threads, before the process's first context: each thread the allocator
    // meets gets an arena of its own, whose pages would come in over many frames.
    ::setenv("LP_NUM_THREADS", "2", 1);
    ScratchAssetRoot assets("scena-memory");
    ASSERT_EQ(Sample::SampleAssets::write(assets.path()), "");
    ASSERT_TRUE(
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(Sample::SampleAssets::kSheet));
    FrameLoop::Options options;
    options.window.width = 512;
    options.window.height = 512;
    options.window.driver = GlWindow::Driver::Offscreen;
    FrameLoop loop(options);
    Scene* scene = runScene();
    const char* frames[] = {"quad.png", "swatch.png", "disc.png", "panel.png"};
    for (int i = 0; i < 3000; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frames[i % 4]);
        sprite->setPosition(float(i % 64) * 8.0f, float(i / 64) * 10.0f);
        sprite->setScale(0.5f);
        scene->addChild(sprite);
    }
    loop.run(300);
    const std::size_t settled = residentBytes();
    loop.run(400);
    const double grown = (double(residentBytes()) - double(settled)) / double(1 << 20);
    // Without the frames' work submitted it grows by about 0.6 MB a frame here.
    EXPECT_LT(grown, 16.0) << "MB over 400 frames";
    director().end();
}

} // namespace
} // namespace Scena::Testing
