#pragma once

#include "engine/widgets/Widget.h"

namespace Scena {

class Layout;

// A window onto a larger inner container, anchored at its lower-left corner like a layout.
// Children added to the scroll view go into the inner container, whose lower-left corner
// starts at the top of the view (showing the container's top). Dragging moves the container
// along the direction, kept inside its bounds; percentages run from 0 (top or left) to 100
// (bottom or right). Whenever the container moved since the last frame, the callback hears
// ContainerMoved.
class ScrollView : public Widget {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType { ContainerMoved, ScrollToTop, ScrollToBottom };
    using Callback = std::function<void(Ref*, EventType)>;

    static ScrollView* create();
    ScrollView();
    bool init() override;
    const char* getTypeName() const override { return "ScrollView"; }
    // Shows its container only within its own rectangle.
    NodeKind getNodeKind() const override { return NodeKind::ContentClip; }

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    Layout* getInnerContainer() const { return m_inner; }
    // Never smaller than the view itself.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setContentSize(const Size& size) override;
    void setScrollBarEnabled(bool enabled) { m_scrollBar = enabled; }
    bool isScrollBarEnabled() const { return m_scrollBar; }
    void addEventListener(Callback callback) { m_callback = std::move(callback); }

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;

    void jumpToTop();
    void jumpToBottom();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Moves there over `seconds` (eased out when attenuated).
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated);
    // Where the container is, in the same percentages.
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void update(float dt) override;
    void onEnter() override;

private:
    Vec2 clamp(const Vec2& position) const;
    float lowestY() const;
    float lowestX() const;
    Vec2 positionAt(float percentVertical, float percentHorizontal) const;
    void moveInner(const Vec2& position, float seconds, bool attenuated);

    Layout* m_inner = nullptr;
    Direction m_direction = Direction::Vertical;
    bool m_scrollBar = true;
    Vec2 m_lastInner;
    bool m_dragging = false;
    Callback m_callback;
};

} // namespace Scena
