/*
 * Sets up and takes down the world the character tests run in: sprite frames loaded, positional
 * sounds recorded, and a map node under the scene. SetUp publishes m_sounds through a static
 * pointer, so TearDown clears it before the fixture's members are destroyed. Step advances the
 * clock and the scene together, and StepFor repeats it.
 */
#include "game/characters/tests/CharacterTestFixture.h"

#include "app/GameApplication.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/scenes/Scene.h"
#include "testsupport/engine/RenderTestFixture.h"

namespace CharacterTesting {

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 576;

} // namespace

void CharacterTest::SetUp() {
    UITest::SetUp();
    for (const char* sheet : GameApplication::SpriteSheets) {
        ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
    }
    m_sounds.clock = &m_clock;
    PositionAudioEngine::m_default = &m_sounds;
    m_map = Scena::Node::create();
    m_scene->addChild(m_map);
}

void CharacterTest::TearDown() {
    PositionAudioEngine::m_default = nullptr;
    if (m_drew) {
        // What the renderer still holds of this test's pictures goes before the count of
        // live objects.
        director().end();
        Scena::TextureCache::getInstance().removeAllTextures();
        Scena::Testing::sharedOffscreen(kWidth, kHeight).renderer().releaseUnusedTextures();
    }
    UITest::TearDown();
}

Scena::Image CharacterTest::Draw() {
    m_drew = true;
    return Scena::Testing::sharedOffscreen(kWidth, kHeight).draw(*m_scene);
}

void CharacterTest::Step(float dt) {
    // The clock moves first, so a sound played during this frame is stamped with the frame's end.
    m_clock += dt;
    runFrames(1, dt);
}

void CharacterTest::StepFor(float seconds, float dt) {
    // Adding a half rounds to the nearest count: 0.5 s at 1/60 s gives 30 frames, even if the
    // quotient falls just under 30.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) {
        Step(dt);
    }
}

} // namespace CharacterTesting
