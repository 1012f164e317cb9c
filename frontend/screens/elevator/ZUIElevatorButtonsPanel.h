#pragma once

#include "engine/nodes/Node.h"
#include "frontend/screens/elevator/ZUIElevatorButton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

class ZUIMedalBar;
namespace Scena {
class DrawNode;
class Sprite;
} // namespace Scena
namespace Zaro {
class LevelProgressionManager;
} // namespace Zaro
namespace ZaroLobby {
class GameSession;
} // namespace ZaroLobby

// The highest floor of each style, ascending: a floor takes the style of the first key not
// below it.
extern const std::map<uint32_t, ZUIElevatorButtonType> g_levelPhase;
ZUIElevatorButtonType ElevatorButtonTypeOf(uint32_t floor);

// The two skyline polylines the back lines are cut from, in panel units.
extern const std::vector<std::vector<Scena::Vec2>> backLine;
// How far a back line reaches in x.
inline constexpr float kBackLineLength = 2500.0f;

// A back line: a random stretch of one of the skylines, at least 2500 long, drawn in dark
// green. Random draws come from the game's seeded generator.
Scena::DrawNode* GenerateLineSegment();

// The scrolling content of the level select: a floor button per story floor in rising
// zig-zag rows over back lines, a medal bar under each floor with something to show, replay
// buttons beside the replayable floors and, in a shared session, a wobbling marker over each
// floor the session lists. The first accepted floor press lights the floor, makes it the last
// played one and, after the take-off (1 s wait, 1 s flight), hands it to the load callback;
// every later press is ignored. Main thread only.
class ZUIElevatorButtonsPanel : public Scena::Node {
public:
    static constexpr float kTakeoffDelay = 1.0f;
    static constexpr float kTakeoffSeconds = 1.0f;

    static ZUIElevatorButtonsPanel* create(Zaro::LevelProgressionManager& progression);
    using Scena::Node::init;
    bool init(Zaro::LevelProgressionManager& progression);
    const char* getTypeName() const override { return "ZUIElevatorButtonsPanel"; }

    void InitButtons(float width);
    void CreateButtons();
    void LayoutButtons(float width);
    void CreateLines(unsigned rows);
    void LoadLevelNumber(unsigned floor);
    void SetOnLoadLevelCallback(const std::function<void(int)>& callback);
    void SetLoadLevelCallback(const std::function<void(int)>& callback);
    void SetIntermissionCallback(const std::function<void(int)>& callback);
    ZUIElevatorButton* GetCurLevelButton() const;
    unsigned GetLastPlayedLevel() const;
    void RefreshLockStatus();
    void SetIntermissionLevels(const std::vector<int>& floors);
    void SetSessionInfo(const ZaroLobby::GameSession& session);

    const std::vector<ZUIElevatorButton*>& GetButtons() const { return m_buttons; }
    const std::vector<ZUIMedalBar*>& GetMedalBars() const { return m_medalBars; }
    const std::vector<Scena::DrawNode*>& GetLines() const { return m_lines; }
    const std::unordered_map<uint32_t, Scena::Sprite*>& GetSessionMarkers() const {
        return m_sessionMarkers;
    }
    bool IsDeparting() const { return m_departing; }

private:
    // Whether the floor shows a medal bar: always once the modes are unlocked, else only with
    // a death-count medal.
    bool ShowsMedalBar(uint32_t floor) const;

    Zaro::LevelProgressionManager* m_progression = nullptr;
    std::vector<ZUIElevatorButton*> m_buttons;
    std::vector<ZUIMedalBar*> m_medalBars;
    std::vector<Scena::DrawNode*> m_lines;
    bool m_departing = false;
    std::function<void(int)> m_onLoadLevel;
    std::function<void(int)> m_loadLevel;
    std::unordered_map<uint32_t, Scena::Sprite*> m_sessionMarkers;
    std::function<void(int)> m_intermission;
};
