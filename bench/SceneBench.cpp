// One frame of the scene layer over a map-like tree: a map node holding 10,000 sprites, 2,000
// of them running a looping move, and 100 of them changing local z every frame (as units
// walking between rows do), followed by building the draw list a renderer would take. Time
// is per node-frame.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/DrawList.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

constexpr int kSprites = 10000;
constexpr int kMoving = 2000;
constexpr int kZChangesPerFrame = 100;

void BM_SceneFrame(benchmark::State& state) {
    using namespace Scena;
    Director& director = Director::getInstance();
    director.end();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    Node* map = Node::create();
    scene->addChild(map);
    SpriteFrame* frame = SpriteFrame::create("tile", Rect(0, 0, 160, 160));
    std::vector<Sprite*> sprites;
    sprites.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(float(i % 100) * 16.0f, float(i / 100) * 16.0f);
        map->addChild(sprite, -(i / 100));
        sprites.push_back(sprite);
    }
    for (int i = 0; i < kMoving; ++i) {
        sprites[std::size_t(i * (kSprites / kMoving))]->runAction(
            RepeatForever::create(Sequence::create(
                {MoveBy::create(0.5f, Vec2(8, 0)), MoveBy::create(0.5f, Vec2(-8, 0))})));
    }
    director.mainLoop(0.0f);

    uint32_t seed = 12345;
    std::size_t drawn = 0;
    DrawList list;
    for (auto _ : state) {
        for (int i = 0; i < kZChangesPerFrame; ++i) {
            seed = seed * 1664525u + 1013904223u;
            sprites[seed % kSprites]->setLocalZOrder(-int((seed >> 16) % 100));
        }
        director.mainLoop(1.0f / 60.0f);
        buildDrawList(*scene, list);
        drawn = list.items.size();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["drawn"] = double(drawn);
    state.SetItemsProcessed(state.iterations() * kSprites);
    director.end();
}

} // namespace

BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);
