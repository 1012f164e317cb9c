/*
 * Builds the controls of the online page and places them for the current screen size. init() makes
 * one main node, has the Setup steps hang their controls on it, registers the page with RLM and
 * then runs Layout() once. A control that could not be made stays null, and the later steps skip
 * it. Layout() scales and measures the controls and turns frame coordinates, counted from the
 * lower-left corner, into positions around the screen's centre. Leaving the scene writes the
 * settings, and both onExit() and the destructor take the page out of the registry.
 */
#include "frontend/screens/online/ZUIMultiplayerPanel.h"

#include "app/ZUISettings.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/TextField.h"
#include "frontend/screens/online/LobbyTextField.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "frontend/screens/online/ZUINetworkSettings.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"
#include "ui/layout/RLM.h"

#include <vector>

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr Scena::Color4B kTextColour{51, 51, 51, 255};
constexpr Scena::Color4B kHoverColour{255, 255, 255, 255};
constexpr Scena::Color4B kCardColour{147, 58, 120, 255};
constexpr float kTitleSize = 144.0f;
constexpr float kSubtitleSize = 60.0f;
constexpr float kTitleDegrees = -5.0f;
// Moves the join title right of the button's middle: on a face 600 units wide it stands at 300 +
// 30 = 330.
constexpr float kJoinTitleShift = 30.0f;
constexpr float kCardTitleSize = 100.0f;
constexpr float kMessageSize = 36.0f;
constexpr float kMessageGap = 50.0f;
constexpr float kCornerInset = 50.0f;

// Polygon colours are fractions of one, while the arguments run from 0 to 255: 51 becomes 0.2.
// Alpha is fixed at full.
Scena::Color4F Fill(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// A big button with its title (and the line under it) on the face, the labels turning white
// while hovered.
ZUISkewedRectButton* MakeJoinButton(ZUISkewedRectButtonTypes style, const char* title,
                                    const char* second, float titleShift) {
    ZUISkewedRectButton* button = ZUISkewedRectButton::create(g_skewedButtons.at(style));
    if (button == nullptr) {
        return nullptr;
    }
    Scena::Label* label = Scena::Label::createWithTTF(title, kFont, kTitleSize);
    // A button without its title is still returned, bare: it gets no second line and no hover
    // callbacks.
    if (label == nullptr) {
        return button;
    }
    label->setTextColor(kTextColour);
    label->setRotation(kTitleDegrees);
    const Scena::Size size = button->getContentSize();
    label->setPosition(Scena::Vec2(size.width / 2 + titleShift, size.height / 2));
    std::vector<Scena::Label*> labels = {label};
    // Null means a button with a title only, as for the custom game.
    if (second != nullptr) {
        Scena::Label* under = Scena::Label::createWithTTF(
            second, kFont, kSubtitleSize, Scena::Size(), Scena::TextHAlignment::Center);
        if (under != nullptr) {
            under->setTextColor(kTextColour);
            const Scena::Size titleSize = label->getContentSize();
            // In the title's own space, centred and half a title height below its lower edge: a
            // title of 400 by 160 puts it at (200, -80).
            under->setPosition(Scena::Vec2(titleSize.width / 2, -titleSize.height / 2));
            // As a child of the title it shares the title's tilt and shift, so neither is set on
            // it.
            label->addChild(under);
            labels.push_back(under);
        }
    }
    button->AddSurfaceElement(label);
    // The lambdas copy the list but hold plain pointers, not references, so the labels must stay
    // alive for as long as the button can call back.
    button->SetOnHoverCallback([labels] {
        for (Scena::Label* each : labels) {
            each->setTextColor(kHoverColour);
        }
    });
    button->SetOnHoverEndCallback([labels] {
        for (Scena::Label* each : labels) {
            each->setTextColor(kTextColour);
        }
    });
    return button;
}

} // namespace

ZUIMultiplayerPanel::~ZUIMultiplayerPanel() {
    // A panel made but never shown never exits, and the registry must not keep it.
    RLM::RemoveLayoutable(this);
}

bool ZUIMultiplayerPanel::init() {
    if (!Node::init()) {
        return false;
    }
    m_mainNode = Scena::Node::create();
    if (m_mainNode == nullptr) {
        return false;
    }
    // The main node sits at the panel's origin, so Layout() can treat its space as the panel's
    // own.
    addChild(m_mainNode);
    SetupCoopQuickJoin();
    SetupJoinCustomGame();
    SetupRace();
    SetupCustomGame();
    SetupNetworkInfo();
    SetupNicknameField();
    SetupInstanceIDField();
    SetupBackButton();
    // Registered only after the controls exist. The first placing is the direct Layout() call that
    // follows, so it does not wait for the registry.
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void ZUIMultiplayerPanel::SetupCoopQuickJoin() {
    m_coopButton =
        MakeJoinButton(ZUISkewedRectButtonTypes::CoopQuickJoin, "Co-op", "quick join", 0.0f);
    if (m_coopButton != nullptr) {
        m_mainNode->addChild(m_coopButton);
    }
}

void ZUIMultiplayerPanel::SetupJoinCustomGame() {
    m_joinInstanceButton = MakeJoinButton(ZUISkewedRectButtonTypes::JoinCustomGame, "Join\nGame",
                                          "by instance->", kJoinTitleShift);
    if (m_joinInstanceButton != nullptr) {
        m_mainNode->addChild(m_joinInstanceButton);
    }
}

void ZUIMultiplayerPanel::SetupRace() {
    m_raceButton = MakeJoinButton(ZUISkewedRectButtonTypes::Race, "Race", "quick join", 0.0f);
    if (m_raceButton != nullptr) {
        m_mainNode->addChild(m_raceButton);
    }
}

void ZUIMultiplayerPanel::SetupCustomGame() {
    m_customGameButton =
        MakeJoinButton(ZUISkewedRectButtonTypes::CustomGame, "Custom\nGame", nullptr, 0.0f);
    if (m_customGameButton != nullptr) {
        m_mainNode->addChild(m_customGameButton);
    }
}

void ZUIMultiplayerPanel::SetupNetworkInfo() {
    // The darker backing is drawn first and the face over it. The backing reaches further left, to
    // x = 0 against 30.354 for the face, so a strip of it stays visible along that side.
    m_networkInfoCard = Scena::DrawNode::create(2.0f);
    if (m_networkInfoCard != nullptr) {
        const Scena::Color4F back = Fill(130, 56, 158);
        const Scena::Color4F face = Fill(239, 223, 237);
        m_networkInfoCard->drawPolygon(
            {{83.459f, 0.0f}, {0.0f, 517.12f}, {801.332f, 449.333f}, {830.665f, 0.0f}}, back, 5.0f,
            back);
        m_networkInfoCard->drawPolygon(
            {{114.696f, 0.0f}, {30.354f, 642.436f}, {965.333f, 617.333f}, {965.333f, 0.0f}}, face,
            5.0f, face);
        // The size is given by hand from the face's largest x and y. Layout() centres the card by
        // its bounding box, so this must change together with the polygon points. The centred
        // anchor below belongs to the same sum.
        m_networkInfoCard->setContentSize(Scena::Size(965.333f, 642.436f));
        m_networkInfoCard->setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
        m_mainNode->addChild(m_networkInfoCard);
    }
    m_networkInfoTitle = Scena::Label::createWithTTF("Network Info", kFont, kCardTitleSize);
    if (m_networkInfoTitle != nullptr) {
        m_networkInfoTitle->setTextColor(kCardColour);
        m_mainNode->addChild(m_networkInfoTitle);
    }
    // Above the rest, so that its open gateway list covers them.
    m_networkSettings = ZUINetworkSettings::create(kCardColour);
    if (m_networkSettings != nullptr) {
        m_mainNode->addChild(m_networkSettings, 1);
    }
    // Only a starting text: ZUIMultiplayerPanelEx::init() sets the line again from the state of
    // the connection.
    m_messageLine = ZUILobbyMessageLabel::create("Connecting to lobby...", kFont, kMessageSize);
    if (m_messageLine != nullptr) {
        m_messageLine->setTextColor(kCardColour);
        m_messageLine->enableItalics();
        m_mainNode->addChild(m_messageLine);
    }
}

void ZUIMultiplayerPanel::SetupNicknameField() {
    // Despite its name this field takes the password: ZUIMultiplayerPanelEx reads it into the join
    // request. The call also fills in the background, which Layout() places first and then puts
    // the field on.
    m_nicknameField = AddLobbyTextField(*m_mainNode, m_nicknameBackground, "password",
                                        kNicknameLength, FieldAlignment::Left);
}

void ZUIMultiplayerPanel::SetupInstanceIDField() {
    // Eight digits reach 99999999 at most, which fits the uint32_t that the join request carries.
    m_instanceField = AddLobbyTextField(*m_mainNode, m_instanceBackground, "Instance #",
                                        kInstanceLength, FieldAlignment::Left);
}

void ZUIMultiplayerPanel::SetupBackButton() {
    m_backButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
    if (m_backButton != nullptr) {
        m_mainNode->addChild(m_backButton);
    }
}

void ZUIMultiplayerPanel::SetBackCallback(const std::function<void()>& callback) {
    // Without a back button the callback is dropped, so this has an effect only after init().
    if (m_backButton != nullptr) {
        m_backButton->SetCallback(callback);
    }
}

// Can run again at any time after init(): positions are worked out afresh from the current screen
// and never added to the old ones. Order matters inside, as the fields and the message line take
// their places from controls placed before them.
void ZUIMultiplayerPanel::Layout() {
    m_visibleSize = RLM::GetStandardScaledVisibleSize();
    m_halfSize = Scena::Size(m_visibleSize.width / 2, m_visibleSize.height / 2);
    const float r = RLM::GetStandardScaleRatio(1.0f);
    const float frameHalfWidth = RLM::GetStandardScaleDesignResolution().width / 2;
    // On a screen wider than the design the x values count from the left edge of a centred frame
    // of the design's width, otherwise from the left edge of the visible area. The y values count
    // from the bottom of the visible area in both cases.
    const Scena::Vec2 origin(
        RLM::IsScreenWiderThanDesignRatio() ? frameHalfWidth : m_halfSize.width, m_halfSize.height);
    // Scaled by r, the lower-left corner of the node's box lands on (x, y) of the frame.
    const auto place = [&](Scena::Node* node, float x, float y) {
        if (node == nullptr) {
            return;
        }
        // The scale is set before the box is read, as the bounding box includes it. With an origin
        // of 1280, a control 400 wide after scaling and placed at x = 100 gets 100 + 200 - 1280 =
        // -980.
        node->setScale(r);
        const Scena::Size box = node->getBoundingBox().size;
        node->setPosition(Scena::Vec2(x + box.width / 2 - origin.x, y + box.height / 2 - origin.y));
    };
    place(m_coopButton, 62.667f * r, 730.107f);
    place(m_joinInstanceButton, 758.667f * r, 618.667f);
    // The lower buttons rise as the scale falls: at r = 1 this is -49.172, slightly under the
    // frame's edge, and at r = 0.9 it is 70 - 49.172 = 20.828.
    place(m_raceButton, 105.794f * r, 700.0f * (1.0f - r) - 49.172f);
    place(m_customGameButton, 847.127f * r, 700.0f * (1.0f - r) - 34.505f);
    place(m_networkInfoTitle, 1823.18f * r, 500.71f * r);
    place(m_networkInfoCard, 1594.66f * r, 0.0f);
    place(m_instanceBackground, 1641.31f * r, 977.233f);
    place(m_nicknameBackground, 1641.31f * r, 734.567f);
    place(m_networkSettings, 1450.0f * r, 110.0f);
    const std::pair<Scena::TextField*, Scena::DrawNode*> fields[] = {
        {m_instanceField, m_instanceBackground}, {m_nicknameField, m_nicknameBackground}};
    for (const auto& [field, background] : fields) {
        if (field != nullptr && background != nullptr) {
            field->setScale(r);
            // Uses the centre that the background was just given, so the field needs no
            // coordinates of its own.
            field->setPosition(background->getPosition());
        }
    }
    if (m_messageLine != nullptr && m_networkSettings != nullptr) {
        m_messageLine->setScale(r);
        const Scena::Vec2 settings = m_networkSettings->getPosition();
        // Hangs under the settings block: half of each height plus a gap that shrinks with the
        // scale. For heights of 600 and 40 at r = 1 the line's centre is 300 + 20 + 50 = 370 below
        // the block's centre.
        m_messageLine->setPosition(Scena::Vec2(
            settings.x, settings.y - m_networkSettings->getBoundingBox().size.height / 2 -
                            m_messageLine->getBoundingBox().size.height / 2 - kMessageGap * r));
    }
    if (m_backButton != nullptr) {
        // The back button keeps its own scale and is pinned to the visible area's corner, not to
        // the design frame. With a half width of 1280 and a box 100 wide its centre is at 1280 -
        // 50 - 50 = 1180.
        const Scena::Size box = m_backButton->getBoundingBox().size;
        m_backButton->setPosition(Scena::Vec2(m_halfSize.width - kCornerInset - box.width / 2,
                                              m_halfSize.height - kCornerInset - box.height / 2));
    }
}

void ZUIMultiplayerPanel::onExit() {
    Node::onExit();
    // The second field holds the password of a game: it is not stored, so the last name
    // setting keeps what it had.
    GlobalSettings.WriteSettings();
    // The destructor makes the same call again, so removing a page that is no longer registered
    // has to be harmless.
    RLM::RemoveLayoutable(this);
}
