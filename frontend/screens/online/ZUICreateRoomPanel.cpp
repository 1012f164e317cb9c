/*
 * Builds the page for creating a custom game: a scrolling map list, a description of the chosen
 * map, a player count, a password field and a create button. init makes the pieces, shows the map
 * remembered in GlobalSettings and then lays everything out. A press in the list goes through
 * ChooseMap to SetMap, which refreshes the texts, picture and player count; the new index reaches
 * the settings file only in onExit. Pieces that could not be made stay null, so the methods test
 * the pointers before using them.
 */
#include "frontend/screens/online/ZUICreateRoomPanel.h"

#include "app/ZUISettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/TextConversions.h"
#include "frontend/screens/online/HoverLabel.h"
#include "frontend/screens/online/LobbyTextField.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"
#include "ui/layout/RLM.h"
#include "ui/widgets/ScrollViewEx.h"

#include <algorithm>

namespace {

const char* const kFont = "fonts/riffic.ttf";
const char* const kDescriptionFont = "fonts/boogaloo.ttf";
constexpr Scena::Color4B kTextColour{51, 51, 51, 255};
constexpr Scena::Color4B kTitleColour{255, 250, 72, 255};
constexpr Scena::Color4B kMapColour{147, 58, 120, 255};
constexpr float kListWidth = 550.0f;
constexpr float kListHeight = 1440.0f;
constexpr float kListGap = 50.0f;
constexpr float kCornerInset = 50.0f;

// Turns 0-255 channels into the 0-1 floats that drawing takes: 168 becomes about 0.66.
Scena::Color4F Fill(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

Scena::Label* MakeLabel(const std::string& text, const char* font, float size,
                        const Scena::Color4B& colour) {
    Scena::Label* label = Scena::Label::createWithTTF(text, font, size);
    if (label != nullptr) {
        label->setTextColor(colour);
    }
    return label;
}

// A map picture, by its path under the thumbnail folder: a file there, or the frame of the
// same name that the user-interface sheet carries. Null, logged, when neither exists.
Scena::Sprite* ThumbnailSprite(const std::string& path) {
    // The full path is tried as a frame name first, then as a file, and last as a bare frame name.
    if (Scena::SpriteFrameCache::getInstance().hasSpriteFrame(path)) {
        return Scena::Sprite::createWithSpriteFrameName(path);
    }
    if (Scena::FileUtils::getInstance().isFileExist(path)) {
        return Scena::Sprite::create(path);
    }
    // Cuts after the last slash: "2D/thumbnails/vintage_0_large.png" has it at index 13, leaving
    // "vintage_0_large.png". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    const std::string bare = path.substr(path.find_last_of('/') + 1);
    if (Scena::SpriteFrameCache::getInstance().hasSpriteFrame(bare)) {
        return Scena::Sprite::createWithSpriteFrameName(bare);
    }
    Zavediduver::Logger().Log(Zavediduver::Logger::WARN, "No map picture " + path);
    return nullptr;
}

} // namespace

// onExit also unregisters, but a panel that was initialised and never shown gets no onExit. For a
// panel that was shown, this is a repeated removal.
ZUICreateRoomPanel::~ZUICreateRoomPanel() {
    RLM::RemoveLayoutable(this);
}

bool ZUICreateRoomPanel::init() {
    if (!Node::init()) {
        return false;
    }
    SetupMapScrollView();
    SetupMapDescription();
    SetupMaxPlayer();
    SetupCreateRoomButton();
    SetupPasswordField();
    SetupLobbyMessage();
    m_backButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
    if (m_backButton != nullptr) {
        addChild(m_backButton);
    }
    // The saved index may not fit the table: with seven maps, 7 or more falls back to the first.
    // The setting itself is corrected, so the lookup below stays in range.
    if (GlobalSettings.lastCustomGameMapIndex >= g_customMapMetadatum.size()) {
        GlobalSettings.lastCustomGameMapIndex = 0;
    }
    // Comes after the setup calls, which create the labels it fills, and before Layout, which
    // measures those labels by their text.
    SetMap(g_customMapMetadatum[GlobalSettings.lastCustomGameMapIndex]);
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void ZUICreateRoomPanel::SetupMapScrollView() {
    Scena::Node* column = Scena::Node::create();
    m_mapList = ScrollViewEx::create();
    if (column == nullptr || m_mapList == nullptr) {
        return;
    }
    // y grows upwards, so the first map is the lowest in the column.
    float y = 0.0f;
    for (std::size_t index = 0; index < g_customMapMetadatum.size(); ++index) {
        const CustomGameMapMetaData& map = g_customMapMetadatum[index];
        ZUISkewedRectButton* button =
            ZUISkewedRectButton::create(g_skewedButtons.at(ZUISkewedRectButtonTypes::MapEntry));
        // A button that fails leaves no gap, as y is not advanced. The callback captures the table
        // index, so the remaining buttons still choose the right map even though m_mapButtons is
        // then shorter than the table.
        if (button == nullptr) {
            continue;
        }
        const Scena::Size size = button->getContentSize();
        button->setPosition(Scena::Vec2(size.width / 2, y + size.height / 2));
        column->addChild(button);
        button->SetTouchEventToFixedPriority(1);
        if (Scena::Sprite* picture = ThumbnailSprite(g_thumbnailFolder + map.smallPicture)) {
            // Fits the picture to 80% of the button's height: a button 200 high and a picture 400
            // high give a scale of 0.4.
            picture->setScale(0.8f * size.height / picture->getContentSize().height);
            picture->setPosition(Scena::Vec2(size.width / 2, size.height / 2));
            picture->setRotation(-3.0f);
            button->AddSurfaceElement(picture);
        }
        if (Scena::Label* title = MakeLabel(map.title, kFont, 32.0f, kTitleColour)) {
            title->enableShadow(Scena::Color4B{0, 0, 0, 255}, Scena::Size(2, -2));
            title->setPosition(Scena::Vec2(size.width / 2, size.height / 2));
            button->AddSurfaceElement(title);
        }
        button->SetCallback([this, index] { ChooseMap(index); });
        m_mapButtons.push_back(button);
        y += size.height + kListGap;
    }
    m_mapList->setScrollBarEnabled(true);
    // y already counts a gap after the last button, and the column itself starts one gap up, so
    // this leaves 50 units free at both ends. Seven buttons 200 high give y = 1750 and an inner
    // height of 1800, with the last button's top at 1750.
    m_mapList->setInnerContainerSize(Scena::Size(kListWidth, y + kListGap));
    m_mapList->setContentSize(Scena::Size(kListWidth, kListHeight));
    column->setPosition(Scena::Vec2(kListGap, kListGap));
    m_mapList->addChild(column);
    // A drag leaves no map button looking pressed.
    m_mapList->SetOnMovedCallback([this] {
        for (ZUISkewedRectButton* button : m_mapButtons) {
            button->SetButtonFaceNormal();
        }
    });
    // Lets a touch that may become a drag still reach the map buttons.
    m_mapList->setSwallowTouches(false);
    addChild(m_mapList);
}

void ZUICreateRoomPanel::SetupMapDescription() {
    m_descriptionBox = Scena::DrawNode::create(2.0f);
    if (m_descriptionBox != nullptr) {
        const Scena::Color4F brown = Fill(168, 120, 53);
        const Scena::Color4F white = Fill(255, 255, 255);
        // The brown shape is the white one moved 15 right and 15 down. It is drawn first, so only
        // its rim shows, as a drop shadow.
        m_descriptionBox->drawPolygon(
            {{15.0f, -3.583f}, {37.093f, 757.716f}, {1106.62f, 755.464f}, {1140.85f, -15.0f}},
            brown, 5.0f, brown);
        m_descriptionBox->drawPolygon(
            {{0.0f, 11.417f}, {22.093f, 772.716f}, {1091.62f, 770.464f}, {1125.85f, 0.0f}}, white,
            5.0f, white);
        addChild(m_descriptionBox);
    }
    // Starts without a picture; SetMap gives it a frame.
    m_largePicture = Scena::Sprite::create();
    if (m_largePicture != nullptr) {
        addChild(m_largePicture);
    }
    // Pairs each member with its new label so that one loop can store and add them. Map name, mode
    // and description are placeholders that SetMap overwrites during init, while the panel title
    // stays.
    const std::pair<Scena::Label**, Scena::Label*> labels[] = {
        {&m_panelTitle, MakeLabel("Custom Game", kFont, 140.0f, kTitleColour)},
        {&m_mapTitleLabel, MakeLabel("Map Name", kFont, 70.0f, kMapColour)},
        {&m_modeLabel, MakeLabel("Co-op", kFont, 70.0f, kMapColour)},
        {&m_descriptionLabel,
         MakeLabel("Description goes here.", kDescriptionFont, 50.0f, kTextColour)},
    };
    for (const auto& [member, label] : labels) {
        *member = label;
        if (label != nullptr) {
            addChild(label);
        }
    }
}

void ZUICreateRoomPanel::SetupMaxPlayer() {
    m_playerCountCaption = MakeLabel("Max Players", kFont, 100.0f, kMapColour);
    if (m_playerCountCaption != nullptr) {
        addChild(m_playerCountCaption);
    }
    m_playerCountLabel =
        MakeLabel(Zavediduver::ToString(m_playerCount), kFont, 120.0f, kTextColour);
    if (m_playerCountLabel != nullptr) {
        addChild(m_playerCountLabel);
    }
    // Both arrows share one picture, mirrored for the plus side, and differ in the member function
    // they call.
    const auto arrow = [this](bool mirrored, void (ZUICreateRoomPanel::*step)()) {
        Scena::Button* button =
            Scena::Button::create("Triangle_Button_Normal.png", "Triangle_Button_Pressed.png",
                                  "Triangle_Button_Pressed.png");
        if (button == nullptr) {
            // Returns the null variable rather than nullptr, because the lambda's two returns must
            // deduce the same type.
            return button;
        }
        button->setFlippedX(mirrored);
        button->addClickEventListener([this, step](Scena::Ref*) { (this->*step)(); });
        addChild(button);
        return button;
    };
    m_minusButton = arrow(false, &ZUICreateRoomPanel::LowerPlayerCount);
    m_plusButton = arrow(true, &ZUICreateRoomPanel::RaisePlayerCount);
}

void ZUICreateRoomPanel::SetupCreateRoomButton() {
    m_createButton =
        ZUISkewedRectButton::create(g_skewedButtons.at(ZUISkewedRectButtonTypes::CreateRoom));
    if (m_createButton == nullptr) {
        return;
    }
    // The result needs no check: a label that fails just leaves the button without text.
    AddHoverLabel(*m_createButton, "Create", kFont, 100.0f);
    addChild(m_createButton);
}

void ZUICreateRoomPanel::SetupPasswordField() {
    // Also fills m_passwordBackground, from which Layout places the field, the player count and
    // the message.
    m_passwordField = AddLobbyTextField(*this, m_passwordBackground, "password", kPasswordLength,
                                        FieldAlignment::Centre);
}

void ZUICreateRoomPanel::SetupLobbyMessage() {
    m_messageLabel = ZUILobbyMessageLabel::create("", kFont, 50.0f);
    if (m_messageLabel != nullptr) {
        m_messageLabel->setTextColor(kMapColour);
        addChild(m_messageLabel);
    }
}

// Shows a map without recording it as the chosen one, which is ChooseMap's part; init uses it for
// the map already in the settings.
void ZUICreateRoomPanel::SetMap(const CustomGameMapMetaData& map) {
    if (m_mapTitleLabel != nullptr) {
        m_mapTitleLabel->setString(map.title);
    }
    if (m_modeLabel != nullptr) {
        m_modeLabel->setString(map.mode);
    }
    if (m_descriptionLabel != nullptr) {
        m_descriptionLabel->setString(map.description);
    }
    m_largePicturePath = g_thumbnailFolder + map.largePicture;
    if (m_largePicture != nullptr) {
        // A throwaway sprite, made only for its frame and never added to the panel. When no
        // picture is found, the previous one stays on show.
        Scena::Sprite* picture = ThumbnailSprite(m_largePicturePath);
        if (picture != nullptr) {
            m_largePicture->setSpriteFrame(picture->getSpriteFrame());
        }
    }
    // Only ever lowers the count: 10 players become 8 on an eight-player map, and going back to a
    // map for 16 leaves it at 8.
    m_playerCount = std::min(static_cast<int>(map.maxPlayers), m_playerCount);
    ShowPlayerCount();
}

void ZUICreateRoomPanel::ChooseMap(std::size_t index) {
    if (index >= g_customMapMetadatum.size()) {
        return;
    }
    SetMap(g_customMapMetadatum[index]);
    // Changes the setting in memory only; onExit writes it out.
    GlobalSettings.lastCustomGameMapIndex = static_cast<uint32_t>(index);
}

void ZUICreateRoomPanel::LowerPlayerCount() {
    // Stops at 1, so a room never asks for zero players.
    m_playerCount = std::max(m_playerCount - 1, 1);
    ShowPlayerCount();
}

void ZUICreateRoomPanel::RaisePlayerCount() {
    m_playerCount = std::min(m_playerCount + 1, kMostPlayers);
    ShowPlayerCount();
}

void ZUICreateRoomPanel::ShowPlayerCount() {
    if (m_playerCountLabel != nullptr) {
        m_playerCountLabel->setString(Zavediduver::ToString(m_playerCount));
    }
}

void ZUICreateRoomPanel::SetBackCallback(const std::function<void()>& callback) {
    if (m_backButton != nullptr) {
        m_backButton->SetCallback(callback);
    }
}

void ZUICreateRoomPanel::Layout() {
    const Scena::Size visible = RLM::GetStandardScaledVisibleSize();
    const float r = RLM::GetStandardScaleRatio(1.0f);
    const float k = 1.0f - r;
    // Half the width beyond the design resolution, which centres the content on wider screens;
    // otherwise 0.
    const float x0 = RLM::IsScreenWiderThanDesignRatio()
                         ? (visible.width - RLM::GetStandardScaleDesignResolution().width) / 2
                         : 0.0f;
    // Lifts most of the content as the ratio shrinks. At r = 1 it is 0; at r = 0.8 it is 140, so
    // with x0 at 0 the create button's corner lies at (1488.05, 271.06).
    const float v = 700.0f * k;
    // The bounding box includes the node's scale, so setScale has to come before this is called.
    const auto half = [](const Scena::Node* node) {
        const Scena::Size box = node->getBoundingBox().size;
        return Scena::Vec2(box.width / 2, box.height / 2);
    };
    // Scaled, then its box's lower-left corner at (x, y).
    const auto cornerAt = [&](Scena::Node* node, float scale, float x, float y) {
        if (node != nullptr) {
            // Adding half the scaled box turns the wanted corner into the position of a
            // centre-anchored node.
            node->setScale(scale);
            node->setPosition(Scena::Vec2(x, y) + half(node));
        }
    };
    // Sits in the upper right corner, 50 units from both edges, and is not scaled with the rest.
    if (m_backButton != nullptr) {
        const Scena::Size box = m_backButton->getContentSize();
        m_backButton->setPosition(Scena::Vec2(visible.width - kCornerInset - box.width / 2,
                                              visible.height - kCornerInset - box.height / 2));
    }
    if (m_mapList != nullptr) {
        m_mapList->setScale(r);
        m_mapList->setPosition(Scena::Vec2(x0 + 50.0f * r, v));
    }
    cornerAt(m_createButton, r, x0 + 1860.06f * r, v + 131.057f);
    if (m_descriptionBox != nullptr) {
        m_descriptionBox->setScale(r);
        m_descriptionBox->setPosition(Scena::Vec2(x0 + 607.142f * r, v + 383.547f));
        if (m_largePicture != nullptr) {
            m_largePicture->setScale(r);
            // The offset is half the white shape's extent, 1125.85 / 2 and 772.716 / 2, which
            // centres the picture on it.
            m_largePicture->setPosition(m_descriptionBox->getPosition() +
                                        Scena::Vec2(562.925f, 386.358f) * r);
        }
    }
    cornerAt(m_panelTitle, r, x0 + 639.908f * r, 1199.77f);
    cornerAt(m_mapTitleLabel, r, x0 + 648.425f * r, v + 282.577f);
    cornerAt(m_modeLabel, r, x0 + 1440.5f * r, v + 282.577f);
    cornerAt(m_descriptionLabel, r, x0 + 661.124f * r, v + 91.167f);
    cornerAt(m_passwordBackground, 0.8f * r, x0 + 1800.95f * r, v + 840.235f);
    // Everything below is placed relative to this backdrop, so without it those pieces keep the
    // positions they have.
    if (m_passwordBackground == nullptr) {
        return;
    }
    if (m_passwordField != nullptr) {
        m_passwordField->setScale(0.8f * r);
        m_passwordField->setPosition(m_passwordBackground->getPosition());
    }
    if (m_playerCountCaption == nullptr || m_playerCountLabel == nullptr) {
        return;
    }
    m_playerCountCaption->setScale(r);
    // Half of each height plus the gap leaves 150 * r between the two edges, 120 at r = 0.8.
    m_playerCountCaption->setPosition(
        m_passwordBackground->getPosition() -
        Scena::Vec2(0, half(m_passwordBackground).y + half(m_playerCountCaption).y + 150.0f * r));
    m_playerCountLabel->setScale(r);
    // Only the caption's half height is counted, so the number's centre, not its upper edge, lies
    // 80 * r below the caption.
    m_playerCountLabel->setPosition(m_playerCountCaption->getPosition() -
                                    Scena::Vec2(0, half(m_playerCountCaption).y + 80.0f * r));
    const Scena::Vec2 count = m_playerCountLabel->getPosition();
    if (m_messageLabel != nullptr) {
        m_messageLabel->setScale(r);
        m_messageLabel->setPosition(count - Scena::Vec2(0, half(m_playerCountLabel).y +
                                                               half(m_messageLabel).y + 40.0f * r));
    }
    // The sides of -1 and 1 put minus on the left and plus on the right. A number 60 wide and an
    // arrow 100 wide, both after scaling, give 30 + 50 + 50 = 130 from centre to centre.
    for (const auto& [arrow, side] : {std::pair{m_minusButton, -1.0f}, {m_plusButton, 1.0f}}) {
        if (arrow != nullptr) {
            arrow->setScale(r);
            arrow->setPosition(
                count +
                Scena::Vec2(side * (half(m_playerCountLabel).x + half(arrow).x + 50.0f), 0));
        }
    }
}

void ZUICreateRoomPanel::onExit() {
    Node::onExit();
    // One write when the page is left covers all the map choices made on it.
    GlobalSettings.WriteSettings();
    RLM::RemoveLayoutable(this);
}
