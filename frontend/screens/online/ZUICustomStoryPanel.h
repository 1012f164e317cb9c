#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "ui/layout/Layoutable.h"

#include <functional>
#include <string>

class ZUICoreButton;
class ZUILobbyMessageLabel;
class ZUINetworkSettings;
class ZUISkewedRectButton;
namespace Scena {
class CheckBox;
class DrawNode;
class Label;
class TextField;
} // namespace Scena

// The look of the page through which a player opens or enters a shared online story session,
// in one of three kinds: a new session with a password and the carry mode (0), a session by
// number with its password (1), or any open session (2). Each kind has its own fields and main
// button text; every kind shows the network card with the lobby status line and the back
// button. Design units, laid out for a panel whose origin is the screen's centre. Leaving the
// scene writes the settings. Main thread only.
class ZUICustomStoryPanel : public Scena::Node, public Layoutable {
public:
    enum class Type : int { CreateSession = 0, JoinSession = 1, JoinOpenSession = 2 };

    static constexpr int kFieldLength = 16;

    static ZUICustomStoryPanel* create(Type type);
    explicit ZUICustomStoryPanel(Type type) : m_type(type) {}
    ~ZUICustomStoryPanel() override;
    using Scena::Node::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUICustomStoryPanel"; }
    void onExit() override;
    void Layout() override;

    void SetBackCallback(const std::function<void()>& callback);
    void SetupPositions();
    bool ShouldNotShowPassword() const { return m_type == Type::JoinOpenSession; }
    void GoToSessionedSinglePlayerScene();

    Type GetType() const { return m_type; }
    const std::string& GetMainButtonText() const { return m_mainButtonText; }
    const Scena::Vec2& GetMainButtonDesignPosition() const { return m_mainButtonPosition; }
    ZUISkewedRectButton* GetMainButton() const { return m_mainButton; }
    ZUICoreButton* GetBackButton() const { return m_backButton; }
    Scena::TextField* GetSessionField() const { return m_sessionField; }
    Scena::TextField* GetPasswordField() const { return m_passwordField; }
    Scena::DrawNode* GetSessionBackground() const { return m_sessionBackground; }
    Scena::DrawNode* GetPasswordBackground() const { return m_passwordBackground; }
    Scena::CheckBox* GetCarryCheckBox() const { return m_carryCheckBox; }
    Scena::Label* GetCarryLabel() const { return m_carryLabel; }
    ZUINetworkSettings* GetNetworkSettings() const { return m_networkSettings; }
    ZUILobbyMessageLabel* GetMessageLabel() const { return m_messageLabel; }
    Scena::DrawNode* GetNetworkBox() const { return m_networkBox; }
    // The main button's action, as a press runs it.
    void PressMainButton();

protected:
    Scena::TextField* m_sessionField = nullptr;
    Scena::TextField* m_passwordField = nullptr;
    Scena::Vec2 m_passwordPosition;
    Scena::Vec2 m_sessionPosition;
    Scena::Vec2 m_mainButtonPosition;
    std::string m_mainButtonText;
    std::function<void()> m_mainAction;
    Scena::Size m_panelSize;
    ZUISkewedRectButton* m_mainButton = nullptr;
    ZUICoreButton* m_backButton = nullptr;
    Type m_type;
    ZUILobbyMessageLabel* m_messageLabel = nullptr;
    Scena::CheckBox* m_carryCheckBox = nullptr;
    ZUINetworkSettings* m_networkSettings = nullptr;
    Scena::DrawNode* m_sessionBackground = nullptr;
    Scena::DrawNode* m_passwordBackground = nullptr;
    Scena::Label* m_carryLabel = nullptr;
    Scena::DrawNode* m_networkBox = nullptr;
    Scena::Label* m_networkBoxTitle = nullptr;

private:
    void SetupCarryCheckBox();
    void SetupNetworkBox();
    void SetupMainButton();
    Scena::Label* m_mainButtonLabel = nullptr;
};
