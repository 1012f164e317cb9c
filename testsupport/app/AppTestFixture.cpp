/*
 * Resets process-wide state around each test, so that one test's sounds, settings or saves can't
 * leak into the next. SetUp builds on the scene fixture and TearDown undoes its work before
 * handing back to it. The file helpers work inside the scratch folder, which exists only between
 * the two, so a derived fixture must call the base SetUp before using them.
 */
#include "testsupport/app/AppTestFixture.h"

#include "app/AudioEngineEx.h"
#include "app/GameApplicationEntry.h"
#include "app/KivoCharacterSaver.h"
#include "app/KivoCollectableSaver.h"
#include "app/PositionAudioEngineImpl.h"
#include "app/ScreenLayout.h"
#include "app/ZUISettings.h"
#include "app/services/InitializeThirdParty.h"
#include "core/session/achievements/ActiveAchievementData.h"
#include "engine/assets/FileUtils.h"
#include "foundation/utilities/Logger.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace AppTesting {

void AppTest::SetUp() {
    SceneTest::SetUp();
    auto backend = std::make_unique<Scena::RecordingAudioBackend>();
    // The raw pointer is taken before ownership moves to the audio layer. It stays usable only
    // while this back end is installed.
    m_audio = backend.get();
    Scena::Audio::setBackend(std::move(backend));
    AudioEngineEx& facade = AudioEngineEx::Get();
    // Runs after the recorder is installed, so these resets reach the test's own back end.
    facade.StopAllAudio();
    facade.SetGlobalEffectVolume(1.0f);
    facade.SetGlobalMusicVolume(1.0f);

    PositionAudioEngineImpl& positional = PositionAudioEngineImpl::GetDefault();
    positional.Reset();
    positional.SetMapNode(nullptr);
    PositionAudioEngine::m_default = nullptr;
    ScreenLayout::Install(nullptr);

    GlobalSettings = ZUISettings();
    Zaro::g_activeAchievementData = Zaro::ActiveAchievementData();
    KivoCharacterSaver::MyCharacter = Zaro::Character();
    KivoCollectableSaver::m_collectableSaver = Zaro::CollectableSaver();

    m_writable = std::make_unique<Scena::Testing::ScratchFolder>(
        "velmora-app", Scena::Testing::ScratchFolder::Role::WritableFolder);
}

void AppTest::TearDown() {
    // The application object and the services go first, while the audio engines and the writable
    // folder still exist.
    DestroyGameApplication();
    ShutdownThirdParty();
    Zavediduver::Logger::End();
    AudioEngineEx::Get().StopAllAudio();
    PositionAudioEngineImpl::GetDefault().Reset();
    PositionAudioEngineImpl::GetDefault().SetMapNode(nullptr);
    PositionAudioEngine::m_default = nullptr;
    ScreenLayout::Install(nullptr);
    // Empty unless useGeneratedAssets saved a root, so other tests leave the asset root alone.
    if (!m_oldAssetRoot.empty()) {
        Scena::FileUtils::getInstance().setAssetRoot(m_oldAssetRoot);
    }
    m_writable.reset();
    SceneTest::TearDown();
}

void AppTest::useGeneratedAssets() {
    // Saved before the switch for TearDown to restore. Call this once per test, as a second call
    // would save the generated root instead.
    m_oldAssetRoot = Scena::FileUtils::getInstance().getAssetRoot();
    Scena::FileUtils::getInstance().setAssetRoot(VELMORA_ASSET_ROOT);
}

std::vector<std::string> AppTest::takeSounds() {
    std::vector<std::string> lines = m_audio->takeNewLines();
    for (std::string& line : lines) {
        // Cuts through the first colon and space: in "12: stop" find gives 2, four characters go
        // and "stop" remains.
        line.erase(0, line.find(": ") + 2);
    }
    return lines;
}

void AppTest::writeFile(const std::string& name, const std::string& bytes) const {
    // An output stream creates files but not folders. Binary mode keeps line ends as given.
    std::filesystem::create_directories(writable());
    std::ofstream(writable() / name, std::ios::binary) << bytes;
}

std::string AppTest::readFile(const std::string& name) const {
    std::ifstream in(writable() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool AppTest::fileExists(const std::string& name) const {
    return std::filesystem::exists(writable() / name);
}

std::vector<std::string> AppTest::filesInWritable() const {
    std::vector<std::string> names;
    // With the error code, a missing folder gives an empty list instead of an exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(writable(), ignored)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so sorting keeps comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace AppTesting
