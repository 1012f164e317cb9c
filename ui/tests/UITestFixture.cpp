/*
 * Gives each toolkit test the same starting point: reset globals, the real assets, a scratch
 * folder for written files and a running scene. It also lets tests read back written files, played
 * sounds and rendered frames. Teardown undoes the setup, with the scene side going first.
 */
#include "ui/tests/UITestFixture.h"

#include "app/AudioEngineEx.h"
#include "app/ZUISettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/layout/RLM.h"

#include <fstream>
#include <iterator>

namespace UITesting {

namespace {

// These globals outlive a single test, so they are reset both before and after each one.
void ResetToolkitState() {
    g_resolutionRatio = 1.0f;
    RLM::ClearLayoutable();
    GlobalSettings = ZUISettings();
    AudioEngineEx::Get().StopAllAudio();
}

} // namespace

void UITest::SetUp() {
    SceneTest::SetUp();
    ResetToolkitState();
    Scena::FileUtils& files = Scena::FileUtils::getInstance();
    m_oldAssetRoot = files.getAssetRoot();
    files.setAssetRoot(VELMORA_ASSET_ROOT);
    m_writable = std::make_unique<Scena::Testing::ScratchFolder>(
        "velmora-ui", Scena::Testing::ScratchFolder::Role::WritableFolder);
    // If the sprite frames fail to load, setup stops here, the test body is skipped and m_scene is
    // not assigned. TearDown still runs.
    ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile("2D/ui_new.plist"));
    m_scene = runScene();
}

void UITest::TearDown() {
    // Runs while the asset root and the scratch folder are still in place, in case anything being
    // torn down uses them.
    SceneTest::TearDown();
    Scena::FileUtils::getInstance().setAssetRoot(m_oldAssetRoot);
    m_writable.reset();
    ResetToolkitState();
}

// A file that can't be opened gives an empty string, the same as an empty file. Binary mode keeps
// line endings as written.
std::string UITest::readWritableFile(const std::string& name) const {
    std::ifstream in(m_writable->path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Scena::RecordingAudioBackend& UITest::audio() {
    // Casting to a reference throws if another backend is installed, so a wrong setup can't go
    // unnoticed.
    return dynamic_cast<Scena::RecordingAudioBackend&>(Scena::Audio::backend());
}

std::vector<std::string> UITest::playedSounds() {
    std::vector<std::string> played;
    for (const std::string& line : audio().takeNewLines()) {
        const auto at = line.find("play ");
        if (at != std::string::npos) {
            const auto start = at + 5;
            // Takes the word after "play ", so "play click.mp3 once" gives "click.mp3". With no
            // further space, find returns npos and substr runs to the end of the line.
            played.push_back(line.substr(start, line.find(' ', start) - start));
        }
    }
    return played;
}

namespace {

// Draw and TearDown must ask for the same size, so that the textures are released from the
// renderer that drew them.
constexpr int kFrameWidth = 1024;
constexpr int kFrameHeight = 576;

} // namespace

Scena::Image UIRenderTest::Draw() {
    return Scena::Testing::sharedOffscreen(kFrameWidth, kFrameHeight).draw(*m_scene);
}

void UIRenderTest::TearDown() {
    // What the renderer still holds of this test's pictures goes before the count of objects.
    director().end();
    // The cache gives up its textures first, so the renderer can then find them unused and release
    // them.
    Scena::TextureCache::getInstance().removeAllTextures();
    Scena::Testing::sharedOffscreen(kFrameWidth, kFrameHeight).renderer().releaseUnusedTextures();
    UITest::TearDown();
}

} // namespace UITesting
