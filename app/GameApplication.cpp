/*
 * Takes the game from launch to end on the engine's calls. applicationDidFinishLaunching is one
 * straight sequence that returns false if the services at its start or the first scene near its
 * end fail; a sprite sheet that cannot be loaded is logged and passed over. It leaves
 * m_settingsRead behind, by which the destructor decides whether to write the settings. The
 * background and foreground calls work as a pair around the audio and the frame loop. The end
 * handler belongs to the whole process, not to an application object.
 */
#include "app/GameApplication.h"

#include "app/AudioEngineEx.h"
#include "app/InGameSceneNodeInterface.h"
#include "app/KivoActiveAchievementSaver.h"
#include "app/KivoCharacterSaver.h"
#include "app/KivoCollectableSaver.h"
#include "app/KivoFileIO.h"
#include "app/MultiplayerInGameSceneInterface.h"
#include "app/PositionAudioEngineImpl.h"
#include "app/ZUISettings.h"
#include "app/services/InitializeThirdParty.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/EngineLog.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/WindowView.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/TextConversions.h"
#include "online/ConnectionHelpers.h"
#include "online/NetworkedZaroLobbyClient.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Log(Zavediduver::Logger::Severity severity, const std::string& message) {
    Zavediduver::Logger().Log(severity, message);
}

// Drops the fraction, so 1280.9 gives 1280. The value must not be negative, as converting a
// negative float of -1 or below to an unsigned type is undefined.
std::string Whole(float value) {
    return Zavediduver::ToString(static_cast<unsigned int>(value));
}

} // namespace

// The array's size must match the list: one name too many does not compile, while one too few
// leaves a null pointer at the end that LoadSpriteSheets would use as a name.
const std::array<const char*, 20> GameApplication::SpriteSheets{
    "2D/vivav.plist",        "2D/solo_vivav.plist",    "2D/kamehameha_vivav.plist",
    "2D/bling_vivav.plist",  "2D/plumber_vivav.plist", "2D/cyber_vivav.plist",
    "2D/vivav_zap.plist",    "2D/boss.plist",          "2D/boss_arm.plist",
    "2D/boss_tiled.plist",   "2D/dareva.plist",        "2D/window_scenes.plist",
    "2D/part.plist",         "2D/p4_assets.plist",     "2D/achievements.plist",
    "2D/collectables.plist", "2D/artupdate.plist",     "2D/artupdate_tiled.plist",
    "2D/ui_new.plist",       "2D/hats.plist"};

// These are matched by text against SpriteSheets, so a name has to be spelled as it is there; one
// without a match has no effect.
const std::array<const char*, 5> GameApplication::SheetsDecodedAtLaunch{
    "2D/vivav.plist", "2D/artupdate.plist", "2D/artupdate_tiled.plist", "2D/ui_new.plist",
    "2D/hats.plist"};

GameApplication::GameApplication(SceneFactory firstScene, ThirdParty::GameServicesFactory* services)
    : m_firstScene(std::move(firstScene)), m_services(services) {}

namespace {

// A static inside the function is made on the first call, so a handler can be set even while other
// files' globals are still being initialized.
std::function<void()>& EndHandler() {
    static std::function<void()> handler;
    return handler;
}

} // namespace

void GameApplication::SetEndHandler(std::function<void()> handler) {
    EndHandler() = std::move(handler);
}

// The test comes first because calling an empty std::function throws.
void GameApplication::RequestEnd() {
    if (!EndHandler()) {
        Scena::logMessage(Scena::LogLevel::Warning,
                          "nothing can end the application on this platform");
        return;
    }
    EndHandler()();
}

GameApplication::~GameApplication() {
    if (m_settingsRead) {
        GlobalSettings.WriteSettings();
    }
    ShutdownThirdParty();
    // Disconnecting says goodbye to the lobby; the I/O service is stopped either way, so no
    // lobby thread outlives the application.
    if (g_lobbyClient != nullptr) {
        if (g_lobbyClient->IsConnected()) {
            g_lobbyClient->Disconnect();
        }
        g_lobbyClient->StopIoService();
    }
    // Logging ends last, so that the steps before it can still write to the log.
    Zavediduver::Logger::End();
}

void GameApplication::initContextAttributes() {
    Scena::ContextAttributes attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    attributes.multisamplingCount = 0;
    setContextAttributes(attributes);
}

bool GameApplication::applicationDidFinishLaunching() {
    const bool servicesStarted =
        m_services != nullptr ? InitializeThirdParty(*m_services) : InitializeThirdParty();
    // Logging has not started yet, so this failure leaves through the return value alone, with no
    // line from here in the game's log.
    if (!servicesStarted) {
        return false;
    }
    Scena::Director& director = Scena::Director::getInstance();
    if (director.getOpenGLView() == nullptr) {
        director.setOpenGLView(Scena::WindowView::create(WindowTitle));
    }
    StartLogging();
    const Scena::Size frame = director.getOpenGLView()->getFrameSize();
    Log(Zavediduver::Logger::INFO, "launch: platform services started, window view \"" +
                                       director.getOpenGLView()->getTitle() + "\" " +
                                       Whole(frame.width) + " x " + Whole(frame.height));

    GlobalSettings.ReadSettings();
    // Set as soon as the settings are read, so a launch that fails later, at the first scene,
    // still has them written back by the destructor.
    m_settingsRead = true;
    GlobalSettings.ApplySettings();
    Log(Zavediduver::Logger::INFO, "launch: settings read and applied");

    // The savers go through KivoFileIO, which chooses between cloud and local storage at the
    // moment of the call. Loading them before the services have started could therefore read from
    // another place.
    KivoActiveAchievementSaver::Load();
    KivoCollectableSaver::Load();
    KivoCharacterSaver::Load();
    Log(Zavediduver::Logger::INFO, "launch: save files loaded");

    LoadSpriteSheets();
    PositionAudioEngineImpl::GetDefault();
    Log(Zavediduver::Logger::INFO, "launch: positional audio ready");

    // An empty factory and one that returns null end the same way, in the failure below.
    Scena::Scene* scene = m_firstScene ? m_firstScene() : nullptr;
    if (scene == nullptr) {
        Log(Zavediduver::Logger::CRITICAL, "launch: the first scene could not be made");
        return false;
    }
    director.runWithScene(scene);
    Log(Zavediduver::Logger::INFO, "launch: first scene running");
    return true;
}

void GameApplication::StartLogging() const {
    Zavediduver::Logger::Enable();
    Zavediduver::Logger::AddAttributes();
    Zavediduver::Logger::AddFile(KivoFileIO::GetKivoWriteablePath() + LogFileName);
    Zavediduver::Logger::SetSeverity(Zavediduver::Logger::INFO);
}

// Works in three passes. The first registers the sheets' frames and sorts their pictures into
// those to decode now and those only to check, the second decodes and checks them, and the third
// looks for pictures that ended as placeholders. The third must come last, since it reads the
// errors from textures that the second has dealt with.
void GameApplication::LoadSpriteSheets() const {
    Scena::SpriteFrameCache& cache = Scena::SpriteFrameCache::getInstance();
    unsigned int loaded = 0;
    std::vector<std::string> pictures;
    std::vector<std::string> deferred;
    for (const char* sheet : SpriteSheets) {
        if (cache.addSpriteFramesWithFile(sheet)) {
            ++loaded;
            // The string_view makes this a comparison of text; two plain char pointers would be
            // compared by address.
            const bool atLaunch =
                std::find(SheetsDecodedAtLaunch.begin(), SheetsDecodedAtLaunch.end(),
                          std::string_view(sheet)) != SheetsDecodedAtLaunch.end();
            // A sheet that names no picture joins neither list, but still counts as loaded.
            if (std::string picture = cache.getTextureOfSheet(sheet); !picture.empty()) {
                (atLaunch ? pictures : deferred).push_back(std::move(picture));
            }
        } else {
            Log(Zavediduver::Logger::ERROR,
                std::string("launch: sprite sheet ") + sheet + " is missing or unreadable");
        }
    }
    // The launch's pictures decode side by side on worker threads and join the texture cache
    // here in the sheets' order; the first frames then draw without decoding. The others are
    // only checked, so that a sheet the GPU cannot take is named now, in the same order.
    Scena::TextureCache& textures = Scena::TextureCache::getInstance();
    textures.preloadImages(pictures);
    for (const std::string& picture : deferred) {
        textures.refuseUnfitPicture(picture);
    }
    for (const char* sheet : SpriteSheets) {
        const std::string picture = cache.getTextureOfSheet(sheet);
        const Scena::Texture2D* texture = textures.getTextureForKey(picture);
        // A null texture is passed over here: only a placeholder carries an error to report.
        if (texture != nullptr && texture->isPlaceholder()) {
            Log(Zavediduver::Logger::ERROR, std::string("launch: sprite sheet ") + sheet +
                                                ": picture " + picture + ": " +
                                                texture->getError());
        }
    }
    Log(Zavediduver::Logger::INFO, "launch: " + Zavediduver::ToString(loaded) +
                                       " sprite sheets loaded, " +
                                       Zavediduver::ToString(cache.size()) + " frames");
}

void GameApplication::applicationDidEnterBackground() {
    AudioEngineEx::Get().PauseAllAudio();
    Scena::Director& director = Scena::Director::getInstance();
    Scena::Scene* running = director.getRunningScene();
    // The online interface is tried first, so a scene that had both would leave its game rather
    // than open a pause menu. With no running scene both casts give null, and just the audio and
    // the frame loop are stopped.
    if (auto* online = dynamic_cast<MultiplayerInGameSceneInterface*>(running)) {
        online->ManualExitWithReturnToMenu();
    } else if (auto* play = dynamic_cast<InGameSceneNodeInterface*>(running)) {
        play->EscPressed();
    }
    // Comes after the scene has been told, so its reaction is started while the frame loop is
    // still on.
    director.stopAnimation();
}

void GameApplication::applicationWillEnterForeground() {
    AudioEngineEx::Get().ResumeAllAudio();
    Scena::Director::getInstance().startAnimation();
}
