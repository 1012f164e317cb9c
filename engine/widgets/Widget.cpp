#include "engine/widgets/Widget.h"

#include "engine/input/EventDispatcher.h"

#include <algorithm>

namespace Scena {

Widget::Widget() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Widget::~Widget() {
    if (m_listener != nullptr) {
        getEventDispatcher().removeEventListener(m_listener);
        m_listener->release();
    }
}

bool Widget::init() {
    m_listener = EventListenerTouchOneByOne::create();
    if (m_listener == nullptr) {
        return false;
    }
    m_listener->retain();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    m_listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    m_listener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    m_listener->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    return Node::init();
}

void Widget::registerListener() {
    if (m_listener != nullptr && m_touchEnabled && !m_listener->isRegistered()) {
        getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
    }
}

void Widget::onEnter() {
    Node::onEnter();
    registerListener();
}

void Widget::onExit() {
    if (m_listener != nullptr) {
        getEventDispatcher().removeEventListener(m_listener);
    }
    setHighlighted(false);
    Node::onExit();
}

void Widget::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!enabled && m_listener != nullptr) {
        getEventDispatcher().removeEventListener(m_listener);
    } else if (enabled && isRunning()) {
        registerListener();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    if (m_listener != nullptr) {
        m_listener->setSwallowTouches(swallow);
    }
}

bool Widget::isSwallowTouches() const {
    return m_listener != nullptr && m_listener->isSwallowTouches();
}

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) {
        m_highlighted = false;
    }
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) {
        return;
    }
    m_highlighted = highlighted;
    onPressStateChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
}

bool Widget::isVisibleInTree() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

void Widget::fire(TouchEventType type) {
    // A copy: the callback may replace itself or release this widget's last holder.
    retain();
    if (auto callback = m_touchCallback) {
        callback(this, type);
    }
    if (type == TouchEventType::Ended) {
        if (auto click = m_clickCallback) {
            click(this);
        }
    }
    release();
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!m_enabled || !m_touchEnabled || !isVisibleInTree() || !hitTest(touch->location)) {
        return false;
    }
    m_touchBegan = touch->location;
    setHighlighted(true);
    fire(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    m_touchMoved = touch->location;
    setHighlighted(hitTest(touch->location));
    fire(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch) {
    m_touchEnded = touch->location;
    const bool onIt = m_highlighted;
    setHighlighted(false);
    fire(onIt ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch*) {
    setHighlighted(false);
    fire(TouchEventType::Canceled);
}

Layout* Layout::create() {
    return createObject<Layout>();
}

Layout::Layout() {
    setAnchorPoint(Vec2(0.0f, 0.0f));
}

void Layout::setLayoutType(Type type) {
    m_type = type;
    doLayout();
}

void Layout::addChild(Node* child, int localZOrder, int tag) {
    Widget::addChild(child, localZOrder, tag);
    m_stacked.push_back(child);
    doLayout();
}

void Layout::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    doLayout();
}

void Layout::doLayout() {
    if (m_type != Type::Vertical) {
        return;
    }
    // Children removed since they were added no longer take a place.
    const std::vector<Node*>& children = getChildren();
    std::erase_if(m_stacked, [&children](const Node* child) {
        return std::find(children.begin(), children.end(), child) == children.end();
    });
    float top = getContentSize().height;
    for (Node* child : m_stacked) {
        const Rect box = child->getBoundingBox();
        const Vec2 anchor = child->getAnchorPoint();
        const float height = box.size.height;
        child->setPosition(getContentSize().width / 2.0f + (anchor.x - 0.5f) * box.size.width,
                           top - height + anchor.y * height);
        top -= height;
    }
}

} // namespace Scena
