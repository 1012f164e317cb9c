// The scene layer over a map-like tree of 10,000 sprites. One frame: 2,000 of them run a
// looping move and 100 change local z every frame (as units walking between rows do),
// followed by building the draw list a renderer would take; time is per node-frame. Input:
// mouse moves over the same tree with 20 listeners on its nodes (buttons of a menu over the
// map), between frames as a desktop delivers them; time is per event.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/input/EventDispatcher.h"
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

constexpr int kListeners = 20;
constexpr int kMovesPerFrame = 8;

// A running scene whose map node holds the tile sprites, one row of 100 per local z.
std::vector<Scena::Sprite*> buildMap(Scena::Scene*& scene) {
    using namespace Scena;
    Director& director = Director::getInstance();
    director.end();
    scene = Scene::create();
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
    return sprites;
}

void BM_SceneFrame(benchmark::State& state) {
    using namespace Scena;
    Director& director = Director::getInstance();
    Scene* scene = nullptr;
    std::vector<Sprite*> sprites = buildMap(scene);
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

// Eight mouse moves a frame; a frame changes nothing in the tree, as a menu over a still map.
void BM_SceneMouseMove(benchmark::State& state) {
    using namespace Scena;
    Director& director = Director::getInstance();
    Scene* scene = nullptr;
    std::vector<Sprite*> sprites = buildMap(scene);
    EventDispatcher& input = director.getEventDispatcher();
    std::size_t heard = 0;
    for (int i = 0; i < kListeners; ++i) {
        EventListenerMouse* listener = EventListenerMouse::create();
        listener->onMouseMove = [&heard](MouseEvent*) { ++heard; };
        input.addEventListenerWithSceneGraphPriority(
            listener, sprites[std::size_t(i * (kSprites / kListeners))]);
    }
    director.mainLoop(0.0f);
    int64_t events = 0;
    for (auto _ : state) {
        for (int i = 0; i < kMovesPerFrame; ++i) {
            input.mouseMove(Vec2(float(i), 100.0f));
        }
        events += kMovesPerFrame;
        director.mainLoop(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(events);
    director.end();
}

} // namespace

BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneMouseMove)->Unit(benchmark::kMicrosecond);
