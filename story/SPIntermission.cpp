/*
 * Builds the way into a story floor as a chain of callbacks, wrapped from the last step outwards:
 * the floor's loading, or the caller's next step, goes into the splash action, and that into the
 * cutscene action, so the cutscene is seen first. ProcessSettingLevels decides which wrappers are
 * allowed. No scene changes until the returned action is called. A splash or cutscene that comes
 * back null is logged and passed over, so the chain goes on.
 */
#include "story/SPIntermission.h"

#include "app/KivoCollectableSaver.h"
#include "app/SceneHop.h"
#include "app/SceneRoad.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "app/ZUISettings.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EngineLog.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "game/scenes/story/PlayTestSceneNode.h"
#include "story/cutscenes/EndingCutscene.h"
#include "story/cutscenes/OpeningCutscene.h"
#include "ui/layout/RLM.h"

#include <memory>
#include <stdexcept>

// A floor added here also needs a case in OneShotFlag; without one its splash is shown on every
// load. The map's ascending order is also the order GetIntermissionLevels returns.
const std::map<uint32_t, std::string> g_splashLevels = {
    {0, "2D/splash/phase1.png"},
    {25, "2D/splash/phase2.png"},
    {50, "2D/splash/phase3.png"},
    {76, "2D/splash/phase4.png"},
};

const std::set<uint32_t> g_cutsceneLevels = {0};

namespace {

// Includes the 1 s fade, so the picture stands fully shown for about 3 s.
constexpr float kSplashSeconds = 4.0f;
constexpr SceneHop kIntermissionHop{SceneHop::Kind::Fade, 1.0f};
constexpr SceneHop kFloorHop{SceneHop::Kind::Fade, 0.5f};
constexpr SceneHop kBackToLevelSelectHop{SceneHop::Kind::Fade, 0.5f};

void Log(const std::string& line) {
    Scena::logMessage(Scena::LogLevel::Info, "SPIntermission: " + line);
}

// The flag that says whether the floor's scenes are still to be shown; null for a floor
// without one.
bool* OneShotFlag(int floor) {
    // Floor 0 has no case here because ProcessSettingLevels settles its two flags before it asks.
    switch (floor) {
    case 25:
        return &GlobalSettings.playP2Splash;
    case 50:
        return &GlobalSettings.playP3Splash;
    case 76:
        return &GlobalSettings.playP4Splash;
    default:
        return nullptr;
    }
}

void RunAfterOnRunningScene(float seconds, const StoryFlow::Action& next) {
    Scena::Scene* running = Scena::Director::getInstance().getRunningScene();
    // Without a running scene there is nothing to carry the wait, so the next step runs at once
    // and the delay is dropped.
    if (running == nullptr) {
        next();
        return;
    }
    running->runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(seconds), Scena::CallFunc::create(next)}));
}

} // namespace

// Built on the first call and owned by the static pointer until the program ends, so callers must
// not delete it. That is also why the actions below can capture this.
SPIntermission* SPIntermission::GetInstance() {
    static std::unique_ptr<SPIntermission> instance(new SPIntermission());
    return instance.get();
}

void SPIntermission::Install() {
    g_storyFlow = GetInstance();
}

// Call it once per load, since asking uses the showing up. For floor 0 either flag lets both
// cutscene and splash play, and both are then cleared: with only playP1Splash set, the first call
// gives {true, true} and the next {false, false}. Floor 50 with its flag cleared gives {false,
// true}. A floor without a flag gets {true, true}, which leaves the choice to the two floor
// tables.
SPIntermission::Allowed SPIntermission::ProcessSettingLevels(int floor) {
    if (floor == 0) {
        if (!GlobalSettings.cutscenePlayIntro && !GlobalSettings.playP1Splash) {
            return {false, false};
        }
        GlobalSettings.cutscenePlayIntro = false;
        GlobalSettings.playP1Splash = false;
        GlobalSettings.WriteSettings();
        return {true, true};
    }
    bool* flag = OneShotFlag(floor);
    if (flag == nullptr) {
        return {true, true};
    }
    if (!*flag) {
        return {false, true};
    }
    *flag = false;
    GlobalSettings.WriteSettings();
    return {true, true};
}

bool SPIntermission::HasIntermission(int floor) const {
    return floor >= 0 && g_splashLevels.count(static_cast<uint32_t>(floor)) != 0;
}

bool SPIntermission::HasCutscene(int floor) const {
    return floor >= 0 && g_cutsceneLevels.count(static_cast<uint32_t>(floor)) != 0;
}

// The reference is to a member that the next call clears and refills, so a caller that keeps the
// list must copy it. With only floors 0 and 25 unlocked it holds 0, 25.
const std::vector<int>& SPIntermission::GetIntermissionLevels() {
    m_intermissionLevels.clear();
    for (const auto& [floor, picture] : g_splashLevels) {
        try {
            if (!Zaro::g_lvManager.GetLevelStatus(floor).locked) {
                m_intermissionLevels.push_back(static_cast<int>(floor));
            }
        } catch (const std::exception&) {
            // A progression without this floor has not unlocked it.
        }
    }
    return m_intermissionLevels;
}

Scena::Scene* SPIntermission::CreateSplashScene(const std::string& picture) const {
    Scena::Scene* scene = Scena::Scene::create();
    if (scene == nullptr) {
        return nullptr;
    }
    Scena::Sprite* sprite = Scena::Sprite::create(picture);
    if (sprite == nullptr) {
        return nullptr;
    }
    Scena::Director& director = Scena::Director::getInstance();
    const Scena::Vec2 origin = director.getVisibleOrigin();
    const Scena::Size visible = director.getVisibleSize();
    sprite->setScale(RLM::GetStandardAssetScale());
    sprite->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    scene->addChild(sprite);
    return scene;
}

// A floor added to g_cutsceneLevels needs a branch here as well; otherwise the throw comes when
// the action of GetCutScene runs, not when it is built.
Cutscene* SPIntermission::CreateCutsceneScene(unsigned int cutscene) const {
    if (cutscene != 0) {
        throw std::runtime_error("no such cutscene");
    }
    return OpeningCutscene::create();
}

std::string SPIntermission::MapFileOf(int floor) {
    const auto& entries = Zaro::BestScoreEntries();
    if (floor < 0 || static_cast<std::size_t>(floor) > entries.size() - 1) {
        return "BlankRoom.map";
    }
    return entries[static_cast<std::size_t>(floor)].mapPath + ".map";
}

// An empty action means the floor has no splash, so the callers in this class test HasIntermission
// first. Floor and next are captured by value because the action runs after this method has
// returned.
SPIntermission::Action SPIntermission::GetIntermission(int floor, const Action& next) {
    if (!HasIntermission(floor)) {
        return {};
    }
    return [this, floor, next] {
        const std::string& picture = g_splashLevels.at(static_cast<uint32_t>(floor));
        Scena::Scene* splash = CreateSplashScene(picture);
        if (splash == nullptr) {
            Log("the splash " + picture + " could not be made; it is skipped");
            next();
            return;
        }
        // The wait runs from the start of the fade, when the splash enters.
        splash->runAction(Scena::Sequence::create(
            {Scena::DelayTime::create(kSplashSeconds), Scena::CallFunc::create(next)}));
        ReplaceRunningScene(splash, kIntermissionHop, "splash");
    };
}

void SPIntermission::ShowCutscene(Cutscene* cutscene, const std::string& what, const Action& next) {
    if (cutscene == nullptr) {
        Log("the " + what + " could not be made; it is skipped");
        next();
        return;
    }
    ReplaceRunningScene(cutscene, kIntermissionHop, what);
    cutscene->Play(next);
}

SPIntermission::Action SPIntermission::GetCutScene(int floor, const Action& next) {
    if (!HasCutscene(floor)) {
        return {};
    }
    return [this, floor, next] {
        ShowCutscene(CreateCutsceneScene(static_cast<unsigned int>(floor)), "cutscene", next);
    };
}

SPIntermission::Action SPIntermission::GetEndingCutScene(int type, const Action& next) {
    // Only the lowest bit counts, so 2 selects the same ending as 0, and 3 the same as 1.
    const bool moneyGrab = (type & 1) == EndingCutSceneType::MoneyGrab;
    return [moneyGrab, next] {
        const std::string what = moneyGrab ? "money-grab ending" : "Viz-hurt ending";
        ShowCutscene(EndingCutscene::create(moneyGrab ? MoneyGrab : VizHurt), what, next);
    };
}

SPIntermission::Action SPIntermission::FloorLoading(int floor) {
    return [floor] {
        const std::string mapFile = MapFileOf(floor);
        // Takes the last played level as it stands when the action runs, not the floor argument,
        // and does so before the scene is made.
        KivoCollectableSaver::SetLevel(Zaro::g_lvManager.GetSinglePlayerData().lastPlayedLevel);
        PlayTestSceneNode* scene = PlayTestSceneNode::create(mapFile, &Zaro::g_lvManager);
        // A failed load ends the chain here: the progression is not saved, and the player goes to
        // the level select.
        if (scene == nullptr) {
            Log("floor " + std::to_string(floor) + " could not be loaded (" +
                PlayTestSceneNode::LastFailure() + "); back to the level select");
            SceneRoad::Travel(SceneRoad::Destination::LevelSelect, kBackToLevelSelectHop);
            return;
        }
        SinglePlayerDataKivoFileProcessor::Save(Zaro::g_lvManager);
        ReplaceRunningScene(scene, kFloorHop, "floor " + std::to_string(floor));
    };
}

// Floor 25 with playP2Splash set gives splash, then loading; asked again, it gives loading alone.
// Floor 0 with a flag set gives cutscene, splash, loading.
SPIntermission::Action SPIntermission::LoadLevel(int floor) {
    Action action = FloorLoading(floor);
    const Allowed allowed = ProcessSettingLevels(floor);
    if (allowed.splash && HasIntermission(floor)) {
        action = GetIntermission(floor, action);
    }
    if (allowed.cutscene && HasCutscene(floor)) {
        action = GetCutScene(floor, action);
    }
    return action;
}

// The delay counts only when nothing is shown. Floor 7 with a delay of 2 runs next 2 s after the
// action is called, while floor 25 with its flag set shows the splash and ignores the delay.
SPIntermission::Action SPIntermission::LoadLevel(int floor, const Action& next, float delay) {
    const Allowed allowed = ProcessSettingLevels(floor);
    Action result = next;
    const bool splash = allowed.splash && HasIntermission(floor);
    if (splash) {
        result = GetIntermission(floor, next);
    }
    if (allowed.cutscene && HasCutscene(floor)) {
        return GetCutScene(floor, result);
    }
    if (splash) {
        return result;
    }
    return [delay, next] { RunAfterOnRunningScene(delay, next); };
}

// Neither reads nor clears the flags, so a replay leaves the first showing unspent. For a floor
// with no splash or cutscene the result is next itself, without a wait.
SPIntermission::Action SPIntermission::LoadIntemrissionCutscene(int floor, const Action& next) {
    Action result = next;
    if (HasIntermission(floor)) {
        result = GetIntermission(floor, result);
    }
    if (HasCutscene(floor)) {
        result = GetCutScene(floor, result);
    }
    return result;
}
