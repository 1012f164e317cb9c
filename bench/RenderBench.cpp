// One frame of a floor drawn offscreen at 1024 x 576 with OpenGL ES 2 (Mesa's software
// rasteriser where there is no GPU): 10,000 sprites from one sheet, 100 clip changes (50
// rectangle clips around a few of the sprites, each entered and left) and 1,000 short labels
// over it all. The argument is how often the sprites switch to another picture: draw calls
// grow with those switches, not with the sprites. Time is per frame, waiting for the GPU.
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/sample/SampleAssets.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kSprites = 10000;
constexpr int kClips = 50;
constexpr int kSpritesPerClip = 4;
constexpr int kLabels = 1000;

void BM_RenderFloor(benchmark::State& state) {
    using namespace Scena;
    const int switchEvery = int(state.range(0));
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("velmora-render-bench-" + std::to_string(::getpid()));
    FileUtils& files = FileUtils::getInstance();
    const std::string oldRoot = files.getAssetRoot();
    const std::string written = Sample::SampleAssets::write(root);
    if (!written.empty()) {
        state.SkipWithError(written.c_str());
        return;
    }
    files.setAssetRoot(root.string());
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(Sample::SampleAssets::kSheet);
    Director& director = Director::getInstance();
    director.end();
    director.setFrameSize(Size(1024, 576));
    director.setDesignResolutionSize(1024, 576, ResolutionPolicy::NoBorder);
    {
        OffscreenRenderer offscreen(1024, 576);
        Scene* scene = Scene::create();
        director.runWithScene(scene);
        Node* map = Node::create();
        scene->addChild(map);
        const char* frames[] = {"quad.png", "swatch.png", "disc.png", "panel.png"};
        int clipped = 0;
        for (int i = 0; i < kSprites; ++i) {
            // The other picture: a missing file's placeholder, a texture of its own.
            Sprite* sprite = switchEvery > 0 && i % switchEvery == switchEvery - 1
                                 ? Sprite::create("missing.png")
                                 : Sprite::createWithSpriteFrameName(frames[i % 4]);
            sprite->setPosition(float(i % 100) * 10.24f, float(i / 100) * 5.76f);
            sprite->setScale(0.5f);
            if (i % (kSprites / kClips) == 0 && clipped < kClips) {
                ClippingRectangleNode* clip = ClippingRectangleNode::create(
                    Rect(sprite->getPositionX() - 8, sprite->getPositionY() - 8, 16, 16));
                map->addChild(clip);
                for (int k = 0; k < kSpritesPerClip; ++k) {
                    Sprite* inner = Sprite::createWithSpriteFrameName(frames[k]);
                    inner->setPosition(sprite->getPosition());
                    clip->addChild(inner);
                }
                ++clipped;
            }
            map->addChild(sprite);
        }
        Node* hud = Node::create();
        scene->addChild(hud, 1);
        for (int i = 0; i < kLabels; ++i) {
            Label* label =
                Label::createWithTTF(std::to_string(i % 100), Sample::SampleAssets::kFont, 14);
            label->setPosition(float(i % 40) * 25.6f + 12.0f, float(i / 40) * 23.0f + 10.0f);
            hud->addChild(label);
        }
        director.mainLoop(0.0f);
        for (auto _ : state) {
            offscreen.renderer().render(*scene, offscreen.viewport());
            glFinish();
        }
        const FrameStats& stats = offscreen.renderer().getFrameStats();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["texture_switches"] = stats.textureSwitches;
        state.counters["clip_changes"] = stats.clipChanges;
        state.counters["vertices"] = double(stats.vertices);
        director.end();
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
    }
    files.setAssetRoot(oldRoot);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

} // namespace

BENCHMARK(BM_RenderFloor)->Arg(0)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond);
