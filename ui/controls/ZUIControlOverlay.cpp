/*
 * Shows how the game is controlled: a touch or joystick picker on mobile platforms, or a picture
 * of keys and mouse on desktop ones. InitForPlatform chooses the variant. In the picker, a tap
 * goes to Pick, which stores the choice, folds the two buttons into a corner on the first tap and
 * moves a triangle to the selected one. The desktop variant removes itself on the first touch or
 * key release. Choices live in GlobalSettings and are written when the overlay leaves the scene.
 */
#include "ui/controls/ZUIControlOverlay.h"

#include "app/ZUISettings.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "engine/widgets/Button.h"
#include "ui/platform/PlatformSpecific.h"
#include "ui/widgets/FrameSprite.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {

const char* const kTitleFont = "fonts/riffic.ttf";
const char* const kTextFont = "fonts/boogaloo.ttf";
constexpr float kHeadingSize = 140.0f;
constexpr float kTextSize = 100.0f;
constexpr float kKeyLabelSize = 70.0f;
constexpr float kRestartLabelSize = 50.0f;
constexpr Scena::Size kHeadingShadow{10.0f, -10.0f};
constexpr Scena::Size kTextShadow{5.0f, -5.0f};

// The fixed positions below are laid out for this size: title, OR and hint sit at x 1280, half the
// width.
constexpr Scena::Size kOverlaySize{2560.0f, 1440.0f};
constexpr Scena::Color4B kBackground{51, 51, 51, 100};
// The midpoint between the two folded buttons, not the position of either.
constexpr Scena::Vec2 kFoldAnchor{150.0f, 1120.0f};
constexpr Scena::Vec2 kTitlePosition{1280.0f, 1200.0f};
constexpr Scena::Vec2 kOrPosition{1280.0f, 683.647f};
constexpr Scena::Vec2 kHintPosition{1280.0f, 200.0f};
// The lower-left corners of the left and right pictures of either variant.
constexpr Scena::Vec2 kTouchCorner{676.877f, 588.771f};
constexpr Scena::Vec2 kJoystickCorner{1575.49f, 582.626f};
constexpr Scena::Vec2 kArrowKeysCorner{576.877f, 588.771f};
constexpr Scena::Vec2 kMouseCorner{1475.49f, 582.626f};
constexpr Scena::Vec2 kEscKeyPosition{100.0f, 1340.0f};
constexpr float kCaptionGap = 10.0f;
constexpr float kKeyGap = 15.0f;
constexpr float kKeyLabelGap = 30.0f;

constexpr float kFoldSeconds = 0.3f;
constexpr float kFoldedScale = 0.4f;
// Half the gap between the two folded buttons.
constexpr float kFoldedHalfGap = 5.0f;
constexpr float kTriangleRotation = 37.5f;
constexpr float kTriangleScale = 0.7f;

// Platform codes above this one are unknown to the picker.
constexpr Zaro::PlayerSystemPlatform kLastPlatform = 6;

// Adds the label to the parent and leaves the position to the caller. The PlaceBelow and
// PlaceRightOf helpers read its size, so they can be used only once the text exists.
Scena::Label* CreateLabel(Scena::Node& parent, const std::string& text, const char* font,
                          float size, const Scena::Size& shadow,
                          Scena::TextHAlignment alignment = Scena::TextHAlignment::Left) {
    Scena::Label* label = Scena::Label::createWithTTF(text, font, size, Scena::Size(), alignment);
    label->enableShadow(Scena::Color4B{0, 0, 0, 255}, shadow, 0);
    parent.addChild(label);
    return label;
}

// The corner constants name lower-left corners, while nodes here are positioned by their centres.
// A 400 by 300 picture with its corner at (676.877, 588.771) is placed at (876.877, 738.771).
Scena::Vec2 CentreOf(const Scena::Node& node, const Scena::Vec2& lowerLeft) {
    const Scena::Size& size = node.getContentSize();
    return lowerLeft + Scena::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// Centred on the node, `gap` units below it.
void PlaceBelow(Scena::Node& caption, const Scena::Node& above, float gap) {
    // Works from centre to centre: with the upper node at y 700 and 200 high, a caption 100 high
    // and a gap of 10, y is 700 - 100 - 50 - 10 = 540. The upper node must already be in place.
    const float y = above.getPositionY() - above.getContentSize().height / 2.0f -
                    caption.getContentSize().height / 2.0f - gap;
    caption.setPosition(above.getPositionX(), y);
}

// Level with the node, `gap` units to its right (between their facing edges).
void PlaceRightOf(Scena::Node& label, const Scena::Node& left, float gap) {
    // With the left node at x 100 and 80 wide, a label 200 wide and a gap of 30, x is 100 + 140 +
    // 30 = 270. The facing edges are then at 140 and 170.
    const float x = left.getPositionX() +
                    (left.getContentSize().width + label.getContentSize().width) / 2.0f + gap;
    label.setPosition(x, left.getPositionY());
}

} // namespace

ZUIControlOverlay* ZUIControlOverlay::create() {
    return Scena::createObject<ZUIControlOverlay>();
}

bool ZUIControlOverlay::init() {
    return InitForPlatform(PlatformSpecific::GetSystemPlatform());
}

bool ZUIControlOverlay::InitForPlatform(Zaro::PlayerSystemPlatform platform) {
    if (!Node::init()) {
        return false;
    }
    // The touch setting is tested before the platform, so with it on the picker appears on every
    // platform and even an unknown code does not throw.
    if (GlobalSettings.enableTouchControls) {
        SetupMobile();
    } else if (platform > kLastPlatform) {
        throw std::runtime_error("Unsupported control platform");
    } else if (platform == 2 || platform == 4 || platform == 5) {
        SetupMobile();
    } else {
        // Reached with touch controls off, by the codes up to 6 other than 2, 4 and 5.
        SetupDesktop();
    }
    m_foldAnchor = kFoldAnchor;
    return true;
}

void ZUIControlOverlay::onExit() {
    Node::onExit();
    // SetTouch, SetJoystick and Pick change the settings in memory only; this is where they are
    // written, together with the mark that the first play is over.
    GlobalSettings.firstPlay = false;
    GlobalSettings.WriteSettings();
}

// Changes the setting alone. A triangle already shown stays where it is until SetSelectorTriangle
// runs.
void ZUIControlOverlay::SetTouch() {
    GlobalSettings.enableJoystick = false;
}

void ZUIControlOverlay::SetJoystick() {
    GlobalSettings.enableJoystick = true;
}

void ZUIControlOverlay::CreateBackground() {
    m_background = Scena::LayerColor::create(kBackground, kOverlaySize.width, kOverlaySize.height);
    addChild(m_background);
}

Scena::Button* ZUIControlOverlay::CreatePickerButton(const char* frame,
                                                     const Scena::Vec2& lowerLeft, bool joystick) {
    Scena::Button* button = Scena::Button::create(frame);
    button->setPressedActionEnabled(true);
    // The centre depends on the size of the picture, so the position can be worked out only after
    // the button has been created from its frame.
    button->setPosition(CentreOf(*button, lowerLeft));
    button->addTouchEventListener(
        [this, joystick](Scena::Ref*, Scena::Widget::TouchEventType type) {
            // The listener hears every stage of a touch; acting on the end alone gives one pick
            // per tap.
            if (type == Scena::Widget::TouchEventType::Ended) {
                Pick(joystick);
            }
        });
    addChild(button);
    return button;
}

void ZUIControlOverlay::SetupMobile() {
    CreateBackground();
    // Since this is written on exit, a device that has shown the picker once gets it again through
    // the first test in InitForPlatform.
    GlobalSettings.enableTouchControls = true;
    m_touchButton = CreatePickerButton("control_touch.png", kTouchCorner, false);
    m_joystickButton = CreatePickerButton("control_joystick.png", kJoystickCorner, true);
    m_title = CreateLabel(*this, "PICK YOUR CONTROL", kTitleFont, kHeadingSize, kHeadingShadow);
    m_title->setPosition(kTitlePosition);
    m_orLabel = CreateLabel(*this, "OR", kTitleFont, kHeadingSize, kHeadingShadow);
    m_orLabel->setPosition(kOrPosition);
    m_hint = CreateLabel(*this, "Switch anytime in-game!", kTextFont, kTextSize, kTextShadow);
    m_hint->setPosition(kHintPosition);
    m_touchCaption = CreateLabel(*this, "Touch\nBetter for larger screens", kTextFont, kTextSize,
                                 kTextShadow, Scena::TextHAlignment::Center);
    // Reads the position and size of the button, so the buttons are created before their captions.
    PlaceBelow(*m_touchCaption, *m_touchButton, kCaptionGap);
    m_joystickCaption = CreateLabel(*this, "Joystick\nGood for all devices", kTextFont, kTextSize,
                                    kTextShadow, Scena::TextHAlignment::Center);
    PlaceBelow(*m_joystickCaption, *m_joystickButton, kCaptionGap);
}

void ZUIControlOverlay::Pick(bool joystick) {
    // Kept alive through the callback, which may take the overlay away.
    retain();
    // Stored first, because the callback may read the setting and SetSelectorTriangle picks its
    // button by it.
    GlobalSettings.enableJoystick = joystick;
    // Folds on the first pick only. Later taps on the folded buttons pass through here without
    // effect and just switch the setting, run the callback and move the triangle.
    Minimize();
    // The chosen callback is copied into a local, so it may replace itself while it runs. An empty
    // one is skipped.
    if (auto callback = joystick ? m_joystickSelectedCallback : m_touchSelectedCallback) {
        callback();
    }
    // On the first pick the buttons are still moving, so this position is provisional; FoldButton
    // sets it again when each button arrives.
    SetSelectorTriangle();
    release();
}

// towards is -1 for the left button and 1 for the right one. A button 400 wide folds to a
// half-width of 80, so with the anchor at x 150 the centres land at 65 and 235. The inner edges
// are then at 145 and 155, which leaves twice the half gap between them.
void ZUIControlOverlay::FoldButton(Scena::Button* button, float towards) {
    const float x =
        m_foldAnchor.x +
        towards * (kFoldedScale * button->getContentSize().width / 2.0f + kFoldedHalfGap);
    // While it sweeps over the map a tap there is meant for the map, not for the button.
    button->setTouchEnabled(false);
    // Move and scale run side by side for 0.3 seconds, and the final call follows only when both
    // are done, so touch stays off for the whole sweep.
    button->runAction(Scena::Sequence::create(
        {Scena::Spawn::create({Scena::MoveTo::create(kFoldSeconds, Scena::Vec2(x, m_foldAnchor.y)),
                               Scena::ScaleTo::create(kFoldSeconds, kFoldedScale)}),
         Scena::CallFunc::create([this, button] {
             button->setTouchEnabled(true);
             // Both buttons do this on arrival, as either may be the selected one.
             SetSelectorTriangle();
         })}));
}

void ZUIControlOverlay::Minimize() {
    // The triangle doubles as the mark that folding has happened. A null touch button means the
    // desktop variant, which has nothing to fold.
    if (m_selectorTriangle != nullptr || m_touchButton == nullptr) {
        return;
    }
    for (Scena::Node* node : std::initializer_list<Scena::Node*>{
             m_background, m_touchCaption, m_hint, m_title, m_joystickCaption, m_orLabel}) {
        node->removeFromParentAndCleanup(true);
    }
    // Removal may have destroyed these nodes, so the members must not keep pointing at them.
    m_background = nullptr;
    m_touchCaption = nullptr;
    m_hint = nullptr;
    m_title = nullptr;
    m_joystickCaption = nullptr;
    m_orLabel = nullptr;
    // From here on a second call to Minimize returns early and SetSelectorTriangle has something
    // to place.
    m_selectorTriangle = CreateFrameSprite("Triangle_Button_Normal.png");
    m_selectorTriangle->setRotation(kTriangleRotation);
    m_selectorTriangle->setScale(kTriangleScale);
    addChild(m_selectorTriangle);
    FoldButton(m_touchButton, -1.0f);
    FoldButton(m_joystickButton, 1.0f);
}

void ZUIControlOverlay::SetSelectorTriangle() {
    if (m_selectorTriangle == nullptr) {
        return;
    }
    const Scena::Button* selected =
        GlobalSettings.enableJoystick ? m_joystickButton : m_touchButton;
    // The bounding box includes the scale, unlike the content size. A button 300 high folded to
    // 0.4 measures 120, so the triangle is centred 60 above the button's centre, on its top edge.
    m_selectorTriangle->setPosition(
        selected->getPosition() + Scena::Vec2(0.0f, selected->getBoundingBox().size.height / 2.0f));
}

void ZUIControlOverlay::SetupDesktop() {
    CreateBackground();
    CreateShortcutKeys();
    // The pictures are kept in locals, so the picker's button members stay null and Minimize does
    // nothing in this variant.
    Scena::Sprite* arrows = CreateFrameSprite("control_arrow_keys.png");
    Scena::Sprite* mouse = CreateFrameSprite("control_mouse.png");
    arrows->setPosition(CentreOf(*arrows, kArrowKeysCorner));
    mouse->setPosition(CentreOf(*mouse, kMouseCorner));
    addChild(arrows);
    addChild(mouse);
    CreateLabel(*this, "CONTROLS", kTitleFont, kHeadingSize, kHeadingShadow)
        ->setPosition(kTitlePosition);
    CreateLabel(*this, "OR", kTitleFont, kHeadingSize, kHeadingShadow)->setPosition(kOrPosition);
    CreateLabel(*this, "Use whichever you prefer, anytime", kTextFont, kTextSize, kTextShadow)
        ->setPosition(kHintPosition);
    PlaceBelow(*CreateLabel(*this, "KEYBOARD", kTextFont, kTextSize, kTextShadow), *arrows,
               kCaptionGap);
    PlaceBelow(*CreateLabel(*this, "MOUSE", kTextFont, kTextSize, kTextShadow), *mouse,
               kCaptionGap);

    // Either way the overlay goes; its exit writes the settings. Nothing may touch it after.
    auto* touches = Scena::EventListenerTouchAllAtOnce::create();
    touches->onTouchesEnded = [this](const std::vector<Scena::Touch*>&) { removeFromParent(); };
    auto* keys = Scena::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](Scena::KeyCode) { removeFromParent(); };
    // Both listeners are bound to the overlay, so they go when it is removed.
    getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);
    getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
}

void ZUIControlOverlay::CreateShortcutKeys() {
    Scena::Sprite& q = *CreateFrameSprite("control_q_key.png");
    Scena::Sprite& esc = *CreateFrameSprite("control_esc_key.png");
    Scena::Sprite& r = *CreateFrameSprite("control_r_key.png");
    addChild(&q);
    addChild(&esc);
    addChild(&r);
    // The keys form a column of Esc, R and Q from top to bottom. Only Esc has a fixed place; each
    // of the others reads the position of the one above, so the order of these calls matters.
    esc.setPosition(kEscKeyPosition);
    PlaceBelow(r, esc, kKeyGap);
    PlaceBelow(q, r, kKeyGap);
    // Each label takes its height from its key, so the labels come after the whole column has been
    // placed.
    PlaceRightOf(*CreateLabel(*this, "QUIT", kTextFont, kKeyLabelSize, kTextShadow), q,
                 kKeyLabelGap);
    PlaceRightOf(*CreateLabel(*this, "RESTART\n(Single-player only)", kTextFont, kRestartLabelSize,
                              kTextShadow),
                 r, kKeyLabelGap);
    PlaceRightOf(*CreateLabel(*this, "PAUSE", kTextFont, kKeyLabelSize, kTextShadow), esc,
                 kKeyLabelGap);
}
