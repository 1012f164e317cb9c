// What the saves hold after the ways a player meets a story floor: launches of the desktop
// program's first scene over one save folder, the medal panel's retry and next-floor
// buttons, and damaged files in the folder. The demo floor is played to its exit with its
// shipped input file, on the local game in lockstep; the files are read back with the
// game's own readers.
#include "app/GameApplication.h"
#include "app/KivoActiveAchievementSaver.h"
#include "app/KivoCharacterSaver.h"
#include "app/KivoCollectableSaver.h"
#include "app/PositionAudioEngineImpl.h"
#include "app/StoryFloorSetup.h"
#include "app/ZUISettings.h"
#include "app/desktop/DesktopFirstScene.h"
#include "app/desktop/ScriptedInputs.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/saves/CollectableSaver.h"
#include "core/units/PlayerStateManager.h"
#include "core/units/SteerableUnitManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "game/scenes/hud/InGameHUD.h"
#include "game/scenes/story/KivoPlayTestScene.h"
#include "game/scenes/story/PlainPanels.h"
#include "game/scenes/story/PlayTestSceneNode.h"
#include "game/scenes/story/StoryFloorTitle.h"
#include "testsupport/app/AppTestFixture.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/layout/RLM.h"

#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <sstream>

namespace AppTesting {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kDemo = "demo.map";
// The demo floor's one coin is worth this much.
constexpr uint32_t kCoinMoney = 10;

// One thing a player does.
enum class Step {
    // A new process's launch: the records at their start values, the small save files
    // loaded, the first scene on the demo floor as story floor 0.
    Launch,
    // The demo floor played into a story floor: floor 23, so that the next floor (24, the
    // boss's) has a map of its own.
    PlayFloor23,
    // The floor played to its exit with its input file; the medal panel shows.
    Win,
    Retry,
    NextFloor,
    // R in the middle of the floor.
    RestartKey,
};

class StorySaves : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        useGeneratedAssets();
        g_resolutionRatio = 1.0f;
        RLM::ClearLayoutable();
        for (const char* sheet : GameApplication::SpriteSheets) {
            ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
        }
        PositionAudioEngineImpl::GetDefault();
    }
    void TearDown() override {
        // The scenes go while the writable folder is there: their end saves the achievements.
        director().end();
        PlayTestSceneNode::s_seed.reset();
        AppTest::TearDown();
        RLM::ClearLayoutable();
    }

    static PlayTestSceneNode* Running() {
        return dynamic_cast<PlayTestSceneNode*>(Scena::Director::getInstance().getRunningScene());
    }

    void Show(PlayTestSceneNode* scene) {
        ASSERT_NE(scene, nullptr) << PlayTestSceneNode::LastFailure();
        if (director().getRunningScene() == nullptr) {
            director().runWithScene(scene);
        } else {
            director().replaceScene(scene);
        }
        runFrames(1, kFrame);
        ASSERT_EQ(Running(), scene);
    }

    void Launch() {
        Zaro::g_lvManager = Zaro::LevelProgressionManager();
        KivoCollectableSaver::m_collectableSaver = Zaro::CollectableSaver();
        GlobalSettings = ZUISettings();
        GlobalSettings.firstPlay = false;
        KivoActiveAchievementSaver::Load();
        KivoCollectableSaver::Load();
        KivoCharacterSaver::Load();
        PlayTestSceneNode::s_seed = 1;
        Show(CreateDesktopFirstScene(kDemo, &m_clock, m_notices));
    }

    void Win() {
        PlayTestSceneNode* floor = Running();
        ASSERT_NE(floor, nullptr);
        std::ifstream file("assets/inputs/demo.inputs");
        ScriptedInputs inputs(Zaro::InputScript::Read(file));
        for (int frame = 0; frame < 60 * 40 && floor->GetResultPanel() == nullptr; ++frame) {
            inputs.GiveUpTo(*floor, static_cast<uint32_t>(float(frame) * kFrame / 0.03f));
            runFrames(1, kFrame);
        }
        ASSERT_NE(floor->GetResultPanel(), nullptr) << "the floor was not won";
        EXPECT_TRUE(Zaro::PlayerStateManager::IsExitState(floor->GetLocalGame()
                                                              .GetSteerableUnitManager()
                                                              .GetByIndex(0)
                                                              .steerable.GetStateManager()
                                                              .GetOvertakeState()));
        runFor(0.6f, kFrame);
    }

    // A tap on the medal panel's button, as a player presses it; the next scene comes.
    void Press(std::size_t button) {
        PlayTestSceneNode* floor = Running();
        ASSERT_NE(floor, nullptr);
        ASSERT_NE(floor->GetResultPanel(), nullptr);
        ZUICoreButton* pressed = floor->GetResultPanel()->GetButtons().at(button);
        director().getEventDispatcher().tap(
            0, pressed->getParent()->convertToWorldSpace(pressed->getPosition()));
        runFor(1.5f, kFrame);
        ASSERT_NE(Running(), floor) << PlayTestSceneNode::LastFailure();
    }

    void Do(Step step) {
        switch (step) {
        case Step::Launch:
            Launch();
            break;
        case Step::PlayFloor23:
            StoryFloorSetup::Prepare(Zaro::g_lvManager, 23);
            Show(PlayTestSceneNode::create(kDemo, &Zaro::g_lvManager, &m_clock));
            break;
        case Step::Win:
            Win();
            break;
        case Step::Retry:
            Press(0);
            break;
        case Step::NextFloor:
            Press(1);
            break;
        case Step::RestartKey: {
            PlayTestSceneNode* floor = Running();
            ASSERT_NE(floor, nullptr);
            runFor(1.0f, kFrame);
            floor->RPressed();
            runFor(1.0f, kFrame);
            ASSERT_NE(Running(), floor);
            break;
        }
        }
    }

    Zaro::LevelProgressionManager SavedProgression() const {
        std::ifstream file(writable() / "singleplayer.bin", std::ios::binary);
        Zaro::LevelProgressionManager saved;
        saved.InitializeByStream(file);
        return saved;
    }
    std::map<uint32_t, std::set<uint32_t>> SavedCoins() const {
        Zaro::CollectableSaver saved;
        saved.LoadFromFile(writable() / "collectables.bin");
        return saved.GetSavedCoins();
    }
    void ClearFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(writable())) {
            std::filesystem::remove_all(entry.path());
        }
    }

    Zavediduver::SteppedClock m_clock{60};
    std::ostringstream m_notices;
};

// A collectables file that already holds coins of floors 0 and 24 that the demo floor has
// none of.
std::string EarlierCoins() {
    Zaro::CollectableSaver earlier;
    earlier.SetLevel(0);
    earlier.GetCollectableData().coins = {901, 902};
    std::ostringstream out(std::ios::binary);
    earlier.Save(out, Zaro::CollectableSaveData{0});
    earlier.SetLevel(24);
    earlier.GetCollectableData().coins = {777};
    out.str("");
    earlier.Save(out, Zaro::CollectableSaveData{24});
    return out.str();
}

TEST_F(StorySaves, EachWayOntoAFloorPaysItsCoinOnceAndKeepsTheRecord) {
    struct Row {
        const char* name;
        std::map<std::string, std::string> files; // in the folder before the first step
        std::vector<Step> steps;
        uint32_t floor;         // the floor the wins were recorded on
        uint32_t coins;         // the saved total
        std::size_t floorCoins; // coin numbers saved for the floor
        bool newGame;           // the damaged progression was named
    };
    std::string badMagic(1714, '\0');
    badMagic[0] = 1;
    const std::vector<Row> rows{
        {"one launch", {}, {Step::Launch, Step::Win}, 0, kCoinMoney, 1, false},
        {"two launches",
         {},
         {Step::Launch, Step::Win, Step::Launch, Step::Win},
         0,
         kCoinMoney,
         1,
         false},
        {"a retry from the medal panel",
         {},
         {Step::Launch, Step::Win, Step::Retry, Step::Win},
         0,
         kCoinMoney,
         1,
         false},
        {"R during the floor",
         {},
         {Step::Launch, Step::RestartKey, Step::Win},
         0,
         kCoinMoney,
         1,
         false},
        {"a floor's earlier coins add up",
         {{"collectables.bin", EarlierCoins()}},
         {Step::Launch, Step::Win},
         0,
         kCoinMoney,
         3,
         false},
        {"the next floor takes its own saved coins",
         {{"collectables.bin", EarlierCoins()}},
         {Step::Launch, Step::PlayFloor23, Step::Win, Step::NextFloor},
         23,
         kCoinMoney,
         1,
         false},
        {"an empty progression file, then a win",
         {{"singleplayer.bin", ""}},
         {Step::Launch, Step::Win},
         0,
         kCoinMoney,
         1,
         true},
        {"a 4-byte progression file, then a win",
         {{"singleplayer.bin", std::string("\x01\x00\x00\x00", 4)}},
         {Step::Launch, Step::Win},
         0,
         kCoinMoney,
         1,
         true},
        {"a bad magic, then a win",
         {{"singleplayer.bin", badMagic}},
         {Step::Launch, Step::Win},
         0,
         kCoinMoney,
         1,
         true},
        {"garbage, then two launches",
         {{"singleplayer.bin", "not a save file at all"}},
         {Step::Launch, Step::Win, Step::Launch, Step::Win},
         0,
         kCoinMoney,
         1,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearFolder();
        m_notices.str("");
        for (const auto& [name, bytes] : row.files) {
            writeFile(name, bytes);
        }
        for (const Step step : row.steps) {
            Do(step);
            if (HasFatalFailure()) {
                return;
            }
        }
        const Zaro::LevelProgressionManager saved = SavedProgression();
        const Zaro::SinglePlayerData& data = saved.GetSinglePlayerData();
        EXPECT_EQ(data.levelCount, Zaro::g_bestScoreEntries.size());
        EXPECT_EQ(data.totalCoins, row.coins);
        EXPECT_TRUE(saved.GetLevelStatus(row.floor).IsBeaten());
        if (row.floor == 0) {
            EXPECT_FALSE(saved.GetLevelStatus(1).locked);
        }
        const auto coins = SavedCoins();
        ASSERT_EQ(coins.count(row.floor), 1u);
        EXPECT_EQ(coins.at(row.floor).size(), row.floorCoins);
        if (row.newGame) {
            EXPECT_EQ(m_notices.str(),
                      (writable() / "singleplayer.bin").string() +
                          " held no story progression: a new game starts in its place\n");
        } else {
            EXPECT_THAT(m_notices.str(), Not(HasSubstr("new game")));
        }
        if (row.steps.back() == Step::NextFloor) {
            // Floor 24 hides the coin its earlier win took, and none of floor 23's.
            EXPECT_EQ(Zaro::g_lvManager.GetSinglePlayerData().lastPlayedLevel, 24u);
            EXPECT_EQ(Running()->GetLocalGame().GetCollectableData().coins,
                      (std::set<uint32_t>{777}));
        }
    }
}

// Every label's text under a node, depth first.
std::vector<std::string> TextsUnder(const Scena::Node& node) {
    std::vector<std::string> texts;
    for (const Scena::Node* child : node.getChildren()) {
        if (const auto* label = dynamic_cast<const Scena::Label*>(child)) {
            texts.push_back(label->getString());
        }
        for (std::string& text : TextsUnder(*child)) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

TEST(StoryFloorTitle, TheStorysOwnMapIsTitledByTheFloorAnotherByItsFile) {
    struct Row {
        const char* name;
        uint32_t floor;
        std::string mapFile;
        std::string title;
    };
    const std::vector<Row> rows{
        {"floor 0 on its own map", 0, "p1/p1_Lobby.map", "Lobby"},
        {"floor 24 on its own map", 24, "p1/p1_BossSinglePhase.map", "Floor 24"},
        {"the demo floor played as floor 0", 0, "demo.map", "demo"},
        {"the lobby's map played as floor 3", 3, "p1/p1_Lobby.map", "p1_Lobby"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StoryFloorTitle(row.floor, row.mapFile), row.title);
    }
}

// The desktop program plays its chosen floor as story floor 0: its HUD (with the timer
// challenge on) and its medal panel give the floor's own name, not the lobby's.
TEST_F(StorySaves, AChosenFloorIsTitledByItsOwnNameInTheHUDAndTheMedalPanel) {
    Zaro::LevelProgressionManager timed;
    timed.SetTotalLevels(static_cast<uint32_t>(Zaro::g_bestScoreEntries.size()));
    timed.Reset();
    timed.TurnOnScoreKeeper(Zaro::ScoreKeeperID::Timer);
    std::ostringstream bytes(std::ios::binary);
    timed.WriteToStream(bytes);
    writeFile("singleplayer.bin", bytes.str());
    Launch();
    const InGameHUD* hud = Running()->GetPlayScene()->GetHUD();
    ASSERT_NE(hud, nullptr);
    EXPECT_THAT(TextsUnder(*hud), ::testing::Contains("demo"));
    EXPECT_THAT(TextsUnder(*hud), Not(::testing::Contains("Lobby")));
    Win();
    ASSERT_NE(Running()->GetResultPanel(), nullptr);
    EXPECT_EQ(TextsUnder(*Running()->GetResultPanel()).front(), "demo");
}

} // namespace
} // namespace AppTesting
