#pragma once

#include "frontend/screens/online/ZUICustomStoryPanel.h"
#include "online/ConnectionHelpers.h"

// The shared-session page with its lobby side: it connects the lobby with the session's game
// loader, turns a press of the main button into the session request of its kind, and once the
// lobby has placed the player in a session moves to the shared elevator. The main button is on
// only while the lobby is connected and idle. Main thread only.
class ZUICustomStoryPanelEx : public ZUICustomStoryPanel {
public:
    static ZUICustomStoryPanelEx* create(Type type, ClientLoaderType loader);
    ZUICustomStoryPanelEx(Type type, ClientLoaderType loader)
        : ZUICustomStoryPanel(type), m_loaderType(loader) {}
    ~ZUICustomStoryPanelEx() override;
    using ZUICustomStoryPanel::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUICustomStoryPanelEx"; }
    void update(float dt) override;

    void SetupLobbyClient();
    void SetupCallbacks();
    void CreateSession() const;
    void JoinSession() const;
    void JoinOpenSession() const;
    static std::string GetNickname();
    void SwitchToInGameScene();

private:
    void Reconnect();
    void DisableMainButton();

    ClientLoaderType m_loaderType;
};
