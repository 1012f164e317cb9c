/*
 * Checks that the sounds named in the list can be decoded by the audio back end, using the built
 * asset root. The fixture switches the root and opens the back end before the test body, then
 * undoes both in reverse order.
 */
#include "engine/assets/FileUtils.h"
#include "engine/audio/SdlAudioBackend.h"
#include "testsupport/engine/SceneTestFixture.h"
#include "tools/art/tests/AssetLists.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace Scena::Testing {
namespace {

// Every sound and tune decodes in the SDL2_mixer back end, on SDL's dummy audio driver so
// nothing is heard.
class AssetSounds : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // SDL reads this variable when audio is initialised, so it has to be set before the back
        // end is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_oldRoot = FileUtils::getInstance().getAssetRoot();
        FileUtils::getInstance().setAssetRoot(VELMORA_ASSET_ROOT);
        runScene();
        m_audio = SdlAudioBackend::open();
        // A fatal failure in SetUp keeps the test body from running, so the body can use m_audio
        // without a null check.
        ASSERT_NE(m_audio, nullptr) << (m_log.empty() ? "" : m_log.back());
    }
    void TearDown() override {
        m_audio.reset();
        FileUtils::getInstance().setAssetRoot(m_oldRoot);
        SceneTest::TearDown();
    }

    std::unique_ptr<SdlAudioBackend> m_audio;
    std::string m_oldRoot;
};

TEST_F(AssetSounds, EverySoundOfTheListDecodes) {
    const std::vector<std::string> sounds = Velmora::Assets::ReadSoundPaths("tools/art/sounds.txt");
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(sounds.empty());
    for (const std::string& sound : sounds) {
        bool decoded = false;
        // The flag is read right after this call, so a sound passes only if its callback has
        // reported success by then.
        m_audio->preload(sound, [&](bool ok) { decoded = ok; });
        EXPECT_TRUE(decoded) << sound << ": " << (m_log.empty() ? "" : m_log.back());
        m_audio->uncache(sound);
    }
}

} // namespace
} // namespace Scena::Testing
