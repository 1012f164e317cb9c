/*
 * Runs the level select against a shared lobby by replacing callbacks that the base init put on
 * the panel and by polling g_lobbyClient from update. Each connected frame lets the client work,
 * compares its session with m_session and hands a changed one to the panel. A floor press saves
 * the progression and then asks for the session's game through SPIntermission. The home button and
 * a lost connection both end at the story panel.
 */
#include "frontend/screens/elevator/ZUISessionedSinglePlayerScene.h"

#include "app/SceneHop.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "frontend/screens/elevator/ZUIElevatorPanel.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "online/ConnectionHelpers.h"
#include "online/LobbyCommandID.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "online/SessionFloorRequest.h"
#include "story/SPIntermission.h"

#include <new>

namespace {

constexpr SceneHop kStoryHop{SceneHop::Kind::FromBottom, 0.4f};
constexpr SceneHop kReturnHop{SceneHop::Kind::FromTop, 0.4f};

bool LobbyConnected() {
    return g_lobbyClient != nullptr && g_lobbyClient->IsConnected();
}

void GoToStoryPanel() {
    ReplaceRunningScene(ZUISceneCreator::CreateStoryScene(), kStoryHop, "story panel");
}

} // namespace

ZUISessionedSinglePlayerScene* ZUISessionedSinglePlayerScene::create() {
    if (!LobbyConnected()) {
        return nullptr;
    }
    auto* scene = new (std::nothrow) ZUISessionedSinglePlayerScene();
    if (scene == nullptr) {
        return nullptr;
    }
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool ZUISessionedSinglePlayerScene::init() {
    if (!ZUISinglePlayerScene::init()) {
        return false;
    }
    // The base init succeeds even when the panel could not be made, so both this block and update
    // check for it.
    if (m_panel != nullptr) {
        m_panel->SetOnLoadLevelCallback([this](int floor) {
            // The session's modes are off in g_lvManager at this point; a plain save would write
            // the player's choices as off.
            SaveWithSavedModes();
            SPIntermission::GetInstance()->LoadLevel(
                floor, [floor] { CreateOrJoinSessionedGameLevelWithSceneSwap(floor); },
                kRequestDelay)();
        });
        // Replaces the base callback, which would prepare and load the floor locally beside the
        // session's request.
        m_panel->SetLoadLevelCallback([](int) {});
        m_panel->SetHomeButtonCallback([] {
            ExitSession();
            GoToStoryPanel();
        });
        m_panel->SetIntermissionCallback([](int floor) {
            SPIntermission::GetInstance()->LoadIntemrissionCutscene(floor, [] {
                // Without a lobby no shared elevator can be made: the story panel instead.
                Scena::Scene* next = ZUISessionedSinglePlayerScene::create();
                ReplaceRunningScene(next != nullptr ? next : ZUISceneCreator::CreateStoryScene(),
                                    kReturnHop, "shared level select");
            })();
        });
    }
    // Set here, before the first update compares the copy with the lobby's record.
    m_session.number = kUnsetNumber;
    return true;
}

void ZUISessionedSinglePlayerScene::update(float dt) {
    ZUISinglePlayerScene::update(dt);
    LeaveIfDisconnect();
    // LeaveIfDisconnect only schedules the departure and then returns here, so the connection is
    // tested again before the client is used.
    if (g_lobbyClient == nullptr || !g_lobbyClient->IsConnected()) {
        return;
    }
    g_lobbyClient->Update();
    const ZaroLobby::GameSession& session = g_lobbyClient->GetGameSession();
    if (session == m_session) {
        return;
    }
    if (m_panel != nullptr) {
        m_panel->SetSessionInfo(session);
    }
    // Kept by value, so a later change in the client's own record shows up as a difference on the
    // next frame.
    m_session = session;
}

void ZUISessionedSinglePlayerScene::LeaveIfDisconnect() {
    if (LobbyConnected()) {
        return;
    }
    // Without this, every frame of the delay would start another sequence, and each would replace
    // the scene.
    unscheduleUpdate();
    runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(kLostLobbyDelay), Scena::CallFunc::create(GoToStoryPanel)}));
}

// Does nothing when there is no client, so the home button still gets to the story panel.
void ZUISessionedSinglePlayerScene::ExitSession() {
    if (g_lobbyClient != nullptr) {
        g_lobbyClient->InsertLocalCommand(ZaroLobby::CommandID::ExitSession);
    }
}
