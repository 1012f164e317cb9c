/*
 * Gives the story panel's three online buttons their action: each opens a custom panel of its
 * kind. That panel is a child placed one screen height below, so sliding this whole node up brings
 * it into view and sliding down leaves it. m_customPanel is set from creation until the slide back
 * has ended, and while it is set no second panel is made. The node also drives the lobby client's
 * updates if the client was connected at init.
 */
#include "frontend/screens/story/ZUIStoryPanelEx.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "foundation/utilities/Logger.h"
#include "frontend/screens/online/ZUICustomStoryPanelEx.h"
#include "online/ConnectionHelpers.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "ui/buttons/ZUISkewedRectButton.h"

#include <string>

ZUIStoryPanelEx* ZUIStoryPanelEx::create() {
    return Scena::createObject<ZUIStoryPanelEx>();
}

bool ZUIStoryPanelEx::init() {
    if (!ZUIStoryPanel::init()) {
        return false;
    }
    // The connection is tested once, here; a client that connects later does not start the updates
    // from this panel.
    if (g_lobbyClient != nullptr && g_lobbyClient->IsConnected()) {
        scheduleUpdate();
    }
    m_onlineCoopButton->SetCallback([this] { ShowCustomPanel(CustomKind::OnlineCoop); });
    m_customGameButton->SetCallback([this] { ShowCustomPanel(CustomKind::CustomGame); });
    m_joinGameButton->SetCallback([this] { ShowCustomPanel(CustomKind::JoinGame); });
    return true;
}

void ZUIStoryPanelEx::update(float) {
    // The global client may be gone by a later frame, so the pointer is tested each time.
    if (g_lobbyClient != nullptr) {
        g_lobbyClient->Update();
    }
}

void ZUIStoryPanelEx::CreateCustomPanel(CustomKind kind) {
    if (m_customPanel != nullptr) {
        return;
    }
    // The kind is cast straight to the panel's type, so the values of the two enumerations must
    // stay in step.
    m_customPanel = ZUICustomStoryPanelEx::create(static_cast<ZUICustomStoryPanel::Type>(kind),
                                                  ClientLoaderType::Sessioned);
    if (m_customPanel == nullptr) {
        Zavediduver::Logger().Log(Zavediduver::Logger::ERROR,
                                  "the custom story panel (kind " +
                                      std::to_string(static_cast<int>(kind)) +
                                      ") could not be made");
        return;
    }
    m_customPanel->SetBackCallback([this] { LeaveCustomPanel(); });
    // The offset cancels against the slide: once this node has moved up by kScreenHeight, the
    // child sits where the story panel was.
    m_customPanel->setPosition(Scena::Vec2(0, -kScreenHeight));
    addChild(m_customPanel);
}

void ZUIStoryPanelEx::ShowCustomPanel(CustomKind kind) {
    // Read before the creation to tell a new panel from one already open. Without it, a second
    // press would slide the node up by another screen height.
    const bool fresh = m_customPanel == nullptr;
    CreateCustomPanel(kind);
    if (fresh && m_customPanel != nullptr) {
        runAction(Scena::EaseOut::create(
            Scena::MoveBy::create(kSlideSeconds, Scena::Vec2(0, kScreenHeight)), kSlideRate));
    }
}

void ZUIStoryPanelEx::LeaveCustomPanel() {
    // The removal comes after the slide in the sequence, so the custom panel stays in view while
    // it moves away.
    runAction(Scena::Sequence::create(
        {Scena::EaseOut::create(
             Scena::MoveBy::create(kSlideSeconds, Scena::Vec2(0, -kScreenHeight)), kSlideRate),
         Scena::CallFunc::create([this] {
             if (ZUICustomStoryPanelEx* panel = m_customPanel) {
                 // Cleared before the removal, which may destroy the panel; from here on a button
                 // press can make a new one.
                 m_customPanel = nullptr;
                 panel->removeFromParent();
             }
         })}));
}
