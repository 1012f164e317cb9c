#pragma once

#include "app/PositionAudioEngine.h"
#include "engine/base/Geometry.h"
#include "game/bosses/boss/PlayerSpriteLocator.h"
#include "testsupport/app/AppTestFixture.h"

#include <string>
#include <vector>

namespace Scena {
class Node;
class Scene;
} // namespace Scena

namespace BossTesting {

// One positional sound as the presentation asked for it: when (seconds of the fixture's
// clock), what, and at which node.
struct PlayedSound {
    float at = 0.0f;
    std::string path;
    Scena::Node* node = nullptr;
};

// The boss pieces as a level shows them: the application shell's test world with the
// generated assets, the boss, arm, laser, floor and character sheets in the frame cache, a
// running scene holding a map node, and a positional audio engine that records each sound with
// the time of the frame that played it. Frames are stepped by hand on the fixture's clock.
class BossTest : public AppTesting::AppTest, private PositionAudioEngine {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of dt until `seconds` more have passed on the fixture's clock.
    void Step(float seconds, float dt = 1.0f / 120.0f);
    float Now() const { return m_now; }
    // The sounds played since the last call.
    std::vector<PlayedSound> TakePlayed();
    std::vector<std::string> TakePlayedPaths();
    // Without a published engine every positional sound throws.
    void UnpublishPositionalAudio() { PositionAudioEngine::m_default = nullptr; }

    Scena::Scene* m_scene = nullptr;
    Scena::Node* m_map = nullptr;

private:
    int32_t PlayEffect(Scena::Node* node, const std::string& path, float volume) override;
    int32_t PlayMusic(Scena::Node* node, const std::string& path, float volume) override;
    int32_t PlayEffectLoop(Scena::Node* node, const std::string& path, float volume) override;
    int32_t PlayMusicLoop(Scena::Node* node, const std::string& path, float volume) override;
    void Reset() override {}
    void Update(float) override {}

    float m_now = 0.0f;
    float m_frameEnd = 0.0f;
    std::vector<PlayedSound> m_played;
};

// The one player sprite the test has put in *player, or none while that is null.
class OnePlayer final : public PlayerSpriteLocator {
public:
    explicit OnePlayer(Scena::Node** player) : m_player(player) {}
    Scena::Node* GetClosestSteerable(const Scena::Vec2&) override { return *m_player; }

private:
    Scena::Node** m_player;
};

// The times of the sounds with this path.
std::vector<float> TimesOf(const std::vector<PlayedSound>& played, const std::string& path);

} // namespace BossTesting
