/*
 * Keeps the waiting room in step with the room held by the lobby client. Each frame update() runs
 * the client and copies the members' statuses; when the copy differs from the last one, icons are
 * removed or added, the row is laid out again and "Start" is switched. Presses of the buttons only
 * send commands, and their effect shows once the client reports a new status. Between frames the
 * panel keeps the last state, the last statuses and the icons by client id, and each of these is
 * compared with the new data before it is replaced.
 */
#include "frontend/screens/online/ZUIGameRoomPanelEx.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/TextConversions.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "frontend/screens/online/ZUIPlayerStatusIcon.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/ConnectionHelpers.h"
#include "online/GameRoom.h"
#include "online/KivoClientGameLoader.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/widgets/ScrollViewEx.h"

namespace {

constexpr float kIconSeconds = 0.1f;
constexpr float kIconScale = 1.2f;
constexpr float kMoveRate = 3.0f;
// Marks the sliding action so that a refresh can stop it and leave the scaling action on the same
// icon running.
constexpr int kMoveTag = 41;

} // namespace

ZUIGameRoomPanelEx* ZUIGameRoomPanelEx::create() {
    return Scena::createObject<ZUIGameRoomPanelEx>();
}

ZUIGameRoomPanelEx::~ZUIGameRoomPanelEx() {
    // The callback is moved into a local before it runs, so the call does not depend on the
    // member. One that was never set tests false and is skipped.
    if (auto gone = std::move(m_onDestroyed)) {
        gone();
    }
}

bool ZUIGameRoomPanelEx::init() {
    if (!ZUIGameRoomPanel::init()) {
        return false;
    }
    scheduleUpdate();
    if (g_lobbyClient) {
        // Without this a move from GameLoaded to Simulating within the first update would be
        // compared with the default Idle and missed.
        m_lastState = g_lobbyClient->GetClientStatus().state;
    }
    m_messageLabel = ZUILobbyMessageLabel::create("", "fonts/riffic.ttf", 70.0f);
    if (m_messageLabel != nullptr) {
        m_messageLabel->setTextColor(Scena::Color4B{147, 58, 120, 255});
        if (m_readyButton != nullptr) {
            m_messageLabel->setPosition(m_readyButton->getPosition() + Scena::Vec2(0, 200));
        }
        addChild(m_messageLabel);
    }
    if (m_readyButton != nullptr) {
        m_readyButton->SetCallback([this] { OnReadyPressed(); });
    }
    if (m_startButton != nullptr) {
        m_startButton->SetCallback([this] { OnStartPressed(); });
    }
    // Without a room the placeholder title stays. The number is read only here, not on later
    // refreshes.
    const ZaroLobby::GameRoom* room = g_lobbyClient ? g_lobbyClient->GetGameRoom() : nullptr;
    if (room != nullptr && m_titleLabel != nullptr) {
        m_titleLabel->setString("Room #" + Zavediduver::ToString(room->GetRoomNumber()));
    }
    return true;
}

void ZUIGameRoomPanelEx::OnReadyPressed() {
    if (g_lobbyClient) {
        g_lobbyClient->InsertLocalCommand(ZaroLobby::CommandID::PlayerReady);
    }
}

void ZUIGameRoomPanelEx::OnStartPressed() {
    if (g_lobbyClient) {
        g_lobbyClient->InsertLocalCommand(ZaroLobby::CommandID::StartGame);
    }
}

void ZUIGameRoomPanelEx::update(float /*dt*/) {
    if (!g_lobbyClient) {
        return;
    }
    // Runs before anything is read, since it can change both the room and the state.
    g_lobbyClient->Update();
    UpdateGameRoom();
    const ZaroLobby::LobbyState state = g_lobbyClient->GetClientStatus().state;
    if (state == ZaroLobby::LobbyState::Simulating &&
        m_lastState == ZaroLobby::LobbyState::GameLoaded) {
        SwitchToInGameScene();
    }
    // Stored last because the test above needs the state of the previous frame. It also limits the
    // switch to the one frame in which the state changes.
    m_lastState = state;
}

void ZUIGameRoomPanelEx::UpdateGameRoom() {
    // The client is not tested here; update(), the only caller, has done so. The room pointer is
    // used within this call and not kept.
    const ZaroLobby::GameRoom* room = g_lobbyClient->GetGameRoom();
    if (room == nullptr) {
        return;
    }
    Statuses current;
    // Statuses are copied by value. With pointers, a change the room makes in place would alter
    // the remembered side too and never show up as a difference.
    for (const auto& [clientId, status] : room->GetClientStatusesReadOnly()) {
        if (status != nullptr) {
            current.emplace(clientId, *status);
        }
    }
    if (ShouldUpdateRoom(current)) {
        return;
    }
    // The order matters. The refresh looks up each icon's id with at(), which throws for a member
    // who has left, so those icons must be gone first.
    DiffClientStatuses(current);
    RefreshAllPlayerIcons(current);
    UpdateLastStatuses(current);
}

// True when the room is as it was at the last refresh, so nothing needs redrawing.
bool ZUIGameRoomPanelEx::ShouldUpdateRoom(const Statuses& current) const {
    return current == m_lastStatuses;
}

void ZUIGameRoomPanelEx::DiffClientStatuses(const Statuses& current) {
    // The loop header has no increment because erase() already returns the next entry. The map
    // holds plain pointers, so an icon has to leave the map together with its parent.
    for (auto icon = m_icons.begin(); icon != m_icons.end();) {
        if (current.contains(icon->first)) {
            ++icon;
            continue;
        }
        icon->second->removeFromParent();
        icon = m_icons.erase(icon);
    }
    for (const auto& entry : current) {
        // Departures were handled above, so their places are free again. With 20 members 16 get
        // icons; when one of those leaves, the place goes to the lowest client id still without
        // one.
        if (m_icons.size() >= kMostIcons) {
            break;
        }
        if (m_icons.contains(entry.first)) {
            continue;
        }
        // If creation fails the member has no icon until a later change of statuses brings another
        // pass.
        if (ZUIPlayerStatusIcon* icon = CreatePlayerStatusIcon()) {
            m_icons.emplace(entry.first, icon);
        }
    }
}

ZUIPlayerStatusIcon* ZUIGameRoomPanelEx::CreatePlayerStatusIcon() {
    ZUIPlayerStatusIcon* icon = ZUIPlayerStatusIcon::create();
    if (icon == nullptr || m_playerList == nullptr) {
        return nullptr;
    }
    m_playerList->addChild(icon);
    // Starts at nothing and grows to 1.2, with the easing carrying it slightly past that before it
    // settles.
    icon->setScale(0.0f);
    icon->runAction(Scena::EaseBackOut::create(Scena::ScaleTo::create(kIconSeconds, kIconScale)));
    return icon;
}

void ZUIGameRoomPanelEx::RefreshAllPlayerIcons(const Statuses& current) {
    // The left edge of the next icon. With plates 200 high the edges fall at 0, 250 and 500, and
    // after three icons x is 750, which becomes the list's width with the last gap included. The
    // order is that of the map, by client id, so icons keep their order when others come or go.
    float x = 0.0f;
    bool allReady = true;
    for (const auto& [clientId, icon] : m_icons) {
        const ZaroLobby::ClientStatus& status = current.at(clientId);
        // Only this exact state counts; a member in any other state, even a later one such as
        // GameLoaded, turns "Start" off.
        if (status.state == ZaroLobby::LobbyState::Ready) {
            icon->SetReady();
        } else {
            icon->SetNotReady();
            allReady = false;
        }
        icon->SetPlayerName(Zavediduver::CutToWholeCharacters(
            status.player.nickname, ZaroLobby::ClientQuickJoinHeader::MaxNicknameBytes));
        const Scena::Size size = icon->getContentSize();
        // A slide from an earlier refresh may still be running, and two at once would pull the
        // icon towards different places.
        icon->stopActionByTag(kMoveTag);
        Scena::Action* move = Scena::EaseOut::create(
            Scena::MoveTo::create(kIconSeconds, Scena::Vec2(x + size.width / 2, size.height / 2)),
            kMoveRate);
        move->setTag(kMoveTag);
        icon->runAction(move);
        // The row steps by the plate's height, as the room has always drawn it.
        x += size.height + kIconGap;
    }
    // Members past the icons shown still count towards the start.
    for (const auto& [clientId, status] : current) {
        allReady = allReady && status.state == ZaroLobby::LobbyState::Ready;
    }
    if (m_playerList != nullptr) {
        m_playerList->setContentSize(Scena::Size(x, kRowHeight));
    }
    if (m_playerScrollView != nullptr) {
        // The same margin of 50 as in the base panel's setup, matching the list's offset inside
        // the view.
        m_playerScrollView->setInnerContainerSize(Scena::Size(x + 50.0f, kRowHeight));
    }
    if (m_startButton != nullptr) {
        if (allReady) {
            m_startButton->Enable();
        } else {
            m_startButton->Disable();
        }
    }
}

void ZUIGameRoomPanelEx::UpdateLastStatuses(const Statuses& current) {
    m_lastStatuses = current;
}

void ZUIGameRoomPanelEx::SwitchToInGameScene() {
    auto* loader = dynamic_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
    // The multiplayer page normally handed the scene over at "game loaded" and the loader let
    // go of it; a scene the loader no longer holds may be gone.
    if (loader == nullptr || !loader->HoldsGameScene()) {
        return;
    }
    // The loader may hold something that is not a scene. Then a warning is logged and the panel
    // stays, still updating.
    auto* scene = dynamic_cast<Scena::Scene*>(loader->GetGameScene());
    if (scene == nullptr) {
        Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                  "The lobby started a game but no game scene is ready");
        return;
    }
    // Updates stop before the replacement, so this panel no longer drives the client once the game
    // takes over.
    unscheduleUpdate();
    Scena::Director::getInstance().replaceScene(scene);
}
