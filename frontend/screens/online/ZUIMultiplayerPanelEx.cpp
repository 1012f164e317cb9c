/*
 * Drives the online page from the state of the lobby client. init() wires the buttons and starts a
 * connection; from then on update() runs the client, turns the join buttons on or off with the
 * connection and watches for a loaded game. Presses become local commands for the client, and
 * status texts go through the shared lobby message queue. A custom game opens a second page below
 * this one by sliding the whole panel up a screen, and the main node is taken off while that page
 * is open. Once a game scene is ready it goes to the scene director and updates stop.
 */
#include "frontend/screens/online/ZUIMultiplayerPanelEx.h"

#include "app/services/Account.h"
#include "app/services/ServiceGlobals.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/widgets/TextField.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/TextConversions.h"
#include "frontend/screens/online/PanelBackButton.h"
#include "frontend/screens/online/UnsignedNumberText.h"
#include "frontend/screens/online/ZUICreateRoomPanelEx.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "frontend/screens/online/ZUINetworkSettings.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/ConnectionHelpers.h"
#include "online/JoinInstanceHeader.h"
#include "online/KivoClientGameLoader.h"
#include "online/LobbyMessageQueue.h"
#include "online/OnlineSceneDirector.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/platform/PlatformSpecific.h"

namespace {

std::string SignedInName() {
    if (g_tpAccount != nullptr && g_tpAccount->IsAuthenticated()) {
        // The limit counts bytes, not characters, so a name of two-byte letters reaches it after
        // half as many letters. Without a signed-in account the name is empty.
        return Zavediduver::CutToWholeCharacters(
            g_tpAccount->GetUsername(), ZaroLobby::ClientQuickJoinHeader::MaxNicknameBytes);
    }
    return "";
}

} // namespace

ZUIMultiplayerPanelEx* ZUIMultiplayerPanelEx::create() {
    return Scena::createObject<ZUIMultiplayerPanelEx>();
}

ZUIMultiplayerPanelEx::~ZUIMultiplayerPanelEx() {
    // The panel destroyed while connecting: the connect is cancelled, not waited for.
    g_lobbyClientIOServiceThread.join();
    // While detached the main node has no parent, and the reference taken in DisableMainNode() is
    // the one this panel must give back. When it is attached the node tree owns it, and a release
    // here would be one too many.
    if (m_mainNodeDetached && m_mainNode != nullptr) {
        m_mainNodeDetached = false;
        m_mainNode->release();
    }
}

bool ZUIMultiplayerPanelEx::init() {
    if (!ZUIMultiplayerPanel::init()) {
        return false;
    }
    if (m_messageLine != nullptr) {
        m_messageLine->setString(g_lobbyClient && g_lobbyClient->IsConnected()
                                     ? "Connected to lobby!"
                                     : "Connecting to lobby...");
    }
    SetupNetworkSettings();
    const std::pair<ZUISkewedRectButton*, void (ZUIMultiplayerPanelEx::*)()> actions[] = {
        {m_joinInstanceButton, &ZUIMultiplayerPanelEx::OnJoinInstancePressed},
        {m_coopButton, &ZUIMultiplayerPanelEx::OnCoopQuickJoinPressed},
        {m_customGameButton, &ZUIMultiplayerPanelEx::OnCustomGamePressed},
        {m_raceButton, &ZUIMultiplayerPanelEx::OnRaceQuickJoinPressed}};
    for (const auto& [button, action] : actions) {
        if (button != nullptr) {
            // The init-capture makes a copy of the member pointer, since C++17 does not let a
            // lambda capture a structured binding by name.
            button->SetCallback([this, action = action] { (this->*action)(); });
        }
    }
    // Comes last because it turns the join buttons off and update() then takes over their state.
    ConnectToLobby();
    return true;
}

void ZUIMultiplayerPanelEx::SetupNetworkSettings() {
    if (m_networkSettings != nullptr) {
        m_networkSettings->SetConnectCallback([this] { Reconnect(); });
    }
}

// Used for the first connection and for each reconnect. The buttons go off first, and update()
// turns them on when it finds the client connected.
void ZUIMultiplayerPanelEx::ConnectToLobby() {
    DisableJoinButtons();
    scheduleUpdate();
    CreateClientLoader(ClientLoaderType::Plain);
    ConnectToLobbyAsync();
    // update() acts on the client's lobby state, where a GameLoaded left from an earlier game
    // would at once ask for a scene change.
    if (g_lobbyClient) {
        g_lobbyClient->ResetLobbyStatus();
    }
}

// Runs when a gateway is picked in the network settings. The buttons are off again before the next
// update(), so this wanted disconnect is not announced as an unexpected one.
void ZUIMultiplayerPanelEx::Reconnect() {
    if (g_lobbyClient) {
        g_lobbyClient->Disconnect();
    }
    ZaroLobby::g_lobbyMessageQueue.push("Connecting to lobby...");
    ConnectToLobby();
}

void ZUIMultiplayerPanelEx::EnableJoinButtons() {
    for (ZUISkewedRectButton* button :
         {m_coopButton, m_raceButton, m_joinInstanceButton, m_customGameButton}) {
        if (button != nullptr) {
            button->Enable();
        }
    }
    // The flag lets update() call Enable() once per change rather than on each frame, and tells
    // HandleDisconnect() whether a connection was up before.
    m_joinButtonsEnabled = true;
}

void ZUIMultiplayerPanelEx::DisableJoinButtons() {
    for (ZUISkewedRectButton* button :
         {m_coopButton, m_raceButton, m_joinInstanceButton, m_customGameButton}) {
        if (button != nullptr) {
            button->Disable();
        }
    }
    m_joinButtonsEnabled = false;
}

void ZUIMultiplayerPanelEx::SetPreferredPlayerInfo() const {
    if (!g_lobbyClient) {
        return;
    }
    Zaro::PlayerInfo player;
    // Zero is a placeholder here; only the platform and the nickname describe this player.
    player.clientId = 0;
    player.platform = PlatformSpecific::GetSystemPlatform();
    player.nickname = SignedInName();
    g_lobbyClient->SetPreferredPlayerInfo(player);
}

// Takes the command as a plain number, so the header does not need the CommandID type. The buttons
// stay off until the next update() that finds the lobby connected.
void ZUIMultiplayerPanelEx::QuickJoin(uint32_t command) {
    DisableJoinButtons();
    SetPreferredPlayerInfo();
    if (g_lobbyClient) {
        g_lobbyClient->InsertLocalCommand(static_cast<ZaroLobby::CommandID>(command));
    }
    ZaroLobby::g_lobbyMessageQueue.push("Joining...");
}

void ZUIMultiplayerPanelEx::OnCoopQuickJoinPressed() {
    QuickJoin(static_cast<uint32_t>(ZaroLobby::CommandID::CoopQuickJoin));
}

void ZUIMultiplayerPanelEx::OnRaceQuickJoinPressed() {
    QuickJoin(static_cast<uint32_t>(ZaroLobby::CommandID::RaceQuickJoin));
}

void ZUIMultiplayerPanelEx::OnJoinInstancePressed() {
    uint32_t instance = 0;
    // Bad input ends here, before anything is sent or turned off, so the player can correct the
    // number and press again.
    if (m_instanceField == nullptr || !ReadUnsignedNumber(m_instanceField->getString(), instance)) {
        ZaroLobby::g_lobbyMessageQueue.push("Not a valid number!");
        return;
    }
    ZaroLobby::JoinInstanceHeader header;
    header.instanceId = instance;
    header.platform = PlatformSpecific::GetSystemPlatform();
    header.nickname = SignedInName();
    // The password comes from the field named for the nickname; the nickname itself comes from the
    // account.
    header.password = m_nicknameField != nullptr ? m_nicknameField->getString() : "";
    SetPreferredPlayerInfo();
    DisableJoinButtons();
    Zavediduver::BinaryStream stream;
    header.Serialize(stream);
    if (g_lobbyClient) {
        g_lobbyClient->InsertLocalCommand(ZaroLobby::CommandID::JoinInstance, stream.GetBuffer());
    }
    ZaroLobby::g_lobbyMessageQueue.push("Joining...");
}

void ZUIMultiplayerPanelEx::OnCustomGamePressed() {
    SetPreferredPlayerInfo();
    // The panel pointer is set from the press until the way back has finished, so a second press
    // during either slide does not start another one.
    if (m_createRoomPanel != nullptr || m_mainNodeDetached) {
        return;
    }
    CreateCreateRoomPanel();
    // Its way back opens once this page's controls are off, at the slide's end.
    EnablePanelBack(m_createRoomPanel, false);
    runAction(Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveBy::create(kSlideSeconds, Scena::Vec2(0, kScreenHeight)),
                                kSlideRate),
         Scena::CallFunc::create([this] { DisableMainNode(); })}));
}

void ZUIMultiplayerPanelEx::CreateCreateRoomPanel() {
    if (m_createRoomPanel != nullptr) {
        return;
    }
    m_createRoomPanel = ZUICreateRoomPanelEx::create();
    if (m_createRoomPanel == nullptr) {
        return;
    }
    m_createRoomPanel->SetBackCallback([this] { LeaveCreateRoomPanel(); });
    addChild(m_createRoomPanel);
    // One screen below the visible area's lower-left corner.
    m_createRoomPanel->setPosition(
        Scena::Vec2(-m_halfSize.width, -m_halfSize.height - kScreenHeight));
}

void ZUIMultiplayerPanelEx::LeaveCreateRoomPanel() {
    // The main node returns before the slide, so it is in view as the panel comes down. The room
    // page goes only at the end: it must stay visible while moving, and this method is called from
    // that page's own back callback.
    runAction(Scena::Sequence::create(
        {Scena::CallFunc::create([this] { EnableMainNode(); }),
         Scena::EaseOut::create(
             Scena::MoveBy::create(kSlideSeconds, Scena::Vec2(0, -kScreenHeight)), kSlideRate),
         Scena::CallFunc::create([this] {
             if (ZUICreateRoomPanelEx* panel = m_createRoomPanel) {
                 // Cleared before the removal, which may destroy the page, so the member never
                 // points at a dead one.
                 m_createRoomPanel = nullptr;
                 panel->removeFromParent();
             }
         })}));
}

void ZUIMultiplayerPanelEx::DisableMainNode() {
    if (m_mainNodeDetached || m_mainNode == nullptr) {
        return;
    }
    // Taken before the removal, since the parent's reference may be the last and the node would be
    // freed with it. The flag records this extra reference for EnableMainNode() and the
    // destructor.
    m_mainNode->retain();
    m_mainNodeDetached = true;
    m_mainNode->unscheduleUpdate();
    m_mainNode->removeFromParent();
    EnablePanelBack(m_createRoomPanel, true);
}

void ZUIMultiplayerPanelEx::EnableMainNode() {
    if (!m_mainNodeDetached || m_mainNode == nullptr) {
        return;
    }
    m_mainNode->scheduleUpdate();
    // addChild() takes the tree's reference first; only then is the extra one released, so the
    // count does not reach zero in between.
    addChild(m_mainNode);
    m_mainNodeDetached = false;
    m_mainNode->release();
}

void ZUIMultiplayerPanelEx::update(float /*dt*/) {
    if (!g_lobbyClient) {
        return;
    }
    // The client is run before its state is read, so the checks below see this frame's news.
    g_lobbyClient->Update();
    if (!g_lobbyClient->IsConnected()) {
        HandleDisconnect();
        return;
    }
    if (!m_joinButtonsEnabled) {
        EnableJoinButtons();
    }
    const ZaroLobby::LobbyState state = g_lobbyClient->GetClientStatus().state;
    // Simulating counts as well, as the game may already have moved past GameLoaded by the time
    // this is checked.
    if (state == ZaroLobby::LobbyState::GameLoaded || state == ZaroLobby::LobbyState::Simulating) {
        SwitchToInGameScene();
    }
}

void ZUIMultiplayerPanelEx::HandleDisconnect() {
    // Speaks up only if the buttons were on. During the first connect they are still off, and
    // after one report they are off again, so the message appears once per lost connection.
    if (m_joinButtonsEnabled) {
        DisableJoinButtons();
        ZaroLobby::g_lobbyMessageQueue.push("Lobby unexpectedly disconnected!");
    }
}

void ZUIMultiplayerPanelEx::SwitchToInGameScene() {
    // The cast gives null both for an empty loader and for one of another type, and both end in
    // the waiting branch.
    auto* loader = dynamic_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
    OnlinePlayScene* scene = loader != nullptr ? loader->GetGameScene() : nullptr;
    // Only a scene the loader still holds can be handed over, and only once.
    if (scene == nullptr || !loader->HoldsGameScene() || g_onlineSceneDirector == nullptr) {
        // update() comes back here on each frame until the scene is ready, so the warning is
        // logged only the first time.
        if (!m_waitLogged) {
            m_waitLogged = true;
            Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                      "The lobby loaded a game but no game scene is ready");
        }
        return;
    }
    // Stops the polling first, so that a later frame cannot hand over the same scene again while
    // the fade runs.
    unscheduleUpdate();
    m_handedOver = true;
    g_onlineSceneDirector->ReplaceWithFade(scene, kGameFadeSeconds);
    // The loader lets go only after the director has been given the scene, so the scene is not
    // left without a holder in between.
    loader->ReleaseGameScene();
}
