/*
 * Produces the actions that take the player from the level select into a floor. Each function only
 * packs its arguments into a closure; nothing is prepared, saved or shown until the caller runs
 * it. Starting a floor goes from preparing the shared progression manager through saving it to
 * building the scene, with the level select as the way out when that fails. The other two actions
 * just pass control on to the action they were given, after a delay or at once.
 */
#include "frontend/screens/elevator/StoryFloorLoader.h"

#include "app/SceneHop.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "app/StoryFloorSetup.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "foundation/utilities/Logger.h"
#include "frontend/screens/elevator/ZUISinglePlayerScene.h"
#include "game/scenes/story/PlayTestSceneNode.h"
#include "game/scenes/story/StoryFloorTitle.h"

#include <string>

namespace {

void Log(Zavediduver::Logger::Severity severity, const std::string& message) {
    Zavediduver::Logger().Log(severity, message);
}

constexpr SceneHop kFloorHop{SceneHop::Kind::Fade, 1.0f};

} // namespace

StoryFloorLoader::Action StoryFloorLoader::LoadLevel(int floor) {
    return [floor] {
        // Tested before the cast below, which would turn -1 into 4294967295. A negative floor
        // makes the action do nothing.
        if (floor < 0) {
            return;
        }
        const auto number = static_cast<uint32_t>(floor);
        Log(Zavediduver::Logger::INFO, "the intermission is not built yet; floor " +
                                           std::to_string(floor) + " starts directly");
        // Must come before the save and before the scene is created, as both work from this same
        // progression manager.
        StoryFloorSetup::Prepare(Zaro::g_lvManager, number);
        // The floor and the modes chosen on the elevator are kept, whatever the floor does.
        SinglePlayerDataKivoFileProcessor::Save(Zaro::g_lvManager);
        const std::string map = StoryFloorMapFile(number);
        if (PlayTestSceneNode* scene = PlayTestSceneNode::create(map, &Zaro::g_lvManager)) {
            ReplaceRunningScene(scene, kFloorHop, "story floor " + std::to_string(floor));
            return;
        }
        // The failure text is read right after the failed create, while it still describes this
        // floor.
        Log(Zavediduver::Logger::WARN,
            "floor " + std::to_string(floor) + " (" + map + ") cannot be played: " +
                PlayTestSceneNode::LastFailure() + "; back to the level select");
        ReplaceRunningScene(ZUISinglePlayerScene::create(ZUIElevatorSideBar::Type::SinglePlayer),
                            {SceneHop::Kind::Cut, 0.0f}, "level select");
    };
}

// An empty `next` is allowed and is tested when its turn comes.
StoryFloorLoader::Action StoryFloorLoader::LoadLevel(int floor, Action next, float delay) {
    return [floor, next = std::move(next), delay] {
        Log(Zavediduver::Logger::INFO, "the intermission is not built yet; floor " +
                                           std::to_string(floor) + " follows in " +
                                           std::to_string(delay) + " s");
        Scena::Scene* running = Scena::Director::getInstance().getRunningScene();
        // With no scene to carry the timer, `next` runs at once and the delay is dropped.
        if (running == nullptr) {
            if (next) {
                next();
            }
            return;
        }
        // The inner callback takes its own copy of `next`, so it does not depend on the outer
        // action still existing when the delay ends.
        running->runAction(Scena::Sequence::create(
            {Scena::DelayTime::create(delay), Scena::CallFunc::create([next] {
                 if (next) {
                     next();
                 }
             })}));
    };
}

// The floor serves only for the log line; `back` decides where the player goes and may be empty.
StoryFloorLoader::Action StoryFloorLoader::LoadIntermissionCutscene(int floor, Action back) {
    return [floor, back = std::move(back)] {
        Log(Zavediduver::Logger::INFO,
            "the cutscene of floor " + std::to_string(floor) + " is not built yet");
        if (back) {
            back();
        }
    };
}

std::vector<int> StoryFloorLoader::GetIntermissionLevels() {
    return {};
}
