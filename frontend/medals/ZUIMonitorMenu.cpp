/*
 * Builds a menu shaped like a monitor: a coloured screen inside a frame picture, a small panel for
 * the title, and buttons down the right and left sides. The init method makes the frame, the
 * screen and the three right-hand buttons, then registers the menu for layout and input; the left
 * buttons exist only once their icon setters have run. Icon, callback and removal calls share one
 * pointer per button, where null means no button, so an icon must be set before its callback. Key
 * releases run the menu's own callbacks or those held by the buttons. A custom node can fill the
 * screen and later be swapped for another.
 */
#include "frontend/medals/ZUIMonitorMenu.h"

#include "engine/base/EngineLog.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "frontend/medals/MenuGeometry.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/layout/RLM.h"
#include "ui/widgets/FrameSprite.h"

namespace {

const char* const kMonitorFrame = "medal_screen_monitor.png";
const char* const kSmallPanelFrame = "medal_screen_small_panel.png";
const char* const kOutlineFrame = "core_button_outline.png";
const char* const kTitleFont = "fonts/riffic.ttf";

constexpr float kScreenWidth = 1494.4f;
constexpr float kScreenHeight = 825.543f;
// Drawn in the same colour as the fill, so it thickens the screen's edge without showing as a
// line.
constexpr float kScreenBorder = 5.0f;
constexpr Scena::Color4B kScreenColor{240, 197, 153, 255};
constexpr Scena::Color4B kCustomScreenColor{92, 209, 168, 255};

// The two corners are in the menu's space, while kScreenInMonitor is in the monitor's, because the
// screen is the monitor's child.
const Scena::Vec2 kMonitorCorner{120.112f, 168.135f};
const Scena::Vec2 kSmallPanelCorner{217.778f, 133.978f};
const Scena::Vec2 kScreenInMonitor{103.656f, 82.833f};

// Where each button's lower-left corner goes, in the menu's space, and how it is turned.
const Scena::Vec2 kTopOffset{1682.7f, 857.759f};
const Scena::Vec2 kMiddleOffset{1652.89f, 619.423f};
const Scena::Vec2 kBottomOffset{1630.96f, 369.316f};
const Scena::Vec2 kLeftTopOffset{100.0f, 719.423f};
const Scena::Vec2 kLeftBottomOffset{122.0f, 469.423f};
constexpr float kTopRotation = 7.0f;
constexpr float kMiddleRotation = 11.0f;
constexpr float kBottomRotation = 7.0f;
constexpr float kLeftTopRotation = -3.5f;
constexpr float kLeftBottomRotation = -2.75f;

const Scena::Vec2 kOutlineOffset{5.0f, -5.0f};
constexpr Scena::Color3B kOutlineTint{48, 48, 48};

constexpr float kTitleSize = 45.0f;
constexpr float kTitleKerning = 2.5f;
constexpr Scena::Color4B kTitleColor{120, 69, 23, 255};
constexpr float kTitleRotation = 3.5f;
const Scena::Vec2 kTitleOffset{-12.5f, 5.0f};

const Scena::Vec2 kLayoutOffset{-30.0f, -70.0f};

} // namespace

// Filled during static initialisation, so initialisers of statics in other source files must not
// read it.
const std::vector<std::string> ZUIMonitorMenu::RandomMessages = {
    "3 rights make 1 left", "Don't give up!", "No monkey business", "Yo, what up?",
    "Booyakasha!",          "1337 h4x0r",     "Keep going!",        "Ora ora ora!"};

ZUIMonitorMenu* ZUIMonitorMenu::create() {
    return Scena::createObject<ZUIMonitorMenu>();
}

ZUIMonitorMenu::~ZUIMonitorMenu() {
    // A menu made but never shown never exits, and the registry must not keep it.
    RLM::RemoveLayoutable(this);
}

bool ZUIMonitorMenu::init() {
    if (!Node::init()) {
        return false;
    }
    m_monitor = CreateFrameSprite(kMonitorFrame);
    m_smallPanel = CreateFrameSprite(kSmallPanelFrame);
    m_screen = Scena::DrawNode::create();
    m_title = Scena::Label::createWithTTF("Your Previous Best(s)", kTitleFont, kTitleSize);
    if (m_monitor == nullptr || m_smallPanel == nullptr || m_screen == nullptr ||
        m_title == nullptr) {
        return false;
    }

    // The corners run around the edge from the lower left. GetScreenCentre relies on this order:
    // it takes the height from entry 1 and the width from entry 2.
    m_screenCorners = {
        {0.0f, 0.0f}, {0.0f, kScreenHeight}, {kScreenWidth, kScreenHeight}, {kScreenWidth, 0.0f}};
    DrawScreen(kScreenColor);
    m_screen->setContentSize({kScreenWidth, kScreenHeight});
    m_monitor->addChild(m_screen, -1);
    addChild(m_monitor);
    addChild(m_smallPanel);
    m_monitor->setPosition(HalfSize(*m_monitor) + kMonitorCorner);
    m_smallPanel->setPosition(HalfSize(*m_smallPanel) + kSmallPanelCorner);
    // The draw node's origin is its lower-left corner: anchored there, its position is that
    // corner's place inside the monitor.
    m_screen->setAnchorPoint({0.0f, 0.0f});
    m_screen->setPosition(kScreenInMonitor);

    // The icon setters return nothing, so a button that could not be made shows only as a null
    // pointer, which the check below turns into a failed init.
    SetTopButtonIcon("icon_retry.png");
    SetMiddleButtonIcon("icon_next.png");
    SetBottomButtonIcon("icon_levels.png");
    if (m_topButton == nullptr || m_middleButton == nullptr || m_bottomButton == nullptr) {
        return false;
    }

    m_title->setAdditionalKerning(kTitleKerning);
    m_title->setTextColor(kTitleColor);
    m_title->setRotation(kTitleRotation);
    m_smallPanel->addChild(m_title);
    m_title->setPosition(HalfSize(*m_smallPanel) + kTitleOffset);
    // The title stays hidden, with its default text, until InitWithCustomNode shows it.
    m_title->setVisible(false);

    // The size is the monitor's alone, so the buttons may lie outside it; with the centre anchor,
    // setPosition places the middle of this area.
    setContentSize(m_monitor->getContentSize());
    setAnchorPoint({0.5f, 0.5f});

    AddTouchEngulfer();
    AddKeyboardListener();
    RLM::AddLayoutable(this);
    return m_keyboardListener != nullptr && m_touchEngulfer != nullptr;
}

// A menu that was shown is taken off the registry here and again in the destructor, so the removal
// has to accept a menu that is no longer listed.
void ZUIMonitorMenu::onExit() {
    Node::onExit();
    RLM::RemoveLayoutable(this);
}

// Adds the visible origin because the visible area need not start at zero. With origin (0, 0),
// size 1920 x 1080 and offset (-30, -70) the result is (930, 470).
Scena::Vec2 ZUIMonitorMenu::VisibleCentre(const Scena::Vec2& offset) {
    const Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size visible = director.getVisibleSize();
    return director.getVisibleOrigin() + Scena::Vec2(visible.width / 2.0f, visible.height / 2.0f) +
           offset;
}

void ZUIMonitorMenu::Layout() {
    setPosition(VisibleCentre(kLayoutOffset));
}

// The result is in the screen's own space, (747.2, 412.77), so it suits children of m_screen and
// not children of the menu.
Scena::Vec2 ZUIMonitorMenu::GetScreenCentre() const {
    return {m_screenCorners[2].x / 2.0f, m_screenCorners[1].y / 2.0f};
}

void ZUIMonitorMenu::DrawScreen(const Scena::Color4B& color) {
    const Scena::Color4F fill = ToColor4F(color);
    // Shapes pile up in a draw node, so the old polygon is cleared before the new colour is drawn.
    m_screen->clear();
    m_screen->drawPolygon(m_screenCorners, fill, kScreenBorder, fill);
}

// Makes a button and stores it through the reference, replacing any button already there. A
// callback set on the old button is not carried over, so it has to be set again after an icon
// change.
void ZUIMonitorMenu::PlaceButton(ZUICoreButton*& slot, const std::string& icon,
                                 const Scena::Vec2& offset, float rotation) {
    if (slot != nullptr) {
        slot->removeFromParentAndCleanup(true);
        // Cleared before the new button is made, so a failed creation leaves null and not a
        // pointer to the removed button.
        slot = nullptr;
    }
    ZUICoreButton* button =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Monitor), icon);
    if (button == nullptr) {
        return;
    }
    addChild(button);
    // Half the button's size turns the lower-left corner in the offset into a centre position; the
    // corner is where it lies before the rotation.
    button->setPosition(HalfSize(*button) + offset);
    button->setRotation(rotation);
    CreateCoreButtonBackground(button);
    slot = button;
}

void ZUIMonitorMenu::SetTopButtonIcon(const std::string& icon) {
    PlaceButton(m_topButton, icon, kTopOffset, kTopRotation);
}

void ZUIMonitorMenu::SetMiddleButtonIcon(const std::string& icon) {
    PlaceButton(m_middleButton, icon, kMiddleOffset, kMiddleRotation);
}

void ZUIMonitorMenu::SetBottomButtonIcon(const std::string& icon) {
    PlaceButton(m_bottomButton, icon, kBottomOffset, kBottomRotation);
}

// The offset shifts the default place: (0, -50) puts the corner at (100, 669.423).
void ZUIMonitorMenu::SetLeftTopButtonIcon(const std::string& icon, const Scena::Vec2& offset) {
    PlaceButton(m_leftTopButton, icon, kLeftTopOffset + offset, kLeftTopRotation);
}

void ZUIMonitorMenu::SetLeftBottomButtonIcon(const std::string& icon) {
    PlaceButton(m_leftBottomButton, icon, kLeftBottomOffset, kLeftBottomRotation);
}

// Without a button the callback is dropped with a warning, not kept for a button made later. The
// place name is used only in the log.
void ZUIMonitorMenu::SetButtonCallback(ZUICoreButton* button, const char* place,
                                       std::function<void()> callback) {
    if (button == nullptr) {
        Scena::logMessage(Scena::LogLevel::Warning,
                          std::string("monitor menu: no ") + place + " button for a callback");
        return;
    }
    button->SetCallback(std::move(callback));
}

void ZUIMonitorMenu::SetTopButtonCallback(std::function<void()> callback) {
    SetButtonCallback(m_topButton, "top", std::move(callback));
}

void ZUIMonitorMenu::SetMiddleButtonCallback(std::function<void()> callback) {
    SetButtonCallback(m_middleButton, "middle", std::move(callback));
}

void ZUIMonitorMenu::SetBottomButtonCallback(std::function<void()> callback) {
    SetButtonCallback(m_bottomButton, "bottom", std::move(callback));
}

void ZUIMonitorMenu::SetLeftTopButtonCallback(std::function<void()> callback) {
    SetButtonCallback(m_leftTopButton, "left-top", std::move(callback));
}

void ZUIMonitorMenu::SetLeftBottomButtonCallback(std::function<void()> callback) {
    SetButtonCallback(m_leftBottomButton, "left-bottom", std::move(callback));
}

// Held by the menu and not by a button, so it survives icon changes and removals; an empty
// function switches it off.
void ZUIMonitorMenu::SetESCCallback(std::function<void()> callback) {
    m_escCallback = std::move(callback);
}

void ZUIMonitorMenu::SetReturnSpaceCallback(std::function<void()> callback) {
    m_returnSpaceCallback = std::move(callback);
}

// Nulling the caller's pointer also steers the keys: once the middle button is gone, Enter and
// Space fall to the bottom one.
void ZUIMonitorMenu::RemoveButton(ZUICoreButton*& slot, const char* place) {
    if (slot == nullptr) {
        Scena::logMessage(Scena::LogLevel::Warning,
                          std::string("monitor menu: no ") + place + " button to remove");
        return;
    }
    slot->removeFromParentAndCleanup(true);
    slot = nullptr;
}

void ZUIMonitorMenu::RemoveTopButton() {
    RemoveButton(m_topButton, "top");
}

void ZUIMonitorMenu::RemoveMiddleButton() {
    RemoveButton(m_middleButton, "middle");
}

void ZUIMonitorMenu::SetMonitorBackgroundColor(const Scena::Color4B& color) {
    DrawScreen(color);
}

// Accepts a null node, in which case the screen is still recoloured and the title shown. It does
// not take out an earlier custom node; SetCustomNode does the swapping.
void ZUIMonitorMenu::InitWithCustomNode(Scena::Node* node, const std::string& title) {
    m_contentLayer = nullptr;
    DrawScreen(kCustomScreenColor);
    if (node != nullptr) {
        m_screen->addChild(node);
        node->setPosition(GetScreenCentre());
    }
    m_customNode = node;
    m_title->setVisible(true);
    m_title->setString(title);
}

void ZUIMonitorMenu::SetCustomNode(Scena::Node* node) {
    // The parent check covers a node that was already detached elsewhere. The pointer must still
    // be valid, and the new node must differ from the one shown, since removal may release it.
    if (m_customNode != nullptr && m_customNode->getParent() != nullptr) {
        m_customNode->removeFromParentAndCleanup(true);
    }
    if (node != nullptr) {
        m_screen->addChild(node);
        node->setPosition(GetScreenCentre());
    }
    m_customNode = node;
}

// The outline is the button's child, so it moves, turns and disappears with it. If the picture is
// missing the button simply goes without one.
void ZUIMonitorMenu::CreateCoreButtonBackground(ZUICoreButton* button) {
    Scena::Sprite* outline = CreateFrameSprite(kOutlineFrame);
    if (button == nullptr || outline == nullptr) {
        return;
    }
    outline->setColor(kOutlineTint);
    button->addChild(outline, -1);
    outline->setPosition(HalfSize(*button) + kOutlineOffset);
}

void ZUIMonitorMenu::AddTouchEngulfer() {
    auto* listener = Scena::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return;
    }
    listener->setSwallowTouches(true);
    // Every touch the buttons above leave is the menu's, wherever it lands, so the level
    // beneath hears none.
    listener->onTouchBegan = [](Scena::Touch*) { return true; };
    listener->onTouchEnded = [](Scena::Touch*) {};
    // Scene graph priority ties the listener to this menu's place in the node tree, which is what
    // lets the buttons above it hear a touch first.
    getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    m_touchEngulfer = listener;
}

void ZUIMonitorMenu::AddKeyboardListener() {
    auto* listener = Scena::EventListenerKeyboard::create();
    if (listener == nullptr) {
        return;
    }
    // The lambda holds a bare pointer to the menu, so the listener must not outlive it.
    listener->onKeyReleased = [this](Scena::KeyCode key) { OnKeyReleased(key); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    m_keyboardListener = listener;
}

// Escape and Back run the menu's escape action and then the left-top button's, both if both are
// set, even during the entrance. Enter and Space run a single action and only when the menu is at
// rest.
void ZUIMonitorMenu::OnKeyReleased(Scena::KeyCode key) {
    // The actions are copied before any runs: an action may close the menu.
    if (key == Scena::KeyCode::Escape || key == Scena::KeyCode::Back) {
        const std::function<void()> escape = m_escCallback;
        std::function<void()> back;
        if (m_leftTopButton != nullptr) {
            // Fetched before the escape action runs, because that action may destroy the button
            // along with the menu; from there on only local copies are used.
            back = m_leftTopButton->GetCallback();
        }
        if (escape) {
            escape();
        }
        if (back) {
            back();
        }
        return;
    }
    if (key != Scena::KeyCode::Enter && key != Scena::KeyCode::Space) {
        return;
    }
    // While the menu slides in or plays its entrance, the keys wait.
    if (getNumberOfRunningActions() > 0) {
        return;
    }
    std::function<void()> action;
    // The first source that exists wins, even if its callback is empty: a middle button with no
    // callback means nothing happens, and the bottom button is not tried.
    if (m_returnSpaceCallback) {
        action = m_returnSpaceCallback;
    } else if (m_middleButton != nullptr) {
        action = m_middleButton->GetCallback();
    } else if (m_bottomButton != nullptr) {
        action = m_bottomButton->GetCallback();
    }
    if (action) {
        action();
    }
}
