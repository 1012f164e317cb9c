/*
 * Puts the global launch state in place for a play-scene test and takes it down afterwards. SetUp
 * switches the asset root before it loads the sprite sheets; TearDown runs the base teardown
 * first, then the derived class's hook, and only then restores the layout, scale and asset root.
 */
#include "game/scenes/tests/LaunchedScenesFixture.h"

#include "app/GameApplication.h"
#include "app/KivoCollectableSaver.h"
#include "app/PositionAudioEngineImpl.h"
#include "app/ZUISettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "ui/layout/RLM.h"

namespace GameScenesTesting {

void LaunchedScenesTest::SetUp() {
    SceneTest::SetUp();
    g_resolutionRatio = 1.0f;
    RLM::ClearLayoutable();
    GlobalSettings = ZUISettings();
    GlobalSettings.firstPlay = false;
    Scena::FileUtils& files = Scena::FileUtils::getInstance();
    m_oldAssetRoot = files.getAssetRoot();
    files.setAssetRoot(VELMORA_ASSET_ROOT);
    m_writable = std::make_unique<Scena::Testing::ScratchFolder>(
        m_folder, Scena::Testing::ScratchFolder::Role::WritableFolder);
    for (const char* sheet : GameApplication::SpriteSheets) {
        // A sheet that fails to load ends SetUp here, so the audio and saver steps below are
        // skipped.
        ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
    }
    PositionAudioEngineImpl::GetDefault();
    KivoCollectableSaver::Reset();
}

void LaunchedScenesTest::TearDown() {
    SceneTest::TearDown();
    ReleaseAfterScenes();
    RLM::ClearLayoutable();
    g_resolutionRatio = 1.0f;
    Scena::FileUtils::getInstance().setAssetRoot(m_oldAssetRoot);
    m_writable.reset();
}

} // namespace GameScenesTesting
