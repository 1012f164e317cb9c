/*
 * Shows a toggle button above a message strip, and opens a full-screen trophy view when the strip
 * is tapped. One touch listener serves both states: idle, it lets touches through and reacts only
 * to the strip; with the trophies showing, it swallows touches and any tap closes the view.
 * m_showingTrophies decides between the two, and must change together with the listener's priority
 * and swallowing. The listener is registered in init and removed in the destructor.
 */
#include "frontend/medals/LimitedLivesTogglePanel.h"

#include "core/session/scores/MedalHelper.h"
#include "engine/base/Color.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "frontend/medals/TrophyKivo2D.h"
#include "ui/widgets/ZUIToggleButton.h"

namespace {

const char* const kThumbFrame = "Limited_Lives_Thumb.png";
const char* const kSmallTrophyFrame = "LimitedLives_Symbol_Small.png";
const char* const kMessageFont = "fonts/texasled.ttf";
constexpr float kMessageFontSize = 25.0f;
constexpr float kDimmingAlpha = 0.9f;
constexpr float kDimmingZOrder = 9.0f;

} // namespace

LimitedLivesTogglePanel* LimitedLivesTogglePanel::create() {
    return Scena::createObject<LimitedLivesTogglePanel>();
}

LimitedLivesTogglePanel::~LimitedLivesTogglePanel() {
    // The listener's callbacks hold a plain pointer to this panel, so it must leave the dispatcher
    // before the panel is gone. The release then balances the retain in AddTouchEvents.
    if (m_touchListener != nullptr) {
        Scena::Director::getInstance().getEventDispatcher().removeEventListener(m_touchListener);
        m_touchListener->release();
    }
}

// Maps 1, 2 and 3 to gold, silver and bronze; 0 and anything above 3 get the plain symbol.
const char* LimitedLivesTogglePanel::TrophyFrameOf(uint32_t record) {
    switch (record) {
    case 1:
        return "LimitedLives_Gold.png";
    case 2:
        return "LimitedLives_Silver.png";
    case 3:
        return "LimitedLives_Bronze.png";
    default:
        return "LimitedLives_Symbol.png";
    }
}

bool LimitedLivesTogglePanel::init() {
    if (!Node::init()) {
        return false;
    }
    m_toggleButton = ZUIToggleButton::create(kThumbFrame);
    // The strip is measured from this first text. The message methods change only the label's
    // string, so the strip keeps the size it gets here.
    m_messageLabel = Scena::Label::createWithTTF("LOLWTF", kMessageFont, kMessageFontSize);
    m_messageStrip = Scena::DrawNode::create();
    if (m_toggleButton == nullptr || m_messageLabel == nullptr || m_messageStrip == nullptr) {
        return false;
    }
    addChild(m_toggleButton);
    const Scena::Size& toggle = m_toggleButton->getContentSize();
    m_toggleButton->setPositionY(toggle.height / 2.0f + 5.0f);

    const Scena::Size& label = m_messageLabel->getContentSize();
    const float w = label.width;
    const float h = label.height;
    // Draws around the strip's own origin, 20 narrower and 10 taller than the label. For a label
    // of 200 x 30 the corners are (-90, -20) and (90, 20), which gives the content size of 180 x
    // 40 set next. StripBox relies on that size matching the drawing.
    m_messageStrip->drawSolidRect({10.0f - w / 2.0f, -5.0f - h / 2.0f},
                                  {w / 2.0f - 10.0f, h / 2.0f + 5.0f}, Scena::kOrange4F);
    m_messageStrip->setContentSize({w - 20.0f, h + 10.0f});
    addChild(m_messageStrip);
    m_messageStrip->setPositionY(-h / 2.0f - 5.0f);
    addChild(m_messageLabel);
    m_messageLabel->setPositionY(-h / 2.0f - 5.0f);

    // The extra 15 is the strip's added height of 10 plus the button's offset of 5.
    setContentSize({toggle.width, toggle.height + h + 15.0f});
    AddTouchEvents();
    return true;
}

void LimitedLivesTogglePanel::AddTouchEvents() {
    // A second call keeps the existing listener, so there is only one to reprioritise and remove.
    if (m_touchListener != nullptr) {
        return;
    }
    m_touchListener = Scena::EventListenerTouchOneByOne::create();
    if (m_touchListener == nullptr) {
        return;
    }
    // Held for the panel's life: its priority and swallowing change while it shows.
    m_touchListener->retain();
    // While idle, touches must still reach the controls around the strip.
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan = [this](Scena::Touch* touch) { return OnTouchBegan(touch); };
    m_touchListener->onTouchEnded = [this](Scena::Touch* touch) { OnTouchEnded(touch); };
    Scena::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(
        m_touchListener, kIdlePriority);
}

void LimitedLivesTogglePanel::ShowLivesRemainingMessage(uint32_t lives) {
    m_messageLabel->setString(std::to_string(lives) + " lives remaining");
}

void LimitedLivesTogglePanel::ShowCustomMessage(const std::string& text) {
    m_messageLabel->setString(text);
}

// The strip is drawn centred on its origin, so the box is moved back by half the content size to
// cover what is visible. The result is in the panel's own coordinates, which is why touches are
// converted with convertToNodeSpace before the test.
Scena::Rect LimitedLivesTogglePanel::StripBox() const {
    const Scena::Size& size = m_messageStrip->getContentSize();
    const Scena::Rect box = m_messageStrip->getBoundingBox();
    return {box.origin.x - size.width / 2.0f, box.origin.y - size.height / 2.0f, box.size.width,
            box.size.height};
}

bool LimitedLivesTogglePanel::OnTouchBegan(Scena::Touch* touch) {
    // With the trophies open every touch is accepted, wherever it lands, so that its end can close
    // them.
    if (m_showingTrophies) {
        return true;
    }
    return StripBox().containsPoint(convertToNodeSpace(touch->location));
}

void LimitedLivesTogglePanel::OnTouchEnded(Scena::Touch* touch) {
    if (m_showingTrophies) {
        CloseTrophies();
        return;
    }
    // The finger must also lift inside the strip; sliding off it before release opens nothing.
    if (StripBox().containsPoint(convertToNodeSpace(touch->location))) {
        ShowTrophies();
    }
}

void LimitedLivesTogglePanel::ShowTrophies() {
    if (m_showingTrophies) {
        return;
    }
    Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size visible = director.getVisibleSize();
    m_dimmingLayer = Scena::DrawNode::create();
    m_trophy = TrophyKivo2D::create(TrophyFrameOf(m_livesRecord), kSmallTrophyFrame);
    // Both nodes or neither: nothing has been added to the panel yet and no state has changed, so
    // clearing the pointers leaves it idle and a later tap can try again.
    if (m_dimmingLayer == nullptr || m_trophy == nullptr) {
        m_dimmingLayer = nullptr;
        m_trophy = nullptr;
        return;
    }
    m_dimmingLayer->drawSolidRect({0.0f, 0.0f}, {visible.width * 2.0f, visible.height * 2.0f},
                                  Scena::Color4F{0.0f, 0.0f, 0.0f, kDimmingAlpha});
    m_dimmingLayer->setGlobalZOrder(kDimmingZOrder);
    addChild(m_dimmingLayer);
    // Children are placed relative to the panel, so the world origin is converted to make the
    // layer start at the screen's corner wherever the panel stands.
    m_dimmingLayer->setPosition(convertToNodeSpace({0.0f, 0.0f}));
    addChild(m_trophy);
    const Scena::Vec2 centre =
        director.getVisibleOrigin() + Scena::Vec2(visible.width / 2.0f, visible.height / 2.0f);
    // The centre is computed in world coordinates, including the visible origin, and converted for
    // the same reason.
    m_trophy->PlayShowBigVersionAnimation(convertToNodeSpace(centre),
                                          Zaro::MedalHelper::GetLimitedLivesString(m_livesRecord));
    m_showingTrophies = true;
    // From here the listener takes touches ahead of the rest of the screen; CloseTrophies restores
    // both settings.
    m_touchListener->setSwallowTouches(true);
    director.getEventDispatcher().setPriority(m_touchListener, kShowingPriority);
}

void LimitedLivesTogglePanel::CloseTrophies() {
    if (!m_showingTrophies) {
        return;
    }
    // The nodes are removed while the pointers still refer to them, and the pointers are cleared
    // afterwards because the panel keeps no reference of its own.
    m_dimmingLayer->removeFromParentAndCleanup(true);
    m_trophy->removeFromParentAndCleanup(true);
    m_dimmingLayer = nullptr;
    m_trophy = nullptr;
    m_showingTrophies = false;
    m_touchListener->setSwallowTouches(false);
    Scena::Director::getInstance().getEventDispatcher().setPriority(m_touchListener, kIdlePriority);
}
