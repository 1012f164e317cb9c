/*
 * Sets up the scene, clock and sound record that the boss tests share. SetUp publishes the fixture
 * itself as the positional audio engine, so sounds played by nodes while Step runs frames land in
 * one list, stamped with the frame's end. The Take methods empty that list, and TimesOf picks one
 * path's times from what they return.
 */
#include "game/bosses/tests/BossTestFixture.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Scene.h"

namespace BossTesting {

void BossTest::SetUp() {
    AppTest::SetUp();
    useGeneratedAssets();
    for (const char* sheet : {"2D/boss.plist", "2D/boss_arm.plist", "2D/boss_tiled.plist",
                              "2D/artupdate.plist", "2D/artupdate_tiled.plist", "2D/vivav.plist"}) {
        // A missing sheet leaves SetUp here, with the scene and map still null.
        ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
    }
    m_scene = runScene();
    m_map = Scena::Node::create();
    m_scene->addChild(m_map);
    PositionAudioEngine::m_default = this;
}

void BossTest::TearDown() {
    // Withdrawn first, so that no pointer to this fixture outlives it.
    PositionAudioEngine::m_default = nullptr;
    AppTest::TearDown();
}

void BossTest::Step(float seconds, float dt) {
    // The half frame absorbs rounding: 0.1 s at 1/120 gives 12 frames, not 11 or 13.
    const float end = m_now + seconds - dt / 2.0f;
    while (m_now < end) {
        m_frameEnd = m_now + dt;
        director().mainLoop(dt);
        m_now = m_frameEnd;
    }
}

std::vector<PlayedSound> BossTest::TakePlayed() {
    std::vector<PlayedSound> played;
    played.swap(m_played);
    return played;
}

std::vector<std::string> BossTest::TakePlayedPaths() {
    std::vector<std::string> paths;
    for (const PlayedSound& sound : TakePlayed()) {
        paths.push_back(sound.path);
    }
    return paths;
}

int32_t BossTest::PlayEffect(Scena::Node* node, const std::string& path, float) {
    m_played.push_back({m_frameEnd, path, node});
    // The id is the sound's place in the record, from 1, and starts over after TakePlayed.
    return static_cast<int32_t>(m_played.size());
}

int32_t BossTest::PlayMusic(Scena::Node* node, const std::string& path, float volume) {
    return PlayEffect(node, path, volume);
}

int32_t BossTest::PlayEffectLoop(Scena::Node* node, const std::string& path, float volume) {
    return PlayEffect(node, path, volume);
}

int32_t BossTest::PlayMusicLoop(Scena::Node* node, const std::string& path, float volume) {
    return PlayEffect(node, path, volume);
}

std::vector<float> TimesOf(const std::vector<PlayedSound>& played, const std::string& path) {
    std::vector<float> times;
    for (const PlayedSound& sound : played) {
        if (sound.path == path) {
            times.push_back(sound.at);
        }
    }
    return times;
}

} // namespace BossTesting
