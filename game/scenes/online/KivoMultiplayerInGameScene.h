#pragma once

#include "game/scenes/ingame/KivoInGameScene.h"

#include <functional>
#include <memory>
#include <string>

namespace Zaro {
class PlayerMarkerHUD;
}

class ChatShell;
class PlayerMarkersHUD2D;

// The in-game scene of the online play scenes: the engine in-game scene with the pointers to
// players out of view, the online HUD with the players' avatars (or the race HUD that a race
// map brings), the message shell, and the online game notifier that keeps unit visuals, HUD and
// pointers in step with players joining and leaving. The two online achievements run while it
// lives. Main thread only.
class KivoMultiplayerInGameScene : public KivoInGameScene {
public:
    static constexpr const char* kJoinAchievement = "MULTIPLAYER_JOIN_10";
    static constexpr const char* kPlayedAchievement = "PLAYED_MULTIPLAYER";

    KivoMultiplayerInGameScene(Zaro::NodeMediator* root, Scena::Scene* engineScene,
                               Zaro::ZaroClientInterface* client, std::string mapFileName);
    ~KivoMultiplayerInGameScene() override;

    void Init() override;
    // Keeps a copy: the callback set before Init becomes the notifier's kill callback.
    void SetExitCallback(const std::function<void()>& callback) override;

    // The action of the HUD's menu button; after Init.
    void SetExitProcedure(const std::function<void()>& procedure);
    void SetSessionedInfo(unsigned int building, unsigned int floor, const std::string& password);

    PlayerMarkersHUD2D* GetMarkers() const { return m_markers; }
    ChatShell* GetChatShell() const { return m_chatShell; }

protected:
    std::unique_ptr<Zaro::ZaroGameNotifier> CreateZaroGameNotifier() override;
    void DoOtherInit() override;
    // The race map's HUD and the level-mode map's overlay; other logical kinds have none.
    void ProcessLogicalMapElement(Zaro::MapElement* element) override;
    virtual MultiplayerInGameBaseHUD* CreatePrimaryHUD();

private:
    std::unique_ptr<Zaro::PlayerMarkerHUD> m_markerLogic;
    PlayerMarkersHUD2D* m_markers = nullptr;
    ChatShell* m_chatShell = nullptr;
    std::function<void()> m_killCallback;
};
