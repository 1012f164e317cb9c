/*
 * Brings the game up inside a benchmark process and takes it down again. The constructor points
 * the shared file utilities at the assets and a scratch folder, opens an offscreen frame loop,
 * gives the director a view of that loop's size and runs the application, whose callback builds
 * the requested floor's scene. Director, file utilities and caches are process-wide, so the
 * destructor ends or empties them while the loop still exists and puts back the asset root it
 * found.
 */
#include "bench/GameLaunch.h"

#include "app/GameApplicationEntry.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/WindowView.h"
#include "game/scenes/story/PlayTestSceneNode.h"

#include <GLES2/gl2.h>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

GameLaunch::GameLaunch(const std::string& floor)
    : m_saves(std::filesystem::temp_directory_path() /
              ("velmora-launch-bench-" + std::to_string(::getpid()))) {
    // The path depends only on the process id, so a later launch in the same process gets the same
    // folder; clearing it keeps old saves out.
    std::filesystem::remove_all(m_saves);
    std::filesystem::create_directories(m_saves);
    Scena::FileUtils& files = Scena::FileUtils::getInstance();
    m_oldAssetRoot = files.getAssetRoot();
    files.setAssetRoot(VELMORA_ASSET_ROOT);
    files.setWritablePath(m_saves.string());

    Scena::FrameLoop::Options options;
    options.window.title = GameApplication::WindowTitle;
    options.window.driver = Scena::GlWindow::Driver::Offscreen;
    m_loop = std::make_unique<Scena::FrameLoop>(options);
    Scena::Director& director = Scena::Director::getInstance();
    director.setOpenGLView(Scena::WindowView::create(GameApplication::WindowTitle,
                                                     m_loop->window().getDrawableSize()));
    // The floor name is captured by value, so the callback does not depend on the constructor's
    // argument staying alive.
    GameApplication& application = CreateGameApplication([floor]() -> Scena::Scene* {
        SinglePlayerDataKivoFileProcessor::Load(Zaro::g_lvManager);
        Zaro::g_lvManager.SetLastPlayedLevel(0);
        return PlayTestSceneNode::create(floor, &Zaro::g_lvManager);
    });
    if (!application.run()) {
        throw std::runtime_error("the launch failed: " + PlayTestSceneNode::LastFailure());
    }
}

GameLaunch::~GameLaunch() {
    DestroyGameApplication();
    Scena::Director::getInstance().end();
    Scena::SpriteFrameCache::getInstance().removeSpriteFrames();
    Scena::TextureCache::getInstance().removeAllTextures();
    // Runs after the caches are emptied, so textures that only they held can count as unused, and
    // before the reset destroys the renderer's loop.
    m_loop->renderer().releaseUnusedTextures();
    m_loop.reset();
    Scena::FileUtils::getInstance().setAssetRoot(m_oldAssetRoot);
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_saves, ignored);
}

void GameLaunch::runFrame() {
    m_loop->runFrame(1.0f / 60.0f);
    glFinish();
}

std::vector<std::string> GameLaunch::SheetPictures() {
    Scena::FileUtils& files = Scena::FileUtils::getInstance();
    const std::string oldRoot = files.getAssetRoot();
    files.setAssetRoot(VELMORA_ASSET_ROOT);
    Scena::SpriteFrameCache& cache = Scena::SpriteFrameCache::getInstance();
    std::vector<std::string> pictures;
    for (const char* sheet : GameApplication::SpriteSheets) {
        // A sheet that fails to load is skipped, so the result can be shorter than the sheet list.
        if (cache.addSpriteFramesWithFile(sheet)) {
            pictures.push_back(cache.getTextureOfSheet(sheet));
        }
    }
    // Empties the whole shared cache, including frames a live GameLaunch has loaded.
    cache.removeSpriteFrames();
    files.setAssetRoot(oldRoot);
    return pictures;
}

std::size_t GameLaunch::ResidentBytes() {
    // The second field of statm: resident pages.
    std::ifstream statm("/proc/self/statm");
    // The first field is read only to get past it. If the file cannot be read both stay 0 and so
    // does the result; 25,600 resident pages of 4,096 bytes give 104,857,600.
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * std::size_t(::sysconf(_SC_PAGESIZE));
}
