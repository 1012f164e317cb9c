#pragma once

#include "core/session/scores/ScoreKeeperID.h"
#include "engine/scenes/Scene.h"
#include "frontend/screens/elevator/ZUIElevatorSideBar.h"

#include <cstdint>
#include <vector>

class ZUIElevatorPanel;

// The story's level select: it brings "singleplayer.bin" in line with the story's floors
// (and saves it) before anything reads it, builds the elevator panel with the callbacks that
// start a floor or replay a cutscene, and plays the lobby music, a filtered and an unfiltered
// track in step. In a shared session (type 1) the player's challenge modes are set aside
// while it lives. Main thread only.
class ZUISinglePlayerScene : public Scena::Scene {
public:
    static constexpr float kMusicVolume = 0.4f;
    static constexpr const char* kFilteredMusic = "sound/music/lobby_filtered.mp3";
    static constexpr const char* kMusic = "sound/music/lobby.mp3";

    static ZUISinglePlayerScene* create(ZUIElevatorSideBar::Type type);
    explicit ZUISinglePlayerScene(ZUIElevatorSideBar::Type type) : m_type(type) {}
    ~ZUISinglePlayerScene() override;
    using Scena::Scene::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUISinglePlayerScene"; }
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float dt) override;

    void CreateElevatorPanel();
    static void InitializeLevelProgressionManager();
    void PrepLevelManager();
    static void SwitchToMainMenu();

    ZUIElevatorSideBar::Type GetType() const { return m_type; }
    ZUIElevatorPanel* GetElevatorPanel() const { return m_panel; }
    int32_t GetFilteredMusicId() const { return m_filteredMusicId; }
    int32_t GetMusicId() const { return m_musicId; }

protected:
    // Saves the progression with the modes set aside turned on, as the player left them.
    void SaveWithSavedModes() const;

    ZUIElevatorPanel* m_panel = nullptr;

private:
    int32_t m_filteredMusicId = -1;
    int32_t m_musicId = -1;
    bool m_playIntro = true;
    ZUIElevatorSideBar::Type m_type;
    std::vector<Zaro::ScoreKeeperID> m_savedModes;
};
