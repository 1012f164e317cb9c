/*
 * Carries the custom-game page from a press of the create button into the game room and back. The
 * press inserts a CreateGame command and returns; the answer shows up as a lobby state, which
 * update polls each frame. On a change to InRoom the room is added below this page under the same
 * parent, and that parent is moved up. This page then leaves the scene, kept alive by a reference
 * of its own until the room is left or destroyed. m_detached records that reference, so retain and
 * release stay paired.
 */
#include "frontend/screens/online/ZUICreateRoomPanelEx.h"

#include "app/ZUISettings.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/FileUtils.h"
#include "engine/widgets/TextField.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Logger.h"
#include "frontend/screens/online/PanelBackButton.h"
#include "frontend/screens/online/ZUIGameRoomPanelEx.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "online/ConnectionHelpers.h"
#include "online/CreateGameHeader.h"
#include "online/LobbyMessageQueue.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "ui/buttons/ZUISkewedRectButton.h"

namespace {

// The move is relative, so +1440 followed by -1440 brings the moved node back to where it began.
Scena::FiniteTimeAction* Slide(float dy) {
    return Scena::EaseOut::create(
        Scena::MoveBy::create(ZUICreateRoomPanelEx::kSlideSeconds, Scena::Vec2(0, dy)),
        ZUICreateRoomPanelEx::kSlideRate);
}

} // namespace

ZUICreateRoomPanelEx* ZUICreateRoomPanelEx::create() {
    return Scena::createObject<ZUICreateRoomPanelEx>();
}

ZUICreateRoomPanelEx::~ZUICreateRoomPanelEx() {
    // The room outlives this page when both go with their parent: it must not call back.
    if (m_gameRoomPanel != nullptr) {
        m_gameRoomPanel->SetOnDestroyed(nullptr);
    }
}

bool ZUICreateRoomPanelEx::init() {
    if (!ZUICreateRoomPanel::init()) {
        return false;
    }
    scheduleUpdate();
    // Starting from the client's present state means that a page built while the player is already
    // InRoom sees no change and opens no room.
    if (g_lobbyClient) {
        m_lastState = g_lobbyClient->GetClientStatus().state;
    }
    m_secondMessageLabel = ZUILobbyMessageLabel::create("", "fonts/riffic.ttf", 50.0f);
    if (m_secondMessageLabel != nullptr) {
        m_secondMessageLabel->setTextColor(Scena::Color4B{147, 58, 120, 255});
        if (m_playerCountLabel != nullptr) {
            m_secondMessageLabel->setPosition(m_playerCountLabel->getPosition() +
                                              Scena::Vec2(0, -250));
        }
        addChild(m_secondMessageLabel);
    }
    if (m_createButton != nullptr) {
        m_createButton->SetCallback([this] { OnCreateButtonPressed(); });
    }
    return true;
}

void ZUICreateRoomPanelEx::OnCreateButtonPressed() {
    // A saved index past the end falls back to the last map: with 5 entries, 9 becomes 4.
    const CustomGameMapMetaData& chosen = g_customMapMetadatum[std::min<std::size_t>(
        GlobalSettings.lastCustomGameMapIndex, g_customMapMetadatum.size() - 1)];
    const Zaro::MapHashDictionary catalogue;
    // A map this build does not carry cannot be hosted here nor played: nothing is asked.
    if (!catalogue.HashExists(chosen.mapHash) ||
        !Scena::FileUtils::getInstance().isFileExist("maps/" +
                                                     catalogue.GetMapFileName(chosen.mapHash))) {
        Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                  "No map file for the custom game \"" + chosen.title + "\"");
        ZaroLobby::g_lobbyMessageQueue.push("Error loading map");
        return;
    }
    // Reached only past the map check, so a missing map leaves the button enabled for another
    // choice.
    if (m_createButton != nullptr) {
        m_createButton->Disable();
    }
    ZaroLobby::CreateGameHeader header;
    header.map = catalogue.GetMapMetadata(chosen.mapHash);
    header.password = m_passwordField != nullptr ? m_passwordField->getString() : "";
    header.maxPlayerCount = static_cast<uint32_t>(m_playerCount);
    if (g_lobbyClient) {
        header.player = g_lobbyClient->GetClientStatus().player;
        Zavediduver::BinaryStream stream;
        header.Serialize(stream);
        g_lobbyClient->InsertLocalCommand(ZaroLobby::CommandID::CreateGame, stream.GetBuffer());
    }
    ZaroLobby::g_lobbyMessageQueue.push("Creating room...");
}

void ZUICreateRoomPanelEx::update(float /*dt*/) {
    if (!g_lobbyClient) {
        return;
    }
    g_lobbyClient->Update();
    const ZaroLobby::LobbyState state = g_lobbyClient->GetClientStatus().state;
    if (state == ZaroLobby::LobbyState::InRoom) {
        GoToGameRoomPanel();
    }
    // Stored after the check above, so GoToGameRoomPanel compares with the previous frame.
    // EnteringRoom followed by InRoom opens the room; one frame later both are InRoom and nothing
    // more happens.
    m_lastState = state;
}

void ZUICreateRoomPanelEx::GoToGameRoomPanel() {
    if (m_lastState != ZaroLobby::LobbyState::Idle &&
        m_lastState != ZaroLobby::LobbyState::EnteringRoom) {
        return;
    }
    CreateGameRoomPanel();
    if (m_savedParent == nullptr || m_gameRoomPanel == nullptr) {
        return;
    }
    // Neither way back may run while the room slides in: this page is let go at its end.
    SetBackEnabled(false);
    // The parent carries both pages: with this page at y 0 and the room at -1440, moving the
    // parent by +1440 puts the room where the page was. DisableSelf comes last, or the page would
    // vanish before the slide ends.
    m_savedParent->runAction(Scena::Sequence::create(
        {Slide(kScreenHeight), Scena::CallFunc::create([this] { DisableSelf(); })}));
}

void ZUICreateRoomPanelEx::CreateGameRoomPanel() {
    if (m_gameRoomPanel != nullptr || getParent() == nullptr) {
        return;
    }
    m_savedParent = getParent();
    m_gameRoomPanel = ZUIGameRoomPanelEx::create();
    if (m_gameRoomPanel == nullptr) {
        return;
    }
    m_gameRoomPanel->setPosition(getPosition() + Scena::Vec2(0, -kScreenHeight));
    m_gameRoomPanel->SetBackCallback([this] { LeaveGameRoom(); });
    // Should the room go with its parent while this page waits off the scene, the page's own
    // reference goes with it.
    m_gameRoomPanel->SetOnDestroyed([this] {
        // Cleared before release, which may destroy this page: its destructor would otherwise call
        // into a room that is already going. No member may be touched after release.
        m_gameRoomPanel = nullptr;
        if (m_detached) {
            m_detached = false;
            release();
        }
    });
    m_savedParent->addChild(m_gameRoomPanel);
}

void ZUICreateRoomPanelEx::LeaveGameRoom() {
    if (m_savedParent == nullptr) {
        return;
    }
    // The page must be back under the parent before the slide starts, and the room must stay until
    // it ends, or one half of the moving picture would be empty.
    m_savedParent->runAction(
        Scena::Sequence::create({Scena::CallFunc::create([this] { EnableSelf(); }),
                                 Slide(-kScreenHeight), Scena::CallFunc::create([this] {
                                     if (ZUIGameRoomPanelEx* room = m_gameRoomPanel) {
                                         room->SetOnDestroyed(nullptr);
                                         m_gameRoomPanel = nullptr;
                                         room->removeFromParent();
                                     }
                                 })}));
}

void ZUICreateRoomPanelEx::DisableSelf() {
    if (m_detached || getParent() == nullptr) {
        return;
    }
    m_savedParent = getParent();
    // Taken before removeFromParent, since the parent's reference may be the last one and the page
    // would be destroyed in the middle of this method.
    retain();
    m_detached = true;
    unscheduleUpdate();
    removeFromParent();
    EnablePanelBack(m_gameRoomPanel, true);
}

void ZUICreateRoomPanelEx::EnableSelf() {
    if (!m_detached || m_savedParent == nullptr) {
        return;
    }
    scheduleUpdate();
    m_savedParent->addChild(this);
    m_detached = false;
    SetBackEnabled(true);
    // By now the parent holds its own reference from addChild, so the extra one can go.
    release();
}

void ZUICreateRoomPanelEx::SetBackEnabled(bool enabled) {
    EnablePanelBack(this, enabled);
    if (!enabled) {
        EnablePanelBack(m_gameRoomPanel, false);
    }
}
