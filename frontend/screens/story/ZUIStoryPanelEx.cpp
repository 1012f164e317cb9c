#include "frontend/screens/story/ZUIStoryPanelEx.h"

#include "foundation/utilities/Logger.h"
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
    if (g_lobbyClient != nullptr && g_lobbyClient->IsConnected()) {
        scheduleUpdate();
    }
    m_onlineCoopButton->SetCallback([this] { ShowCustomPanel(CustomKind::OnlineCoop); });
    m_customGameButton->SetCallback([this] { ShowCustomPanel(CustomKind::CustomGame); });
    m_joinGameButton->SetCallback([this] { ShowCustomPanel(CustomKind::JoinGame); });
    return true;
}

void ZUIStoryPanelEx::update(float) {
    if (g_lobbyClient != nullptr) {
        g_lobbyClient->Update();
    }
}

void ZUIStoryPanelEx::CreateCustomPanel(CustomKind kind) {
    Zavediduver::Logger().Log(Zavediduver::Logger::INFO,
                              "the custom story panel (kind " +
                                  std::to_string(static_cast<int>(kind)) + ") is not built yet");
}

void ZUIStoryPanelEx::ShowCustomPanel(CustomKind kind) {
    CreateCustomPanel(kind);
}
