#pragma once

#include "frontend/screens/elevator/ZUISinglePlayerScene.h"
#include "online/GameSession.h"

// The level select of an online shared story session: the elevator with the session's side
// bar, whose floor presses go to the lobby as requests for the session's game of that floor
// (1.5 s after the press), and which mirrors the lobby's record of the session every frame.
// It needs a connected lobby client and leaves for the story panel 1 s after the connection
// is lost. Main thread only.
class ZUISessionedSinglePlayerScene : public ZUISinglePlayerScene {
public:
    static constexpr float kRequestDelay = 1.5f;
    static constexpr float kLostLobbyDelay = 1.0f;
    static constexpr uint32_t kUnsetNumber = 1337;

    // Null, building nothing, without a connected lobby client.
    static ZUISessionedSinglePlayerScene* create();
    ZUISessionedSinglePlayerScene() : ZUISinglePlayerScene(ZUIElevatorSideBar::Type::Session) {}
    bool init() override;
    const char* getTypeName() const override { return "ZUISessionedSinglePlayerScene"; }
    void update(float dt) override;

    void LeaveIfDisconnect();
    static void ExitSession();

    const ZaroLobby::GameSession& GetSessionCopy() const { return m_session; }

private:
    ZaroLobby::GameSession m_session;
};
