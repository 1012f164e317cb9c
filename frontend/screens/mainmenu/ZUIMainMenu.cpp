/*
 * Sets three skewed buttons in a descending row around the arcade button at x 0, and moves the
 * others aside while one is hovered. m_buttons and m_homePositions are parallel arrays filled by
 * init, and both hover handlers look up a button's home by its index. Each move aims at a point
 * reckoned from that home and not from the present position, so interrupted moves don't add up to
 * a drift.
 */
#include "frontend/screens/mainmenu/ZUIMainMenu.h"

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"
#include "ui/widgets/FrameSprite.h"

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr float kLabelSize = 144.0f;
constexpr float kStoryHomeY = 227.0f;
constexpr float kArcadeHomeY = 123.0f;

ZUISkewedRectButton* CreateButton(ZUISkewedRectButtonTypes type) {
    return ZUISkewedRectButton::create(g_skewedButtons.at(type));
}

Scena::Vec2 CentreOf(const Scena::Node& node) {
    return {node.getContentSize().width / 2.0f, node.getContentSize().height / 2.0f};
}

} // namespace

ZUIMainMenu* ZUIMainMenu::create() {
    return Scena::createObject<ZUIMainMenu>();
}

bool ZUIMainMenu::init() {
    if (!Node::init()) {
        return false;
    }
    m_storyButton = CreateButton(ZUISkewedRectButtonTypes::MainMenuStory);
    m_arcadeButton = CreateButton(ZUISkewedRectButtonTypes::MainMenuArcade);
    m_multiplayerButton = CreateButton(ZUISkewedRectButtonTypes::MainMenuMultiplayer);
    if (m_storyButton == nullptr || m_arcadeButton == nullptr || m_multiplayerButton == nullptr) {
        return false;
    }
    // This order must match m_homePositions below; an entry out of step would send a button to
    // another one's place.
    m_buttons = {m_storyButton, m_arcadeButton, m_multiplayerButton};

    const float story = m_storyButton->getContentSize().width;
    const float arcade = m_arcadeButton->getContentSize().width;
    const float multiplayer = m_multiplayerButton->getContentSize().width;
    // A side button's distance from the middle is half the arcade width, half its own width and
    // the gap. With a story width of 600 and an arcade width of 500, the story button's x is -(250
    // + 300 + kButtonGap).
    m_homePositions = {{-(arcade / 2.0f + story / 2.0f + kButtonGap), kStoryHomeY},
                       {0.0f, kArcadeHomeY},
                       {arcade / 2.0f + multiplayer / 2.0f + kButtonGap, 0.0f}};

    addChild(m_arcadeButton);
    addChild(m_storyButton);
    addChild(m_multiplayerButton);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setPosition(m_homePositions[i]);
        m_buttons[i]->SetExpand(true);
    }

    if (!AddFace(m_storyButton, "STORY", "silhouette_vivav.png") ||
        !AddFace(m_arcadeButton, "ARCADE", "silhouette_viz.png") ||
        !AddFace(m_multiplayerButton, "MULTI-\nPLAYER", "silhouette_part.png")) {
        return false;
    }

    // Hover handling is connected only once all the faces exist. The button is captured by value,
    // so each callback keeps its own pointer after the loop moves on.
    for (ZUISkewedRectButton* button : m_buttons) {
        button->SetOnHoverCallback([this, button] { ExpandButton(button); });
        button->SetOnHoverEndCallback([this, button] { ReturnOthersHome(button); });
    }
    return true;
}

// Both parts are created before either is handed over, so a failure leaves the button without a
// half-built face. Both are placed at the centre of the button's size.
bool ZUIMainMenu::AddFace(ZUISkewedRectButton* button, const char* text, const char* silhouette) {
    Scena::Sprite* picture = CreateFrameSprite(silhouette);
    Scena::Label* label = Scena::Label::createWithTTF(text, kFont, kLabelSize, Scena::Size(),
                                                      Scena::TextHAlignment::Center);
    if (picture == nullptr || label == nullptr) {
        return false;
    }
    label->setTextColor(Scena::Color4B{255, 255, 255, 255});
    button->AddSurfaceElement(picture);
    button->AddSurfaceElement(label);
    picture->setPosition(CentreOf(*button));
    label->setPosition(CentreOf(*button));
    return true;
}

// Like the two setters below, it needs a completed init, which creates the button it passes the
// callback to.
void ZUIMainMenu::SetStoryCallback(std::function<void()> callback) {
    m_storyButton->SetCallback(std::move(callback));
}

void ZUIMainMenu::SetArcadeCallback(std::function<void()> callback) {
    m_arcadeButton->SetCallback(std::move(callback));
}

void ZUIMainMenu::SetMultiplayerCallback(std::function<void()> callback) {
    m_multiplayerButton->SetCallback(std::move(callback));
}

void ZUIMainMenu::ExpandButton(Scena::Node* hovered) {
    // A tenth of the hovered width, which is what each side gains when a button grows by a fifth:
    // a width of 500 gives 50.
    const float offset = hovered->getContentSize().width * 0.2f * 0.5f;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        ZUISkewedRectButton* other = m_buttons[i];
        if (other == hovered) {
            continue;
        }
        // Ends a move begun by an earlier hover, which would otherwise compete with the new one
        // for the position.
        other->stopAllActions();
        const Scena::Vec2& home = m_homePositions[i];
        // The present positions decide only the side; the distance is taken from home. Hovering a
        // 500 wide arcade button sends the story button 50 left of its home and the multiplayer
        // button 50 right; hovering the story button sends both others right.
        const float x =
            other->getPosition().x < hovered->getPosition().x ? home.x - offset : home.x + offset;
        other->runAction(Scena::MoveTo::create(kMakeRoomSeconds, Scena::Vec2(x, home.y)));
    }
}

// Undoes ExpandButton for the same buttons, skipping the one the pointer has left, which that call
// did not move either.
void ZUIMainMenu::ReturnOthersHome(const Scena::Node* hovered) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i] == hovered) {
            continue;
        }
        // A move aside may still be running when the pointer leaves quickly; it is stopped so that
        // only the way home remains.
        m_buttons[i]->stopAllActions();
        m_buttons[i]->runAction(Scena::MoveTo::create(kMakeRoomSeconds, m_homePositions[i]));
    }
}
