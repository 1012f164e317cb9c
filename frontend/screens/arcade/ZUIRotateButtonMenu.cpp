/*
 * Builds a column of expandable buttons and keeps it in step with a layout model. The model works
 * on m_items; the buttons are then brought to those items, either animated by RefreshPositions or
 * at once by PlaceButtonsAtItems. m_buttons, m_items, m_modes, m_titles and m_pictures share one
 * index, the mode's. Input goes to the model first and to the buttons second: clicks and the wheel
 * change the pick, while a touch counts as a tap until it has moved far enough to become a drag.
 */
#include "frontend/screens/arcade/ZUIRotateButtonMenu.h"

#include "app/ZUISettings.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "frontend/screens/arcade/ZUISkewedExpandableButton.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"

#include <cmath>

namespace {

const char* const kTitleFont = "fonts/riffic.ttf";
const char* const kDescriptionFont = "fonts/boogaloo.ttf";
constexpr float kTitleSize = 90.0f;
constexpr float kDescriptionSize = 70.0f;
constexpr Scena::Color4B kTitleColour{51, 51, 51, 255};
constexpr Scena::Color4B kPickedColour{221, 47, 0, 255};
// Out of 255, so the picture is about one fifth opaque.
constexpr uint8_t kPictureOpacity = 50;
constexpr float kUnfoldSeconds = 0.1f;

Scena::Vec2 ToVec2(const GeometryLib::FPoint& point) {
    return {point.x, point.y};
}

} // namespace

ZUIRotateButtonMenu*
ZUIRotateButtonMenu::create(const std::vector<ZUIRotateButtonProperties>& modes) {
    return Scena::createObject<ZUIRotateButtonMenu>(modes);
}

ZUIRotateButtonMenu::~ZUIRotateButtonMenu() {
    // A fixed-priority listener outlives the node's clean-up unless it is taken away.
    Scena::EventDispatcher& dispatcher = Scena::Director::getInstance().getEventDispatcher();
    for (Scena::EventListener* listener : {static_cast<Scena::EventListener*>(m_touchListener),
                                           static_cast<Scena::EventListener*>(m_mouseListener)}) {
        // Both pointers are null when init stopped before AddListeners succeeded. Otherwise the
        // release pairs with the retain made there.
        if (listener != nullptr) {
            dispatcher.removeEventListener(listener);
            listener->release();
        }
    }
}

bool ZUIRotateButtonMenu::init(const std::vector<ZUIRotateButtonProperties>& modes) {
    if (!Node::init()) {
        return false;
    }
    m_modes = modes;
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    // The area starts at the view's origin and spans its full height: a view 1920 wide gives 1920
    // / 2 + 100 = 1060.
    m_touchArea = Scena::Rect(0.0f, 0.0f, visible.width / 2.0f + 100.0f, visible.height);
    for (std::size_t mode = 0; mode < m_modes.size(); ++mode) {
        if (!AddButton(mode)) {
            return false;
        }
    }
    // The model gets the address of m_items, so this waits until the loop has added the last item.
    // The vector must not grow or shrink afterwards without the model being told.
    m_model.SetItems(&m_items);
    m_model.PickItem(static_cast<int>(GlobalSettings.lastArcadeIndex), true);
    // The pick is already made in the model, but the buttons stay where they were added until this
    // delayed call moves them and expands the picked one.
    runAction(Scena::Sequence::create({Scena::DelayTime::create(kOpenDelay),
                                       Scena::CallFunc::create([this] { RefreshPositions(); })}));
    return AddListeners();
}

// Creates one button with its title, picture and description and appends it to the parallel
// vectors. False means a piece could not be created, and init then fails as a whole.
bool ZUIRotateButtonMenu::AddButton(std::size_t mode) {
    const ZUISkewedExpandableButtonProperties& style =
        g_skewedArcadeButtons.at(ZUISkewedRectButtonTypes::ArcadeCarousel);
    ZUISkewedExpandableButton* button = ZUISkewedExpandableButton::create(style);
    if (button == nullptr) {
        return false;
    }
    const ZUIRotateButtonProperties& props = m_modes[mode];
    Scena::Label* title = Scena::Label::createWithTTF(props.title, kTitleFont, kTitleSize);
    Scena::Sprite* picture = Scena::Sprite::createWithSpriteFrameName(props.image);
    Scena::Label* description =
        Scena::Label::createWithTTF(props.description, kDescriptionFont, kDescriptionSize);
    // Checked before the first push_back, so a failure here leaves no vector longer than the
    // others.
    if (title == nullptr || picture == nullptr || description == nullptr) {
        return false;
    }
    m_buttons.push_back(button);
    const int index = static_cast<int>(mode);
    // The click reads the item's state when it happens, so the same callback first picks the mode
    // and, on a later click, plays it. It captures the index because m_items may still reallocate
    // while buttons are being added.
    button->SetCallback([this, index] {
        if (m_items[static_cast<std::size_t>(index)].expanded) {
            // Calls a copy, which stays valid even if the callback brings down this menu along
            // with m_modes. An empty callback is skipped.
            if (auto play = m_modes[static_cast<std::size_t>(index)].playCallback) {
                play();
            }
        } else {
            m_model.PickItem(index, true);
            RefreshPositions();
        }
    });
    const Scena::Size& size = button->getContentSize();
    // Position and expanded flag are only starting values; the size is that of the collapsed
    // button, with the growth factor kept beside it.
    m_items.push_back(
        Zaro::ArcadeMenuItem{{0, 0}, {size.width, size.height}, style.expandedHeightFactor, false});
    addChild(button);

    title->setTextColor(kTitleColour);
    button->AddSurfaceElement(title);
    const Scena::Size& pictureSize = picture->getContentSize();
    // The description is a child of the picture, centred on it, so it folds and unfolds with the
    // picture's y scale.
    description->setPosition(pictureSize.width / 2.0f, pictureSize.height / 2.0f);
    description->setTextColor(kPickedColour);
    description->setHorizontalAlignment(Scena::TextHAlignment::Center);
    picture->addChild(description);
    picture->setOpacity(kPictureOpacity);
    button->AddExpandSurfaceElement(picture);
    m_titles.push_back(title);
    m_pictures.push_back(picture);

    // Runs from the button's Expand, and only on a real change of state, so selectCallback is not
    // repeated each time RefreshPositions meets a button that is already expanded.
    button->SetExpandedCallback([this, button, title, picture, mode] {
        title->setTextColor(kPickedColour);
        title->stopAllActions();
        // Expand has set the new content size by now, so this is the expanded height. The
        // surface's origin lies in the middle of the face: with a height of 300 and a title 100
        // tall, the title moves to y = 150 - 100 = 50.
        const float height = button->getContentSize().height;
        title->runAction(Scena::MoveTo::create(
            kUnfoldSeconds, Scena::Vec2(0.0f, height / 2.0f - title->getContentSize().height)));
        picture->stopAllActions();
        // Starts from flat even if an earlier fold was cut short, so each unfolding looks the
        // same.
        picture->setScaleY(0.0f);
        picture->runAction(Scena::ScaleTo::create(kUnfoldSeconds, 1.0f, 1.0f));
        if (auto select = m_modes[mode].selectCallback) {
            select();
        }
    });
    button->SetCollapsedCallback([title, picture] {
        title->setTextColor(kTitleColour);
        title->stopAllActions();
        title->runAction(Scena::MoveTo::create(kUnfoldSeconds, Scena::Vec2(0.0f, 0.0f)));
        picture->stopAllActions();
        picture->runAction(Scena::ScaleTo::create(kUnfoldSeconds, 1.0f, 0.0f));
    });
    return true;
}

bool ZUIRotateButtonMenu::AddListeners() {
    m_mouseListener = Scena::EventListenerMouse::create();
    m_touchListener = Scena::EventListenerTouchOneByOne::create();
    if (m_mouseListener == nullptr || m_touchListener == nullptr) {
        // Neither listener has been retained yet; clearing both keeps the destructor from
        // releasing them.
        m_mouseListener = nullptr;
        m_touchListener = nullptr;
        return false;
    }
    // The menu's own references keep both pointers valid until the destructor has removed the
    // listeners.
    m_mouseListener->retain();
    m_touchListener->retain();
    m_mouseListener->onMouseScroll = [this](Scena::MouseEvent* event) { OnMouseScroll(event); };
    m_touchListener->onTouchBegan = [this](Scena::Touch* touch) { return OnTouchBegan(touch); };
    m_touchListener->onTouchMoved = [this](Scena::Touch* touch) { OnTouchMoved(touch); };
    m_touchListener->onTouchEnded = [this](Scena::Touch* touch) { OnTouchEnded(touch); };
    m_touchListener->onTouchCancelled = [this](Scena::Touch* touch) { OnTouchCancelled(touch); };
    // Touches must pass on to the buttons, or a tap would never become a click. Only the end of a
    // drag turns swallowing on.
    m_touchListener->setSwallowTouches(false);
    Scena::EventDispatcher& dispatcher = getEventDispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(m_mouseListener, this);
    dispatcher.addEventListenerWithFixedPriority(m_touchListener, kTouchPriority);
    return true;
}

void ZUIRotateButtonMenu::RefreshPositions() {
    GlobalSettings.lastArcadeIndex = static_cast<uint32_t>(m_model.GetCurIndex());
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        ZUISkewedExpandableButton* button = m_buttons[i];
        // Ends an earlier move before the new one starts. The growing and shrinking run on the
        // button's face, not on the button, and are not cut off here.
        button->stopAllActions();
        if (m_items[i].expanded) {
            button->ExpandSelf();
        } else {
            button->CollapseSelf();
        }
        button->runAction(Scena::MoveTo::create(kMoveSeconds, ToVec2(m_items[i].position)));
    }
}

void ZUIRotateButtonMenu::Refresh() {
    const int current = m_model.GetCurIndex();
    // Guards the lookup when nothing is picked or there are no modes.
    if (current < 0 || static_cast<std::size_t>(current) >= m_modes.size()) {
        return;
    }
    if (auto select = m_modes[static_cast<std::size_t>(current)].selectCallback) {
        select();
    }
}

// Since the model is untouched, a later RefreshPositions brings the column back and expands the
// picked button again.
void ZUIRotateButtonMenu::Collapse() {
    for (ZUISkewedExpandableButton* button : m_buttons) {
        button->stopAllActions();
        button->CollapseSelf();
        button->runAction(Scena::MoveTo::create(kMoveSeconds, Scena::Vec2(0.0f, 0.0f)));
    }
}

void ZUIRotateButtonMenu::Next() {
    m_model.Next();
    RefreshPositions();
}

void ZUIRotateButtonMenu::Prev() {
    m_model.Prev();
    RefreshPositions();
}

void ZUIRotateButtonMenu::CollapseAll() {
    m_model.CollapseAll();
    RefreshPositions();
}

void ZUIRotateButtonMenu::RefreshHardPositions() {
    PlaceButtonsAtItems();
}

void ZUIRotateButtonMenu::PlaceButtonsAtItems() {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        // A MoveTo still running would pull the button away from the position set next.
        m_buttons[i]->stopAllActions();
        m_buttons[i]->setPosition(ToVec2(m_items[i].position));
    }
}

// Scrolling up goes to the next mode and scrolling down to the previous one; a purely sideways
// scroll, with scrollY at 0, does nothing.
void ZUIRotateButtonMenu::OnMouseScroll(Scena::MouseEvent* event) {
    if (!m_touchArea.containsPoint(event->locationInView)) {
        return;
    }
    if (event->scrollY > 0.0f) {
        Next();
    } else if (event->scrollY < 0.0f) {
        Prev();
    }
}

bool ZUIRotateButtonMenu::OnTouchBegan(Scena::Touch* touch) {
    // The end of the last drag may have left swallowing on, which would keep this touch from the
    // buttons.
    m_touchListener->setSwallowTouches(false);
    // Off the running scene the carousel hears nothing, as the buttons' listeners do not.
    if (!isRunning() || !m_touchArea.containsPoint(touch->locationInView)) {
        return false;
    }
    m_touching = true;
    m_lastTouchLocation = touch->locationInView;
    return true;
}

void ZUIRotateButtonMenu::OnTouchMoved(Scena::Touch* touch) {
    if (!m_touching) {
        return;
    }
    const Scena::AffineTransform world = getNodeToWorldTransform();
    // The length of the transformed y axis is the carousel's vertical scale on screen, whatever
    // its rotation.
    const float scale = std::hypot(world.c, world.d);
    // View y grows downwards, so an upward move is positive. From 400 to 370 at scale 1.5 gives 30
    // / 1.5 = 20 units, a drag; from 400 to 385 gives exactly 10, still a tap.
    const float delta = (m_lastTouchLocation.y - touch->locationInView.y) / scale;
    if (!m_dragging) {
        // Measured from where the touch began until it becomes a drag.
        if (std::fabs(delta) <= kDragThreshold) {
            return;
        }
        m_model.OnDragStart();
        // Applies the expanded states the model holds once the drag has started. The moves begun
        // here are stopped by PlaceButtonsAtItems below, so only the change of shape plays on.
        RefreshPositions();
    }
    m_dragging = true;
    m_model.OnDragChanged(delta);
    PlaceButtonsAtItems();
    // From here each delta covers just the step since the last move. The first one included the
    // whole threshold distance, so the column does not lag behind the finger.
    m_lastTouchLocation = touch->locationInView;
}

// A plain tap also ends here; the model is then unchanged, and the button hears the release
// afterwards and makes its own click.
void ZUIRotateButtonMenu::OnTouchEnded(Scena::Touch*) {
    if (m_dragging) {
        // The release must not reach the button under the finger: the drag was not a click.
        m_touchListener->setSwallowTouches(true);
        m_model.OnDragEnd();
        // The buttons saw the touch begin but will not see it end, so one of them could stay drawn
        // as pressed.
        for (ZUISkewedExpandableButton* button : m_buttons) {
            button->EndPressWithoutClick();
        }
    }
    m_dragging = false;
    m_touching = false;
    RefreshPositions();
}

void ZUIRotateButtonMenu::OnTouchCancelled(Scena::Touch*) {
    // The drag is given up: the column goes back to the mode picked before it.
    if (m_dragging) {
        // Picking the current index again makes the model lay the items out afresh, undoing the
        // drag's shift. The buttons end their press through their own cancel handlers.
        m_model.PickItem(m_model.GetCurIndex(), true);
    }
    m_dragging = false;
    m_touching = false;
    RefreshPositions();
}
