#pragma once

#include "app/PositionAudioEngine.h"
#include "core/level/grid/GridMap.h"
#include "core/units/Steerable.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "ui/tests/UITestFixture.h"

#include <string>
#include <vector>

namespace CharacterTesting {

// Every positional sound asked for, with the node that asked and the time of the scene's
// clock when it did.
class RecordingPositionAudio final : public PositionAudioEngine {
public:
    struct Play {
        Scena::Node* node = nullptr;
        std::string file;
        float volume = 0.0f;
        float at = 0.0f;
    };

    int32_t PlayEffect(Scena::Node* node, const std::string& path, float volume) override {
        plays.push_back({node, path, volume, *clock});
        return static_cast<int32_t>(plays.size());
    }
    int32_t PlayMusic(Scena::Node* node, const std::string& path, float volume) override {
        return PlayEffect(node, path, volume);
    }
    int32_t PlayEffectLoop(Scena::Node* node, const std::string& path, float volume) override {
        return PlayEffect(node, path, volume);
    }
    int32_t PlayMusicLoop(Scena::Node* node, const std::string& path, float volume) override {
        return PlayEffect(node, path, volume);
    }
    void Reset() override {}
    void Update(float) override {}

    const float* clock = nullptr;
    std::vector<Play> plays;
};

// The characters as the game draws them: the toolkit's test world with all 20 sprite sheets
// of the launch in the frame cache, a recording positional audio engine as the default one,
// a map node under the running scene with a z-order calculator over an empty grid. Frames
// are stepped with `Step`, which keeps the clock the sounds are stamped with.
class CharacterTest : public UITesting::UITest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The running scene drawn offscreen at 1024 x 576 pixels, one design unit a pixel.
    Scena::Image Draw();
    void Step(float dt);
    void StepFor(float seconds, float dt);

    RecordingPositionAudio m_sounds;
    float m_clock = 0.0f;
    bool m_drew = false;
    Scena::Node* m_map = nullptr;
    Zaro::GridMap m_grid{Zaro::MapProperties(320, 320, 32)};
    Zaro::ZOrderCalculator m_zOrders{m_grid};
    Zaro::Steerable m_unit;
};

} // namespace CharacterTesting
