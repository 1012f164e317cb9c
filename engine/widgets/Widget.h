#pragma once

#include "engine/input/Input.h"
#include "engine/nodes/Node.h"

#include <functional>

namespace Scena {

class Sprite;

// Base of the UI widgets: a node, anchored at its centre, that can take touches on its
// content rectangle through its own one-by-one listener, which swallows by default. Touch is
// off for a plain widget and a layout, so that they never block what lies under them; the
// button, check box, slider, text field and scroll view turn it on. A touch begins on a widget
// that is enabled, touch-enabled, visible with all its ancestors and hit; the widget is
// highlighted while the touch stays on it, and a touch that ends on it is a click. Subclasses
// override the four touch handlers.
class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    using TouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ClickCallback = std::function<void(Ref*)>;

    Widget();
    ~Widget() override;
    bool init() override;
    const char* getTypeName() const override { return "Widget"; }

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

    void addTouchEventListener(TouchCallback callback) { m_touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { m_clickCallback = std::move(callback); }

    // Whether a world point lies on the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    bool isVisibleInTree() const;
    const Vec2& getTouchBeganPosition() const { return m_touchBegan; }
    const Vec2& getTouchMovePosition() const { return m_touchMoved; }
    const Vec2& getTouchEndPosition() const { return m_touchEnded; }

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

protected:
    // The look follows the state: normal, highlighted or disabled.
    virtual void onPressStateChanged() {}
    void fire(TouchEventType type);

private:
    void registerListener();

    EventListenerTouchOneByOne* m_listener = nullptr;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_highlighted = false;
    Vec2 m_touchBegan, m_touchMoved, m_touchEnded;
    TouchCallback m_touchCallback;
    ClickCallback m_clickCallback;
};

// A widget that places its children and may fill itself with a colour; anchored at its
// lower-left corner, so its position is that corner. The vertical layout stacks the children
// from the top down, in the order they were added, each centred horizontally.
class Layout : public Widget {
public:
    enum class Type { Absolute, Vertical };

    static Layout* create();
    Layout();
    const char* getTypeName() const override { return "Layout"; }

    void setLayoutType(Type type);
    Type getLayoutType() const { return m_type; }
    // With a background the layout is drawn as a colour layer of its size.
    NodeKind getNodeKind() const override {
        return m_background ? NodeKind::ColorLayer : NodeKind::Plain;
    }
    void setBackGroundColorEnabled(bool enabled) { m_background = enabled; }
    bool isBackGroundColorEnabled() const { return m_background; }
    void setBackGroundColor(const Color3B& color) { m_backgroundColor = color; }
    const Color3B& getBackGroundColor() const { return m_backgroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { m_backgroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return m_backgroundOpacity; }

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void setContentSize(const Size& size) override;
    void doLayout();

private:
    Type m_type = Type::Absolute;
    bool m_background = false;
    Color3B m_backgroundColor;
    uint8_t m_backgroundOpacity = 255;
    std::vector<Node*> m_stacked;
};

} // namespace Scena
