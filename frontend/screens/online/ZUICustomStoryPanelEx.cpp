/*
 * Links a story-session page to the shared lobby client. init() starts the connection and stores
 * the action for the page's type. From then on update() runs the client once a frame, enables the
 * main button when the lobby reports Idle and leaves the page at InSession. The three request
 * methods build a header from the page's fields and the player's details and pass it to the client
 * through Send(). The client, the game loader and the message queue are globals, so the pointers
 * among them are tested before use.
 */
#include "frontend/screens/online/ZUICustomStoryPanelEx.h"

#include "app/services/Account.h"
#include "app/services/ServiceGlobals.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/TextConversions.h"
#include "frontend/screens/online/UnsignedNumberText.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "frontend/screens/online/ZUINetworkSettings.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/CreateGameSessionHeader.h"
#include "online/JoinGameSessionHeader.h"
#include "online/KivoClientGameLoader.h"
#include "online/LobbyMessageQueue.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "online/OnlineSceneDirector.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/platform/PlatformSpecific.h"

namespace {

constexpr float kGameFadeSeconds = 0.5f;

// The client id goes out as 0. The nickname is read anew for each request, so a sign-in made while
// the page is open counts.
Zaro::PlayerInfo OwnPlayer() {
    Zaro::PlayerInfo player;
    player.clientId = 0;
    player.platform = PlatformSpecific::GetSystemPlatform();
    player.nickname = ZUICustomStoryPanelEx::GetNickname();
    return player;
}

// The header is written to a fresh stream for each call, so no bytes of an earlier command can get
// into this one. With no client the request is dropped.
void Send(ZaroLobby::CommandID id, const Zavediduver::Serializable& header) {
    if (!g_lobbyClient) {
        return;
    }
    Zavediduver::BinaryStream stream;
    header.Serialize(stream);
    g_lobbyClient->InsertLocalCommand(id, stream.GetBuffer());
}

} // namespace

ZUICustomStoryPanelEx* ZUICustomStoryPanelEx::create(Type type, ClientLoaderType loader) {
    return Scena::createConstructed<ZUICustomStoryPanelEx>(type, loader);
}

ZUICustomStoryPanelEx::~ZUICustomStoryPanelEx() {
    // A connect still running is cancelled, not waited for.
    g_lobbyClientIOServiceThread.join();
}

bool ZUICustomStoryPanelEx::init() {
    if (!ZUICustomStoryPanel::init()) {
        return false;
    }
    // This has to come before the connection checks below, since it may be what creates the client
    // they look at.
    SetupLobbyClient();
    if (!g_lobbyClient || !g_lobbyClient->IsConnected()) {
        DisableMainButton();
    }
    if (m_networkSettings != nullptr) {
        m_networkSettings->SetConnectCallback([this] { Reconnect(); });
    }
    if (m_messageLabel != nullptr) {
        m_messageLabel->setString(g_lobbyClient && g_lobbyClient->IsConnected()
                                      ? "Connected to lobby!"
                                      : "Connecting to lobby...");
    }
    SetupCallbacks();
    // From here on this page drives the client through update(), which is also the step that turns
    // the main button back on.
    scheduleUpdate();
    return true;
}

// Shared by init() and Reconnect(). The connect runs in the background, so on return the client
// may be absent or not yet connected, and callers have to test for both.
void ZUICustomStoryPanelEx::SetupLobbyClient() {
    CreateClientLoader(m_loaderType);
    ConnectToLobbyAsync();
    if (g_lobbyClient) {
        g_lobbyClient->ResetLobbyStatus();
    }
}

// The old connection is dropped before a new one begins. The button is turned off by hand because
// update() only ever turns it on.
void ZUICustomStoryPanelEx::Reconnect() {
    if (g_lobbyClient) {
        g_lobbyClient->Disconnect();
    }
    ZaroLobby::g_lobbyMessageQueue.push("Connecting to lobby...");
    DisableMainButton();
    SetupLobbyClient();
}

void ZUICustomStoryPanelEx::DisableMainButton() {
    if (m_mainButton != nullptr) {
        m_mainButton->Disable();
    }
}

// The actions are stored, not run. The fields are read at the press, so text entered after init()
// is what gets sent.
void ZUICustomStoryPanelEx::SetupCallbacks() {
    switch (m_type) {
    case Type::CreateSession:
        m_mainAction = [this] { CreateSession(); };
        break;
    case Type::JoinSession:
        m_mainAction = [this] { JoinSession(); };
        break;
    case Type::JoinOpenSession:
        m_mainAction = [this] { JoinOpenSession(); };
        break;
    }
}

// A missing account and one that is not authenticated give the same result.
std::string ZUICustomStoryPanelEx::GetNickname() {
    if (g_tpAccount != nullptr && g_tpAccount->IsAuthenticated()) {
        return g_tpAccount->GetUsername();
    }
    return "";
}

void ZUICustomStoryPanelEx::CreateSession() const {
    ZaroLobby::CreateGameSessionHeader header;
    // The conditional binds more loosely than &&, so a missing check box gives 0 just as an
    // unticked one does.
    header.carry = m_carryCheckBox != nullptr && m_carryCheckBox->isSelected() ? 1 : 0;
    header.player = OwnPlayer();
    header.password = m_passwordField != nullptr ? m_passwordField->getString() : "";
    Send(ZaroLobby::CommandID::CreateGameSession, header);
}

void ZUICustomStoryPanelEx::JoinSession() const {
    uint32_t number = 0;
    // A missing field is treated like text that is not a number: the player gets a message and no
    // command is sent.
    if (m_sessionField == nullptr || !ReadUnsignedNumber(m_sessionField->getString(), number)) {
        ZaroLobby::g_lobbyMessageQueue.push("Not a valid number!");
        return;
    }
    ZaroLobby::JoinGameSessionHeader header;
    header.sessionNumber = number;
    header.player = OwnPlayer();
    header.password = m_passwordField != nullptr ? m_passwordField->getString() : "";
    Send(ZaroLobby::CommandID::JoinGameSession, header);
    ZaroLobby::g_lobbyMessageQueue.push("Joining Session...");
}

void ZUICustomStoryPanelEx::JoinOpenSession() const {
    // The header cuts the nickname to what the lobby takes, on a whole character.
    const ZaroLobby::ClientQuickJoinHeader header(PlatformSpecific::GetSystemPlatform(),
                                                  GetNickname());
    Send(ZaroLobby::CommandID::JoinOpenSession, header);
    ZaroLobby::g_lobbyMessageQueue.push("Joining Session...");
}

void ZUICustomStoryPanelEx::update(float /*dt*/) {
    if (!g_lobbyClient) {
        return;
    }
    // The client runs first so that the checks below see this frame's connection and state.
    g_lobbyClient->Update();
    if (!g_lobbyClient->IsConnected()) {
        return;
    }
    switch (g_lobbyClient->GetClientStatus().state) {
    case ZaroLobby::LobbyState::InSession:
        GoToSessionedSinglePlayerScene();
        break;
    case ZaroLobby::LobbyState::Idle:
        // Without the IsEnabled() test the button would be enabled again on every idle frame.
        if (m_mainButton != nullptr && !m_mainButton->IsEnabled()) {
            m_mainButton->Enable();
        }
        break;
    default:
        break;
    }
}

void ZUICustomStoryPanelEx::SwitchToInGameScene() {
    auto* loader = dynamic_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
    // When a check fails the page stays as it is and its updates go on.
    if (loader == nullptr || !loader->HoldsGameScene() || g_onlineSceneDirector == nullptr) {
        return;
    }
    unscheduleUpdate();
    // The loader lets go of the scene only after the director has been given it. In the other
    // order the pointer could outlive the scene.
    g_onlineSceneDirector->ReplaceWithFade(loader->GetGameScene(), kGameFadeSeconds);
    loader->ReleaseGameScene();
}
