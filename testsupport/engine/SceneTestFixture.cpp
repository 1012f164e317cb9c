/*
 * Gives each engine test a freshly ended director, empty caches and its own log, and checks
 * afterwards that no engine object is left alive. SetUp and TearDown do the same clearing on both
 * sides of the test, and the run helpers step the director by hand with given frame times.
 * ScratchAssetRoot swaps the asset root for a temporary folder as long as it lives.
 */
#include "testsupport/engine/SceneTestFixture.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioBackend.h"
#include "engine/base/ReleasePool.h"

#include <unistd.h>

namespace Scena::Testing {

namespace {

// The caches are process-wide like the director; each test starts with them empty.
void resetCaches() {
    SpriteFrameCache::getInstance().removeSpriteFrames();
    SpriteFrameCache::getInstance().setStrict(false);
    TextureCache::getInstance().removeAllTextures();
    TextureCache::getInstance().cancelAllReplies();
    TextureCache::getInstance().setLoader(nullptr);
    TextureCache::getInstance().setHoldReplies(false);
    Audio::setBackend(nullptr);
}

} // namespace

void SceneTest::SetUp() {
    director().end();
    resetCaches();
    director().setFrameSize(Size(1024.0f, 576.0f));
    director().setDesignResolutionSize(1024.0f, 576.0f, ResolutionPolicy::NoBorder);
    // Counted after the clearing, so leftovers from before are not charged to this test.
    m_liveAtStart = Ref::liveObjects();
    setLogSink([this](LogLevel, std::string_view message) { m_log.emplace_back(message); });
}

void SceneTest::TearDown() {
    director().end();
    resetCaches();
    // The sink captures this fixture, so it must go before the fixture is destroyed. It stays
    // until here so that lines logged while ending still reach m_log.
    setLogSink(nullptr);
    EXPECT_EQ(Ref::liveObjects(), m_liveAtStart) << "engine objects outlived the test";
}

ScratchAssetRoot::ScratchAssetRoot(const std::string& prefix)
    : m_oldRoot(FileUtils::getInstance().getAssetRoot()) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Needs a running test, as current_test_info() is null otherwise. The process id keeps
    // parallel runs apart.
    m_path = std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(m_path);
    FileUtils::getInstance().setAssetRoot(m_path.string());
}

ScratchAssetRoot::~ScratchAssetRoot() {
    FileUtils::getInstance().setAssetRoot(m_oldRoot);
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(m_path, ignored);
}

Scene* SceneTest::runScene() {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    director().mainLoop(0.0f);
    return scene;
}

void SceneTest::runFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        director().mainLoop(dt);
    }
}

void SceneTest::runFor(float seconds, float dt) {
    // One second at 0.3 runs four frames, 1.2 seconds in all. dt must be positive or the loop
    // never ends.
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += dt) {
        director().mainLoop(dt);
    }
}

} // namespace Scena::Testing
