/*
 * Builds the fixed look of the waiting room: a card with a shadow, four labels, a horizontal
 * member list and the room's buttons. init() runs the setup steps in turn, with the background
 * first. The nodes become children of the panel, while the members keep plain pointers through
 * which a derived class fills in live data. Labels and buttons that cannot be created stay null,
 * so those pointers need a test before use.
 */
#include "frontend/screens/online/ZUIGameRoomPanel.h"

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "frontend/screens/online/HoverLabel.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"
#include "ui/widgets/ScrollViewEx.h"

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr Scena::Color4B kTextColour{51, 51, 51, 255};
constexpr float kRowWidth = 1780.0f;

// Maps channels of 0 to 255 onto 0 to 1, fully opaque: (168, 120, 53) becomes about (0.659, 0.471,
// 0.208). The divisor has to be a float, as integer division would turn every channel below 255
// into 0.
Scena::Color4F Fill(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The node's content's lower-left corner at (x, y).
void PlaceCorner(Scena::Node& node, float x, float y) {
    // The half size is added because the node is positioned by its centre: a 200 by 100 node with
    // its corner at (10, 20) is set to (110, 70). The size must be final by the time of the call.
    const Scena::Size size = node.getContentSize();
    node.setPosition(Scena::Vec2(x + size.width / 2, y + size.height / 2));
}

} // namespace

bool ZUIGameRoomPanel::init() {
    if (!Node::init()) {
        return false;
    }
    SetupBgElements();
    SetupPlayerScrollView();
    SetupButtons();
    m_backButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
    if (m_backButton != nullptr) {
        const Scena::Size size = m_backButton->getContentSize();
        // Keeps the button's upper-right corner at (2510, 1390) whatever its size: a 100 by 80
        // button gets its centre at (2460, 1350).
        m_backButton->setPosition(Scena::Vec2(2510.0f - size.width / 2, 1390.0f - size.height / 2));
        addChild(m_backButton);
    }
    return true;
}

void ZUIGameRoomPanel::SetupBgElements() {
    if (Scena::DrawNode* card = Scena::DrawNode::create(2.0f)) {
        const Scena::Color4F brown = Fill(168, 120, 53);
        const Scena::Color4F white = Fill(255, 255, 255);
        // The brown shape is the white one moved 10 right and 10 down. It must be drawn first so
        // that only its edge shows, as a shadow.
        card->drawPolygon(
            {{10.0f, -1.599f}, {26.257f, 558.581f}, {813.239f, 556.924f}, {838.426f, -10.0f}},
            brown, 5.0f, brown);
        card->drawPolygon(
            {{0.0f, 8.401f}, {16.257f, 568.581f}, {803.239f, 566.924f}, {828.426f, 0.0f}}, white,
            5.0f, white);
        card->setPosition(Scena::Vec2(170.176f, 592.41f));
        addChild(card);
    }
    // Each row carries the address of the member it fills, so one loop can create, colour, place
    // and store all the labels. The texts are placeholders until a derived class sets real ones.
    struct LabelRow {
        Scena::Label** member;
        const char* text;
        const char* font;
        float size;
        Scena::Color4B colour;
        Scena::Vec2 corner;
    };
    const LabelRow rows[] = {
        {&m_titleLabel, "Room #1337", kFont, 140.0f, {255, 250, 72, 255}, {133.162f, 1232.89f}},
        {&m_mapNameLabel, "Map Name", kFont, 70.0f, {147, 58, 120, 255}, {1136.5f, 1087.55f}},
        {&m_descriptionLabel,
         "Description goes here",
         "fonts/boogaloo.ttf",
         50.0f,
         kTextColour,
         {1149.2f, 888.146f}},
        {&m_playerCountLabel,
         "4 Lab rats",
         kFont,
         70.0f,
         {147, 58, 120, 255},
         {207.852f, 474.432f}},
    };
    for (const LabelRow& row : rows) {
        *row.member = Scena::Label::createWithTTF(row.text, row.font, row.size);
        if (*row.member != nullptr) {
            (*row.member)->setTextColor(row.colour);
            // The corner is worked out from the label's size, so this has to follow the creation
            // with its text and font.
            PlaceCorner(**row.member, row.corner.x, row.corner.y);
            addChild(*row.member);
        }
    }
}

void ZUIGameRoomPanel::SetupPlayerScrollView() {
    m_playerList = Scena::Node::create();
    m_playerScrollView = ScrollViewEx::create();
    // The list lives inside the scroll view, so with either of them missing neither is added to
    // the panel.
    if (m_playerList == nullptr || m_playerScrollView == nullptr) {
        return;
    }
    m_playerList->setContentSize(Scena::Size(kRowWidth, kRowHeight));
    m_playerScrollView->setDirection(Scena::ScrollView::Direction::Horizontal);
    m_playerScrollView->setScrollBarEnabled(true);
    // The inner width is 1830 against a visible 1780. The extra 50 matches the list's own offset
    // inside the view, so its right end can still be scrolled into sight.
    m_playerScrollView->setInnerContainerSize(Scena::Size(kRowWidth + 50.0f, kRowHeight));
    m_playerScrollView->setContentSize(Scena::Size(kRowWidth, kRowHeight));
    m_playerScrollView->setPosition(Scena::Vec2(50.0f, 0.0f));
    m_playerScrollView->setSwallowTouches(false);
    m_playerList->setPosition(Scena::Vec2(50.0f, 100.0f));
    m_playerScrollView->addChild(m_playerList);
    addChild(m_playerScrollView);
}

void ZUIGameRoomPanel::SetupButtons() {
    const auto make = [this](const char* text, float x, float y) -> ZUISkewedRectButton* {
        ZUISkewedRectButton* button =
            ZUISkewedRectButton::create(g_skewedButtons.at(ZUISkewedRectButtonTypes::GameRoom));
        if (button == nullptr) {
            return nullptr;
        }
        // Placed before the text is attached, so the corner is worked out from the bare button.
        PlaceCorner(*button, x, y);
        AddHoverLabel(*button, text, kFont, 100.0f);
        addChild(button);
        return button;
    };
    m_readyButton = make("Ready!", 1878.73f, 354.807f);
    m_startButton = make("Start", 1878.73f, 83.841f);
}

// Takes effect only after init(), which creates the back button; a callback given earlier is
// dropped.
void ZUIGameRoomPanel::SetBackCallback(const std::function<void()>& callback) {
    if (m_backButton != nullptr) {
        m_backButton->SetCallback(callback);
    }
}
