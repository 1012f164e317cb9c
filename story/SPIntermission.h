#pragma once

#include "app/StoryFlow.h"
#include "story/cutscenes/EndingCutSceneType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Scena {
class Scene;
} // namespace Scena
class Cutscene;

// Floor number to the phase splash picture shown before it.
extern const std::map<uint32_t, std::string> g_splashLevels;
// Floors that have a cutscene; cutscene 0 is the opening one.
extern const std::set<uint32_t> g_cutsceneLevels;

// What the player sees between choosing a story floor and playing it: the opening cutscene
// before floor 0, the phase splashes before the first floor of each phase, and the endings.
// Each operation that shows something returns an action; each scene it shows runs the next
// action when it is done. The one-shot flags of the settings are used up, and the settings
// written, when an action is built, not when it runs. Main thread only.
class SPIntermission : public StoryFlow {
public:
    using Action = StoryFlow::Action;

    // Whether the floor's splash and its cutscene may play.
    struct Allowed {
        bool splash = true;
        bool cutscene = true;
    };

    static SPIntermission* GetInstance();
    // Makes this the flow the play scenes reach.
    static void Install();

    Allowed ProcessSettingLevels(int floor);
    bool HasIntermission(int floor) const;
    bool HasCutscene(int floor) const;
    // The floors with a splash that are unlocked now, worked out on every call.
    const std::vector<int>& GetIntermissionLevels();

    // Null when the scene cannot be made.
    Scena::Scene* CreateSplashScene(const std::string& picture) const;
    // Throws std::runtime_error "no such cutscene" for a number without one.
    Cutscene* CreateCutsceneScene(unsigned int cutscene) const;

    Action GetIntermission(int floor, const Action& next);
    Action GetCutScene(int floor, const Action& next);
    Action GetEndingCutScene(int type, const Action& next) override;
    Action LoadLevel(int floor) override;
    Action LoadLevel(int floor, const Action& next, float delay) override;
    // The floor's splash and cutscene whatever the flags say, then `next`.
    Action LoadIntemrissionCutscene(int floor, const Action& next);

    // The map file a floor loads: its best-score entry's map, or "BlankRoom.map".
    static std::string MapFileOf(int floor);

private:
    SPIntermission() = default;
    Action FloorLoading(int floor);
    // Shows the cutscene through a 1 s fade and plays it to `next`; without one, `next` runs.
    static void ShowCutscene(Cutscene* cutscene, const std::string& what, const Action& next);

    std::vector<int> m_intermissionLevels;
};
