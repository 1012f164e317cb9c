/*
 * Builds and places the widgets of the online story page, with the panel's type deciding which of
 * them exist. init first fills in the design positions and the button text for that type, then
 * creates the children, registers with RLM and runs Layout once. Layout converts the stored
 * positions, measured from the lower-left corner, into ones around the panel's centre, and skips
 * widgets that are absent. A press of the main button runs m_mainAction, which is looked up at
 * that moment and so may be set after init.
 */
#include "frontend/screens/online/ZUICustomStoryPanel.h"

#include "app/SceneRoad.h"
#include "app/ZUISettings.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "frontend/screens/online/HoverLabel.h"
#include "frontend/screens/online/LobbyTextField.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "frontend/screens/online/ZUINetworkSettings.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"
#include "ui/layout/RLM.h"

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr Scena::Color4B kNetworkColour{19, 110, 171, 255};
constexpr float kElevatorSeconds = 0.4f;
constexpr float kSettingsLeft = 20.0f;

Scena::Color4F Fill(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// Added to a lower-left corner position, this gives the centre, which is the point Layout sets for
// its nodes.
Scena::Vec2 Half(const Scena::Node& node) {
    const Scena::Size size = node.getContentSize();
    return Scena::Vec2(size.width / 2, size.height / 2);
}

} // namespace

ZUICustomStoryPanel* ZUICustomStoryPanel::create(Type type) {
    return Scena::createConstructed<ZUICustomStoryPanel>(type);
}

// A panel that was initialised but never entered a scene gets no onExit, so the registration made
// in init has to be dropped here as well.
ZUICustomStoryPanel::~ZUICustomStoryPanel() {
    RLM::RemoveLayoutable(this);
}

bool ZUICustomStoryPanel::init() {
    if (!Node::init()) {
        return false;
    }
    scheduleUpdate();
    // Must run before SetupMainButton, which copies m_mainButtonText into its label, and before
    // Layout, which reads the positions.
    SetupPositions();
    if (m_type == Type::JoinSession) {
        m_sessionField = AddLobbyTextField(*this, m_sessionBackground, "building #", kFieldLength,
                                           FieldAlignment::Left);
    }
    if (!ShouldNotShowPassword()) {
        m_passwordField = AddLobbyTextField(*this, m_passwordBackground, "password", kFieldLength,
                                            FieldAlignment::Centre);
    }
    if (m_type == Type::CreateSession) {
        SetupCarryCheckBox();
    }
    SetupNetworkBox();
    m_messageLabel = ZUILobbyMessageLabel::create("Connecting to lobby...", kFont, 36.0f);
    if (m_messageLabel != nullptr) {
        m_messageLabel->setTextColor(kNetworkColour);
        m_messageLabel->enableItalics();
        addChild(m_messageLabel);
    }
    SetupMainButton();
    m_backButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
    if (m_backButton != nullptr) {
        addChild(m_backButton);
    }
    // Registered once the children exist, because Layout works on them. The direct call then gives
    // them their first positions without waiting for a layout pass.
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void ZUICustomStoryPanel::SetupPositions() {
    switch (m_type) {
    case Type::CreateSession:
        m_passwordPosition = Scena::Vec2(927.21f, 947.44f);
        m_mainButtonPosition = Scena::Vec2(1427.21f, 159.683f);
        m_mainButtonText = "Create";
        break;
    case Type::JoinSession:
        m_passwordPosition = Scena::Vec2(1405.65f, 896.056f);
        m_sessionPosition = Scena::Vec2(373.238f, 897.44f);
        m_mainButtonPosition = Scena::Vec2(1427.21f, 159.683f);
        m_mainButtonText = "Join";
        break;
    // No password or session position is set for this type: neither field is created, and Layout
    // tests the type before using those positions.
    case Type::JoinOpenSession:
        m_mainButtonPosition = Scena::Vec2(927.21f, 847.44f);
        m_mainButtonText = "Play";
        break;
    }
}

void ZUICustomStoryPanel::SetupCarryCheckBox() {
    m_carryCheckBox = Scena::CheckBox::create("CheckBox_Normal.png", "CheckBox_Press.png",
                                              "CheckBoxNode_Normal.png", "CheckBox_Disable.png",
                                              "CheckBoxNode_Disabled.png");
    if (m_carryCheckBox != nullptr) {
        m_carryCheckBox->setSelected(false);
        addChild(m_carryCheckBox);
    }
    m_carryLabel = Scena::Label::createWithTTF("Carry (one win all win)", kFont, 50.0f);
    if (m_carryLabel != nullptr) {
        addChild(m_carryLabel);
    }
}

void ZUICustomStoryPanel::SetupNetworkBox() {
    m_networkBox = Scena::DrawNode::create(2.0f);
    if (m_networkBox != nullptr) {
        const Scena::Color4F dark = Fill(21, 125, 194);
        const Scena::Color4F light = Fill(203, 234, 255);
        // The dark shape is drawn first and the light one covers most of it. What remains is a
        // strip along the right side, at the foot from x 850.637 to 881.874.
        m_networkBox->drawPolygon(
            {{134.668f, 14.776f}, {164.0f, 446.667f}, {965.333f, 514.453f}, {881.874f, 0.0f}}, dark,
            5.0f, dark);
        m_networkBox->drawPolygon(
            {{0.0f, 0.0f}, {0.0f, 614.667f}, {934.979f, 639.769f}, {850.637f, 0.0f}}, light, 5.0f,
            light);
        addChild(m_networkBox);
    }
    m_networkBoxTitle = Scena::Label::createWithTTF("Network Info", kFont, 100.0f);
    if (m_networkBoxTitle != nullptr) {
        m_networkBoxTitle->setTextColor(kNetworkColour);
        addChild(m_networkBoxTitle);
    }
    m_networkSettings = ZUINetworkSettings::create(kNetworkColour);
    if (m_networkSettings != nullptr) {
        // The z-order of 1 keeps the settings above the box and the other children added at the
        // default order of 0.
        addChild(m_networkSettings, 1);
    }
}

void ZUICustomStoryPanel::SetupMainButton() {
    m_mainButton =
        ZUISkewedRectButton::create(g_skewedButtons.at(ZUISkewedRectButtonTypes::CustomStoryMain));
    if (m_mainButton == nullptr) {
        return;
    }
    m_mainButtonLabel = AddHoverLabel(*m_mainButton, m_mainButtonText, kFont, 110.0f);
    if (m_mainButtonLabel != nullptr) {
        m_mainButtonLabel->setHorizontalAlignment(Scena::TextHAlignment::Center);
    }
    m_mainButton->SetCallback([this] { PressMainButton(); });
    addChild(m_mainButton);
}

void ZUICustomStoryPanel::PressMainButton() {
    if (m_mainButtonLabel != nullptr) {
        m_mainButtonLabel->setTextColor(g_buttonTextColour);
    }
    // The copy keeps the running function alive even if the action replaces m_mainAction or
    // destroys this panel. An empty action is skipped, since calling an empty std::function
    // throws.
    if (auto action = m_mainAction) {
        action();
    }
}

void ZUICustomStoryPanel::SetBackCallback(const std::function<void()>& callback) {
    if (m_backButton != nullptr) {
        m_backButton->SetCallback(callback);
    }
}

void ZUICustomStoryPanel::Layout() {
    m_panelSize = RLM::GetStandardScaledVisibleSize();
    const Scena::Vec2 half(m_panelSize.width / 2, m_panelSize.height / 2);
    // On a screen wider than the design, half the design width is used, so the content keeps to a
    // design-wide block around the centre instead of spreading to the edges. Otherwise the left
    // edge of the design meets the left edge of the screen.
    const Scena::Vec2 origin(RLM::IsScreenWiderThanDesignRatio()
                                 ? RLM::GetStandardScaleDesignResolution().width / 2
                                 : half.x,
                             half.y);
    // The sideways correction is zero at a ratio of 1. At 0.9, k is 0.1, and the main button and
    // session field move 100 units left while the password field moves 160; a ratio above 1 moves
    // them right.
    const float k = 1.0f - RLM::GetStandardScaleRatio(1.0f);
    if (m_mainButton != nullptr) {
        // With an origin of (1280, 720) and k at 0, a design position of (927.21, 847.44) becomes
        // (-352.79, 127.44), plus half the button's size.
        m_mainButton->setPosition(m_mainButtonPosition - origin + Half(*m_mainButton) -
                                  Scena::Vec2(k * 1000.0f, 0));
    }
    if (m_backButton != nullptr) {
        // Measured from the real half size and not from origin, so the button stays 50 units
        // inside the upper right corner on wide screens too. For a half size of (1280, 720) and a
        // 100 by 100 button the centre is (1180, 620).
        m_backButton->setPosition(half - Scena::Vec2(50, 50) - Half(*m_backButton));
    }
    if (m_type == Type::JoinSession && m_sessionBackground != nullptr) {
        m_sessionBackground->setPosition(m_sessionPosition - origin + Half(*m_sessionBackground) -
                                         Scena::Vec2(k * 1000.0f, 0));
        if (m_sessionField != nullptr) {
            m_sessionField->setPosition(m_sessionBackground->getPosition());
        }
    }
    if (!ShouldNotShowPassword() && m_passwordBackground != nullptr) {
        m_passwordBackground->setPosition(m_passwordPosition - origin +
                                          Half(*m_passwordBackground) -
                                          Scena::Vec2(k * 1600.0f, 0));
        if (m_passwordField != nullptr) {
            m_passwordField->setPosition(m_passwordBackground->getPosition());
        }
        if (m_type == Type::CreateSession && m_carryLabel != nullptr &&
            m_carryCheckBox != nullptr) {
            // The carry row hangs on the password background, so it has to be placed after it.
            m_carryLabel->setPosition(m_passwordBackground->getPosition() + Scena::Vec2(-30, -180));
            // With a label 400 wide and a box 60 wide the offset is 60 + 200 + 15 = 275. The box
            // then starts at 245, which leaves 45 units after the label's end at 200.
            m_carryCheckBox->setPosition(
                m_carryLabel->getPosition() +
                Scena::Vec2(m_carryCheckBox->getContentSize().width + Half(*m_carryLabel).x + 15,
                            0));
        }
    }
    if (m_networkBox != nullptr) {
        // The polygon points are already in design units from the lower-left corner, so moving the
        // node by -origin is enough and no half size is added.
        m_networkBox->setPosition(Scena::Vec2(0, 0) - origin);
    }
    if (m_networkBoxTitle != nullptr) {
        m_networkBoxTitle->setPosition(Scena::Vec2(140, 485.71f) - origin +
                                       Half(*m_networkBoxTitle));
    }
    if (m_networkSettings != nullptr) {
        // The block's left edge would sit 240 units off the screen: it keeps a margin inside.
        m_networkSettings->setPosition(Scena::Vec2(kSettingsLeft, 110) - origin +
                                       Half(*m_networkSettings));
        if (m_messageLabel != nullptr) {
            // The two half heights plus 50 leave a gap of 50 units between the settings block and
            // the status line, whatever their sizes.
            m_messageLabel->setPosition(
                m_networkSettings->getPosition() -
                Scena::Vec2(0, Half(*m_networkSettings).y + Half(*m_messageLabel).y + 50));
        }
    }
}

void ZUICustomStoryPanel::GoToSessionedSinglePlayerScene() {
    // Stopped before the travel begins, so this panel gets no further frame updates during the
    // scene change.
    unscheduleUpdate();
    SceneRoad::Travel(SceneRoad::Destination::SessionedStory,
                      {SceneHop::Kind::FromTop, kElevatorSeconds});
}

void ZUICustomStoryPanel::onExit() {
    Node::onExit();
    GlobalSettings.WriteSettings();
    RLM::RemoveLayoutable(this);
}
