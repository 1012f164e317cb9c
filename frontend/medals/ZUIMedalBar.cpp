/*
 * Builds a floor's medal bar from its status and opens the detailed records when it is touched. A
 * setup creates the medals, gives the bar its size and ends with `AddEvent`; the touch test relies
 * on that size. The death-count medal is the anchor from which the other two are placed, so it has
 * to be created first. The listener calls back into the bar through a raw pointer and is therefore
 * removed on exit and again in the destructor.
 */
#include "frontend/medals/ZUIMedalBar.h"

#include "core/session/progression/LevelStatus.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "frontend/medals/MenuGeometry.h"
#include "frontend/medals/ZUIMedalDetails.h"
#include "frontend/medals/ZUIMedalHelper.h"
#include "ui/layout/RLM.h"
#include "ui/widgets/FrameSprite.h"
#include "ui/widgets/ZUIPopup.h"

namespace {

constexpr Scena::Color3B kBoxTint{110, 177, 161};
constexpr Scena::Color3B kShadowTint{155, 162, 160};
const Scena::Vec2 kShadowOffset{10.0f, -10.0f};
constexpr float kMultiMedalScale = 0.333f;
constexpr float kSingleMedalScale = 0.45f;
constexpr float kMedalGap = 20.0f;
// After the listeners that follow the scene graph.
constexpr int kTouchPriority = 1;

} // namespace

ZUIMedalBar* ZUIMedalBar::create(uint32_t floor, const Zaro::LevelStatus* status) {
    return Scena::createObject<ZUIMedalBar>(floor, status);
}

bool ZUIMedalBar::init(uint32_t floor, const Zaro::LevelStatus* status) {
    m_floor = floor;
    m_status = status;
    // Refusing a null status here is what lets the setups and the touch handler read `m_status`
    // unchecked.
    return status != nullptr && Node::init();
}

ZUIMedalBar::~ZUIMedalBar() {
    // Covers a bar destroyed without having left a scene; after `onExit` this does nothing.
    RemoveEvent();
}

void ZUIMedalBar::onExit() {
    Node::onExit();
    RemoveEvent();
}

void ZUIMedalBar::RemoveEvent() {
    if (m_touchListener == nullptr) {
        return;
    }
    // The dispatcher drops the listener before the bar's own reference goes, so the pointer is
    // valid throughout the call. Clearing it makes a second call harmless.
    Scena::Director::getInstance().getEventDispatcher().removeEventListener(m_touchListener);
    m_touchListener->release();
    m_touchListener = nullptr;
}

void ZUIMedalBar::SetupMultiMedal() {
    m_box = CreateFrameSprite("ele_medal_box.png");
    m_boxShadow = CreateFrameSprite("ele_medal_box.png");
    m_boxOutline = CreateFrameSprite("ele_medal_box_outline.png");
    if (m_box == nullptr || m_boxShadow == nullptr || m_boxOutline == nullptr) {
        return;
    }
    // The size comes first: `HalfSize(*this)` below gives the centre on which the box parts and
    // the death-count medal are placed.
    setContentSize(m_box->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    // Added from back to front: shadow, box, outline.
    addChild(m_boxShadow);
    addChild(m_box);
    addChild(m_boxOutline);
    m_box->setColor(kBoxTint);
    m_boxOutline->setColor(kBoxTint);
    m_boxShadow->setPosition(HalfSize(*this) + kShadowOffset);
    m_boxShadow->setColor(kShadowTint);
    m_box->setPosition(HalfSize(*this));
    m_boxOutline->setPosition(HalfSize(*this));
    SetupDeathCountMedal();
    SetupTimerMedal();
    SetupTimeAttackMedal();
    AddEvent();
}

// The bar takes the size of the scaled medal, so the touch area is the medal's own box. The scale
// and position that `SetupDeathCountMedal` gave are replaced, and the order matters: scale, then
// content size, then the centre worked out from it.
void ZUIMedalBar::SetupSingleMedal() {
    SetupDeathCountMedal();
    if (m_deathCountMedal != nullptr) {
        m_deathCountMedal->setScale(kSingleMedalScale);
        setContentSize(m_deathCountMedal->getBoundingBox().size);
        setAnchorPoint({0.5f, 0.5f});
        m_deathCountMedal->setPosition(HalfSize(*this));
    }
    AddEvent();
}

void ZUIMedalBar::SetupDeathCountMedal() {
    m_deathCountMedal = ZUIMedalHelper::CreateDeathMedal(m_floor, m_status->bestDeathCount);
    if (m_deathCountMedal == nullptr) {
        return;
    }
    addChild(m_deathCountMedal);
    m_deathCountMedal->setScale(kMultiMedalScale);
    // Ten below the bar's centre, as the medals beside it sit higher.
    m_deathCountMedal->setPosition(HalfSize(*this) + Scena::Vec2(0.0f, -10.0f));
}

void ZUIMedalBar::SetupTimerMedal() {
    m_timerMedal = ZUIMedalHelper::CreateTimerMedal(m_floor, m_status->bestTime);
    if (m_timerMedal == nullptr || m_deathCountMedal == nullptr) {
        return;
    }
    addChild(m_timerMedal);
    // Scaled before it is placed, because `HalfBox` measures the scaled picture. With two pictures
    // 300 wide the centres end up 49.95 + 49.95 + 20 = 119.9 apart, and the timer stands 20 above
    // the death count.
    m_timerMedal->setScale(kMultiMedalScale);
    m_timerMedal->setPosition(
        m_deathCountMedal->getPosition() +
        Scena::Vec2(HalfBox(*m_timerMedal).x + HalfBox(*m_deathCountMedal).x + kMedalGap,
                    kMedalGap));
}

void ZUIMedalBar::SetupTimeAttackMedal() {
    m_timeAttackMedal = ZUIMedalHelper::CreateTimeAttackMedal(m_status->timeAttackPassed);
    if (m_timeAttackMedal == nullptr || m_deathCountMedal == nullptr) {
        return;
    }
    addChild(m_timeAttackMedal);
    m_timeAttackMedal->setScale(kMultiMedalScale);
    // The mirror image of the timer's place: the same gap and rise, to the left of the death
    // count.
    m_timeAttackMedal->setPosition(
        m_deathCountMedal->getPositionX() -
            (HalfBox(*m_timeAttackMedal).x + HalfBox(*m_deathCountMedal).x + kMedalGap),
        m_deathCountMedal->getPositionY() + kMedalGap);
}

// The three medals without box or listener; the death count leads because the other two skip
// themselves without it.
void ZUIMedalBar::SetupMedals() {
    SetupDeathCountMedal();
    SetupTimerMedal();
    SetupTimeAttackMedal();
}

void ZUIMedalBar::SetLit() {
    // The single form has no outline, so lighting it changes nothing.
    if (m_boxOutline != nullptr) {
        m_boxOutline->setColor(Scena::kWhite);
    }
}

void ZUIMedalBar::SetNormal() {
    if (m_box != nullptr && m_boxOutline != nullptr) {
        m_box->setColor(kBoxTint);
        m_boxOutline->setColor(kBoxTint);
    }
}

void ZUIMedalBar::AddEvent() {
    // Calling this again replaces the listener instead of leaving two that would each open a
    // popup.
    RemoveEvent();
    auto* listener = Scena::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return;
    }
    listener->retain();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Scena::Touch* touch) { return OnTouchBegan(touch->location); };
    listener->onTouchEnded = [this](Scena::Touch* touch) { OnTouchEnded(touch->location); };
    getEventDispatcher().addEventListenerWithFixedPriority(listener, kTouchPriority);
    m_touchListener = listener;
}

bool ZUIMedalBar::Covers(const Scena::Vec2& location) const {
    const Scena::Node* parent = getParent();
    // The bounding box is in the parent's space, so the touch is converted to that space and not
    // to the bar's own. A bar without a parent covers nothing.
    return parent != nullptr &&
           getBoundingBox().containsPoint(parent->convertToNodeSpace(location));
}

bool ZUIMedalBar::OnTouchBegan(const Scena::Vec2& location) const {
    return Covers(location);
}

void ZUIMedalBar::OnTouchEnded(const Scena::Vec2& location) {
    // A finger that slid off the bar before lifting opens nothing.
    if (!Covers(location)) {
        return;
    }
    ZUIMedalDetails* details = ZUIMedalDetails::create(m_floor, m_status);
    if (details == nullptr) {
        return;
    }
    // The time-attack medal tells the forms apart, as `SetupSingleMedal` does not create one.
    if (m_timeAttackMedal != nullptr) {
        details->InitMultiMedal();
    } else {
        details->InitSingleMedal();
    }
    const Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size visible = director.getVisibleSize();
    details->setScale(RLM::GetAssetScale());
    details->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    ZUIPopup::CreateSimplePopup(details, {}, director.getRunningScene());
}
