// The application object end to end over the scene layer: a launch recorded step by step
// into the build's generated assets and a scratch writable folder, a failed launch, going to
// the background on each kind of scene, and the end of the application.
#include "app/GameApplication.h"

#include "app/AudioEngineEx.h"
#include "app/GameApplicationEntry.h"
#include "app/InGameSceneNodeInterface.h"
#include "app/KivoCharacterSaver.h"
#include "app/MultiplayerInGameSceneInterface.h"
#include "app/PositionAudioEngineImpl.h"
#include "app/ZUISettings.h"
#include "app/services/AccountSystemException.h"
#include "app/services/GameServicesFactory.h"
#include "app/services/ServiceGlobals.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/WindowView.h"
#include "foundation/utilities/Logger.h"
#include "testsupport/app/AppTestFixture.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>
#include <string_view>

namespace AppTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A platform layer that cannot start.
class BrokenPlatform : public ThirdParty::GameServicesFactory {
public:
    // The exception's text ends up in the message box, after "Cannot start Velmora: ". Throwing
    // here ends the launch before Create is needed, so the null it returns goes unused.
    void Initialize() override { throw ThirdParty::AccountSystemException("no platform here"); }
    std::string GetSystemName() const override { return "Broken"; }
    std::unique_ptr<ThirdParty::GameServices>
    Create(ThirdParty::GameServices::SignInCallback) override {
        return nullptr;
    }
};

// Play scenes as the play scenes' bases will be: a local one answers Escape, an online one
// is a play scene that can also leave its game.
class LocalPlayScene : public Scena::Scene, public InGameSceneNodeInterface {
public:
    static LocalPlayScene* create() { return Scena::createObject<LocalPlayScene>(); }
    void EscPressed() override { calls.push_back("escape"); }
    std::vector<std::string> calls;
};

// Offers both interfaces, and the inherited EscPressed would record a call too. A single "leave
// the game" entry therefore proves that the application prefers leaving the game to Escape when a
// scene has both.
class OnlinePlayScene : public LocalPlayScene, public MultiplayerInGameSceneInterface {
public:
    static OnlinePlayScene* create() { return Scena::createObject<OnlinePlayScene>(); }
    void ManualExitWithReturnToMenu() override { calls.push_back("leave the game"); }
};

// What the launch had done by the time it asked for its first scene.
struct LaunchState {
    // The values are copies taken inside the scene factory; reading the globals after run() would
    // show the finished launch instead. The flags start false, so a factory that was never called
    // fails the checks on them.
    bool servicesRunning = false;
    std::string viewTitle;
    bool logFileOpen = false;
    int32_t musicVolume = 0;
    float globalMusicVolume = 0.0f;
    Zaro::Character character;
    std::size_t frames = 0;
    bool positionalAudio = false;
};

class Application : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        useGeneratedAssets();
    }

    // A first scene that notes the state of the launch when it is made.
    GameApplication::SceneFactory recordingFirstScene() {
        // The lambda keeps this, so it must not be called after the fixture is gone. A later
        // launch in the same test overwrites m_state and m_firstScene, which then describe the
        // latest one.
        return [this]() -> Scena::Scene* {
            m_state.servicesRunning = g_tpAccountSystem != nullptr;
            Scena::WindowView* view = Scena::Director::getInstance().getOpenGLView();
            m_state.viewTitle = view != nullptr ? view->getTitle() : "";
            m_state.logFileOpen = fileExists("server_0.log");
            m_state.musicVolume = GlobalSettings.musicVolume;
            m_state.globalMusicVolume = AudioEngineEx::Get().GetGlobalMusicVolume();
            m_state.character = KivoCharacterSaver::MyCharacter;
            m_state.frames = Scena::SpriteFrameCache::getInstance().size();
            m_state.positionalAudio = PositionAudioEngine::m_default != nullptr;
            m_firstScene = Scena::Scene::create();
            return m_firstScene;
        };
    }
    // The launch's messages in the log file, without their line prefixes.
    std::vector<std::string> launchLog() const {
        std::vector<std::string> lines;
        std::ifstream in(writable() / "server_0.log");
        for (std::string line; std::getline(in, line);) {
            const std::size_t message = line.find("]: ");
            // A line needs both marks. In "x]: launch: ready" the "]: " is found at 1, and the
            // text from 1 + 3 = 4 on is "launch: ready". Other messages are dropped, so the size
            // of the result counts launch messages alone.
            if (line.find("launch: ") != std::string::npos && message != std::string::npos) {
                lines.push_back(line.substr(message + 3));
            }
        }
        return lines;
    }

    LaunchState m_state;
    Scena::Scene* m_firstScene = nullptr;
};

TEST_F(Application, ALaunchBuildsTheGameInOrder) {
    writeFile("settings.ini", "MUSIC_VOLUME=40\n");
    // The length is given because the data begins with a zero byte, at which a string made from
    // the bare literal would end. The bytes 0, 3, 2 come back below as Character(0, Hat{3}, 2).
    writeFile("character.bin", std::string("\x00\x03\x02", 3));
    GameApplication& application = CreateGameApplication(recordingFirstScene());
    ASSERT_TRUE(application.run());

    EXPECT_TRUE(m_state.servicesRunning);
    EXPECT_EQ(m_state.viewTitle, "Velmora");
    EXPECT_TRUE(m_state.logFileOpen);
    EXPECT_EQ(m_state.musicVolume, 40);
    // The setting is a percentage and the audio volume a factor, so 40 becomes 0.4. Seeing it here
    // means the settings were applied, not merely read, before the first scene.
    EXPECT_FLOAT_EQ(m_state.globalMusicVolume, 0.4f);
    EXPECT_EQ(m_state.character, Zaro::Character(0, Zaro::Hat{3}, 2));
    EXPECT_GE(m_state.frames, 1200u);
    EXPECT_TRUE(m_state.positionalAudio);
    director().mainLoop(1.0f / 60.0f);
    EXPECT_EQ(director().getRunningScene(), m_firstScene);
    const Scena::SpriteFrameCache& frames = Scena::SpriteFrameCache::getInstance();
    EXPECT_EQ(frames.size(), m_state.frames) << "every sheet before the first scene";
    // The first frames' sheets are decoded at launch; the others wait until they are drawn.
    Scena::TextureCache& textures = Scena::TextureCache::getInstance();
    for (const char* sheet : GameApplication::SpriteSheets) {
        const std::string name = frames.getTextureOfSheet(sheet);
        const Scena::Texture2D* picture = textures.getTextureForKey(name);
        if (std::ranges::find(GameApplication::SheetsDecodedAtLaunch, std::string_view(sheet)) ==
            GameApplication::SheetsDecodedAtLaunch.end()) {
            EXPECT_EQ(picture, nullptr) << sheet << "'s picture is decoded at launch";
            // The sheets left for later are decoded here by the test, so the placeholder check
            // below covers the pictures of the whole list.
            picture = textures.addImage(name);
        }
        ASSERT_NE(picture, nullptr) << sheet << "'s picture is not decoded at launch";
        // A picture that cannot be taken is still stored, as a placeholder, so a pointer that is
        // not null does not yet prove a decoded image.
        EXPECT_FALSE(picture->isPlaceholder()) << picture->getError();
    }

    const std::vector<std::string> log = launchLog();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], "launch: platform services started, window view \"Velmora\" 1024 x 576");
    EXPECT_EQ(log[1], "launch: settings read and applied");
    EXPECT_EQ(log[2], "launch: save files loaded");
    EXPECT_EQ(log[3],
              "launch: 20 sprite sheets loaded, " + std::to_string(m_state.frames) + " frames");
    EXPECT_EQ(log[4], "launch: positional audio ready");
    EXPECT_EQ(log[5], "launch: first scene running");

    EXPECT_THAT(filesInWritable(), ElementsAre("character.bin", "server_0.log", "settings.ini"));
}

// A bad line in the settings file must not stop the game, on this launch or the next, nor
// cost the other settings: they are read, the log names the line once, and the end writes a
// good file in its place.
TEST_F(Application, ABadSettingsLineIsRefusedAloneAndTheFileIsMendedAtTheEnd) {
    writeFile("settings.ini", "MUSIC_VOLUME=40\nnot a setting\n");
    ASSERT_TRUE(CreateGameApplication(recordingFirstScene()).run());
    EXPECT_EQ(m_state.musicVolume, 40);
    EXPECT_FLOAT_EQ(m_state.globalMusicVolume, 0.4f);
    std::ifstream in(writable() / "server_0.log");
    // The whole file is read here instead of using launchLog(), because the refusal is not one of
    // the launch messages: the 6 counted below are those of an ordinary launch.
    const std::string log{std::istreambuf_iterator<char>(in), {}};
    const std::size_t said = log.find("settings.ini line 2 refused");
    EXPECT_NE(said, std::string::npos);
    EXPECT_EQ(log.find("settings.ini line", said + 1), std::string::npos);
    EXPECT_EQ(launchLog().size(), 6u) << "the launch went on";
    DestroyGameApplication();
    director().end();
    EXPECT_EQ(readFile("settings.ini").find("not a setting"), std::string::npos);
    ASSERT_TRUE(CreateGameApplication(recordingFirstScene()).run());
    EXPECT_EQ(m_state.musicVolume, 40);
    EXPECT_THAT(readFile("settings.ini"), HasSubstr("MUSIC_VOLUME=40\n"));
}

TEST_F(Application, ALaunchKeepsAViewThePlatformMade) {
    // Set before run(), so the launch finds a view in place. It has to keep that one instead of
    // making its own of 1024 x 576, and the log gives the size of the view in use.
    director().setOpenGLView(Scena::WindowView::create("desktop", Scena::Size(1280, 720)));
    ASSERT_TRUE(CreateGameApplication(recordingFirstScene()).run());
    EXPECT_EQ(m_state.viewTitle, "desktop");
    EXPECT_EQ(launchLog()[0],
              "launch: platform services started, window view \"desktop\" 1280 x 720");
}

TEST_F(Application, TheContextHasEightBitColourDepth24Stencil8AndNoMultisampling) {
    // The attributes are static and outlast an application object. The start values differ from
    // the expected ones in each field, so a field that initContextAttributes leaves alone fails
    // its check.
    Scena::Application::setContextAttributes(Scena::ContextAttributes{1, 1, 1, 1, 1, 1, 4});
    GameApplication application(recordingFirstScene());
    application.initContextAttributes();
    const Scena::ContextAttributes& attributes = Scena::Application::getContextAttributes();
    EXPECT_EQ(attributes.redBits, 8);
    EXPECT_EQ(attributes.greenBits, 8);
    EXPECT_EQ(attributes.blueBits, 8);
    EXPECT_EQ(attributes.alphaBits, 8);
    EXPECT_EQ(attributes.depthBits, 24);
    EXPECT_EQ(attributes.stencilBits, 8);
    EXPECT_EQ(attributes.multisamplingCount, 0);
}

TEST_F(Application, ALaunchWithoutTheSheetsGoesOnAndSaysWhichAreMissing) {
    Scena::FileUtils::getInstance().setAssetRoot(writable().string());
    ASSERT_TRUE(CreateGameApplication(recordingFirstScene()).run());
    const std::vector<std::string> log = launchLog();
    // The usual 6 messages plus one for each of the 20 sheets: indexes 3 to 22 belong to the
    // sheets, and the summary moves from 3 to 23.
    ASSERT_EQ(log.size(), 26u);
    EXPECT_EQ(log[3], "launch: sprite sheet 2D/vivav.plist is missing or unreadable");
    EXPECT_EQ(log[22], "launch: sprite sheet 2D/hats.plist is missing or unreadable");
    EXPECT_EQ(log[23], "launch: 0 sprite sheets loaded, 0 frames");
}

// Every sheet's picture is decoded at launch; on a GPU too small for them each sheet is named
// in the log, in the launch's order, and the launch goes on.
TEST_F(Application, ALaunchDecodesEverySheetAndNamesTheOnesTheGpuCannotTake) {
    Scena::TextureCache& textures = Scena::TextureCache::getInstance();
    // The texture cache is shared by the process. Its limit is put back before ASSERT_TRUE, which
    // leaves the function on failure and would otherwise carry a limit of 1 into later tests.
    const int largest = textures.getLargestSide();
    textures.setLargestSide(1);
    const bool launched = CreateGameApplication(recordingFirstScene()).run();
    textures.setLargestSide(largest);
    ASSERT_TRUE(launched);
    const std::vector<std::string> log = launchLog();
    ASSERT_EQ(log.size(), 26u);
    const Scena::SpriteFrameCache& frames = Scena::SpriteFrameCache::getInstance();
    // Sheet i is expected at index 3 + i, after the three messages that precede the loading, so
    // the last of the 20 is at 22. The list includes the sheets whose pictures an ordinary launch
    // does not decode.
    for (std::size_t i = 0; i < GameApplication::SpriteSheets.size(); ++i) {
        const std::string sheet = GameApplication::SpriteSheets[i];
        const std::string picture = frames.getTextureOfSheet(sheet);
        EXPECT_EQ(picture.substr(0, 3), "2D/") << sheet;
        EXPECT_THAT(log[3 + i],
                    HasSubstr("launch: sprite sheet " + sheet + ": picture " + picture + ": "));
        EXPECT_THAT(log[3 + i], HasSubstr("pixels, larger than the GPU's largest texture of "
                                          "1 x 1"));
        const Scena::Texture2D* texture = textures.getTextureForKey(picture);
        ASSERT_NE(texture, nullptr) << picture;
        EXPECT_TRUE(texture->isPlaceholder());
    }
    EXPECT_EQ(log[23],
              "launch: 20 sprite sheets loaded, " + std::to_string(m_state.frames) + " frames");
}

TEST_F(Application, ServicesThatCannotStartEndTheLaunchBeforeAnythingElse) {
    // A value other than the default of 100 makes two errors visible: 40 in GlobalSettings would
    // mean the file was read, and a changed file that it was written.
    writeFile("settings.ini", "MUSIC_VOLUME=40\n");
    BrokenPlatform broken;
    {
        // The platform layer is declared outside this block and so outlives the application that
        // points to it. Closing the block runs the application's end before the files are checked,
        // which is when settings would be written.
        GameApplication application(recordingFirstScene(), &broken);
        EXPECT_FALSE(application.run());
        EXPECT_THAT(m_log, ElementsAre("message box \"Fatal Error\": Cannot start Velmora: no "
                                       "platform here"));
        EXPECT_EQ(director().getOpenGLView(), nullptr);
        EXPECT_EQ(director().getRunningScene(), nullptr);
        EXPECT_EQ(GlobalSettings.musicVolume, 100);
        EXPECT_EQ(g_tpAccountSystem, nullptr);
    }
    // Nothing was read, so nothing is written over the player's settings.
    EXPECT_THAT(filesInWritable(), ElementsAre("settings.ini"));
    EXPECT_EQ(readFile("settings.ini"), "MUSIC_VOLUME=40\n");
}

TEST_F(Application, GoingToTheBackgroundPausesTheAudioAndTakesThePlayOutOfPlay) {
    struct Case {
        const char* name;
        std::function<Scena::Scene*()> scene;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        {"a menu", [] { return Scena::Scene::create(); }, {}},
        {"a local play scene", [] { return LocalPlayScene::create(); }, {"escape"}},
        {"an online play scene", [] { return OnlinePlayScene::create(); }, {"leave the game"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scena::Scene* scene = nullptr;
        // The assignment's value is the scene pointer, so one expression both hands the scene to
        // the application and keeps it for the checks. The variable is captured by reference and
        // has to live until the application is destroyed at the end of the round.
        GameApplication& application = CreateGameApplication([&] { return scene = c.scene(); });
        ASSERT_TRUE(application.run());
        director().mainLoop(0.1f);
        // Played through the process's own facade, the one the application pauses. The music
        // starts first, yet the effect is expected to be paused and resumed first: effects go
        // before music, whatever their ids.
        const int32_t music = AudioEngineEx::Get().PlayMusicLoop("theme.mp3", 1.0f, 1.0f);
        const int32_t effect = AudioEngineEx::Get().PlayEffectLoop("hum.mp3", 1.0f, 1.0f);
        takeSounds();

        application.enterBackground();
        EXPECT_THAT(takeSounds(), ElementsAre("pause " + std::to_string(effect),
                                              "pause " + std::to_string(music)));
        // Null for the menu, which then counts as having no calls. The cast succeeds for the
        // online scene too, because it derives from LocalPlayScene.
        auto* play = dynamic_cast<LocalPlayScene*>(scene);
        EXPECT_EQ(play != nullptr ? play->calls : std::vector<std::string>{}, c.calls);
        // One frame ran before the background. This pass has to leave the count at 1, and the one
        // after enterForeground raises it to 2.
        director().mainLoop(0.1f);
        EXPECT_EQ(director().getFrameCount(), 1u) << "no frames in the background";

        // Coming back resumes the audio and the frames, not the game.
        application.enterForeground();
        EXPECT_THAT(takeSounds(), ElementsAre("resume " + std::to_string(effect),
                                              "resume " + std::to_string(music)));
        director().mainLoop(0.1f);
        EXPECT_EQ(director().getFrameCount(), 2u);
        EXPECT_EQ(play != nullptr ? play->calls : std::vector<std::string>{}, c.calls);

        // The facade and the director are shared by the rounds. Loops left playing would add their
        // own pause lines to the next round, and the frame count has to start again for its checks
        // of 1 and 2.
        AudioEngineEx::Get().StopAllAudio();
        DestroyGameApplication();
        director().end();
    }
}

TEST_F(Application, TheEndWritesTheSettingsShutsTheServicesDownAndEndsLogging) {
    ASSERT_TRUE(CreateGameApplication(recordingFirstScene()).run());
    EXPECT_FALSE(fileExists("settings.ini")) << "launch reads the settings and writes none";
    GlobalSettings.musicVolume = 55;
    DestroyGameApplication();
    EXPECT_THAT(readFile("settings.ini"), HasSubstr("MUSIC_VOLUME=55\n"));
    EXPECT_EQ(g_tpAccountSystem, nullptr);
    EXPECT_EQ(g_tpAccount, nullptr);
    // The text contains "launch: ", so launchLog() would return it if it had been written. The
    // last message staying the same shows that the file is no longer logged to.
    Zavediduver::Logger().Log(Zavediduver::Logger::CRITICAL, "launch: after the end");
    EXPECT_EQ(launchLog().back(), "launch: first scene running");
}

// The native entry stores the new object first and destroys the old one afterwards, so the
// old one's end runs while the new one is the application.
TEST_F(Application, ASecondEntryEndsTheEarlierApplicationAfterStoringTheNewOne) {
    GameApplication& first = CreateGameApplication(recordingFirstScene());
    ASSERT_TRUE(first.run());
    GlobalSettings.effectVolume = 30;
    // After this line the earlier reference names a destroyed object. The 30 set above reaches the
    // file through that object's end, which is how the test sees that it ran.
    GameApplication& second = CreateGameApplication(recordingFirstScene());
    EXPECT_EQ(g_gameApplication.get(), &second);
    EXPECT_EQ(Scena::Application::getInstance(), &second);
    EXPECT_THAT(readFile("settings.ini"), HasSubstr("EFFECT_VOLUME=30\n"));
    // The old application's end shuts down the process-wide services while the new one is already
    // stored. The new one starts its services in run(); if it started them when it was made, this
    // shutdown would take them away.
    EXPECT_EQ(g_tpAccountSystem, nullptr);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "main: creating the application"), 2);
    director().end();
    ASSERT_TRUE(second.run());
    EXPECT_NE(g_tpAccountSystem, nullptr);
}

} // namespace
} // namespace AppTesting
