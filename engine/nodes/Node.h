#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Scena {

class Action;
struct DrawList;

// What a node is to the draw list, so that one traversal sorts nodes without type tests.
enum class NodeKind : uint8_t {
    Plain,
    Sprite,
    Label,
    Shapes,
    ColorLayer,
    ProgressBar,
    StencilClip,
    RectangleClip,
    // A node that clips its children to its own content rectangle (a scroll view).
    ContentClip,
};
class ActionManager;
class EventDispatcher;
class Scheduler;

// A node of the scene tree.
//
// Space: a node's own space has its origin at the lower-left corner of its content
// rectangle, y up. Its node-to-parent transform moves the anchor point (a fraction of the
// content size) to the position, after scaling (negative scale mirrors) and a rotation in
// degrees, clockwise on screen.
//
// Order: children are kept by local z, then by arrival (the moment they were added; re-adding
// renews it, changing z does not). Drawing and touch dispatch visit the whole scene by global
// z first, then in that tree order (see DrawOrder.h).
//
// Life: `create` hands the node to the release pool; a parent retains its children. The
// hooks below run on this node and then on its descendants: enter when it joins a running
// scene (again every time it is re-added; `init` runs once), exit when it leaves,
// entry-transition-finished and exit-transition-start around scene transitions, and
// `cleanup` when it is removed with clean-up (its actions, scheduled callbacks and
// listeners stop).
// Updates, actions and scheduled callbacks of a node that is not in the running scene are
// paused. Main thread only.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    // Prefer `create`; a node made with new starts with one reference, its maker's.
    Node();
    ~Node() override;

    virtual bool init();
    // The engine class, for tree dumps.
    virtual const char* getTypeName() const { return "Node"; }
    virtual NodeKind getNodeKind() const { return NodeKind::Plain; }
    // What a renderer draws when this node is the root of a frame, added to `list`: its own
    // tree. A node that shows other trees than its children (a transition) overrides it.
    virtual void appendToDrawList(DrawList& list);

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    // The per-frame update, once `scheduleUpdate` asked for it; dt in seconds.
    virtual void update(float dt);

    // Tree. A node has at most one parent: adding a node that has one throws.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    // The one that does the work; containers that hold their children elsewhere (a scroll
    // view's inner container) override it.
    virtual void addChild(Node* child, int localZOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getParent() const { return m_parent; }
    // In tree order: local z, then arrival.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return m_children.size(); }
    // The first child in tree order with the tag, or null.
    Node* getChildByTag(int tag) const;
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getLocalZOrder() const { return m_localZOrder; }
    void setLocalZOrder(int localZOrder);
    float getGlobalZOrder() const { return m_globalZOrder; }
    void setGlobalZOrder(float globalZOrder);
    uint64_t getOrderOfArrival() const { return m_orderOfArrival; }
    bool isRunning() const { return m_running; }

    // Geometry. The position, scale and rotation setters are virtual so that a node can follow
    // its own changes (a label that stays readable when its sprite mirrors); the overloads
    // below and every action set these properties through them.
    const Vec2& getPosition() const { return m_position; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    // The z of a 3D position is kept and handed back; the 2D layer never draws by it.
    Vec3 getPosition3D() const { return {m_position.x, m_position.y, m_positionZ}; }
    void setPosition3D(const Vec3& position);
    float getPositionZ() const { return m_positionZ; }
    void setPositionZ(float z) { m_positionZ = z; }
    // Fractions of the content size; (0, 0) is the lower-left corner.
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPointInPoints() const;
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setContentSize(const Size& size);
    // The uniform scale reads the horizontal one. Each setter sets what it names and calls no
    // other setter.
    float getScale() const { return m_scaleX; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // Degrees, clockwise on screen.
    float getRotation() const { return m_rotation; }
    virtual void setRotation(float degrees);
    // The z angle is the rotation above; the x and y angles are kept and handed back, and the
    // 2D layer never draws by them.
    Vec3 getRotation3D() const { return {m_rotationX, m_rotationY, m_rotation}; }
    void setRotation3D(const Vec3& degrees);

    AffineTransform getNodeToParentTransform() const;
    // Replaces the transform built from position, anchor, scale and rotation until one of
    // those is set again.
    void setNodeToParentTransform(const AffineTransform& transform);
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // Sets the node-to-parent transform that gives this node-to-world transform under the
    // current ancestors.
    void setNodeToWorldTransform(const AffineTransform& transform);
    // The axis-aligned box, in the parent's space, of the content rectangle under anchor,
    // scale and rotation.
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // Appearance. A hidden node is not drawn, but its actions, updates and listeners run
    // (a widget checks its own visibility before it reacts). The displayed opacity and colour are
    // the node's own, times its parent's displayed ones when the parent cascades them (x / 255 per
    // channel, truncated).
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getDisplayedOpacity() const;
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    const Color3B& getColor() const { return m_color; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    Color3B getDisplayedColor() const;
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }

    // Actions: run on this node by the director's action manager.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Scheduling: the node's `update` every frame, and named callbacks every `interval`
    // seconds (0: every frame), each with the node as target.
    void scheduleUpdate();
    void unscheduleUpdate();
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Explicit pause on top of the running rule, for actions and callbacks alike.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    // Whether this node's actions and callbacks advance this frame.
    bool isTicking() const { return m_running && !m_paused; }
    // The director's dispatcher, which this node's listeners are registered with.
    EventDispatcher& getEventDispatcher() const { return *m_eventDispatcher; }

protected:
    bool isTransitionFinished() const { return m_transitionFinished; }

private:
    void markTransformDirty() {
        m_hasCustomTransform = false;
        m_transformDirty = true;
    }
    void detachChild(Node* child, bool cleanup);
    template <typename Hook> void forEachChild(Hook hook);

    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;
    mutable bool m_childrenNeedSort = false;
    int m_tag = kInvalidTag;
    int m_localZOrder = 0;
    float m_globalZOrder = 0.0f;
    uint64_t m_orderOfArrival = 0;
    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_paused = false;

    Vec2 m_position;
    float m_positionZ = 0.0f;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    float m_rotationX = 0.0f;
    float m_rotationY = 0.0f;
    bool m_hasCustomTransform = false;
    AffineTransform m_customTransform;
    // The transform built from the properties, kept until one of them changes.
    mutable bool m_transformDirty = true;
    mutable AffineTransform m_transform;

    bool m_visible = true;
    uint8_t m_opacity = 255;
    bool m_cascadeOpacity = false;
    Color3B m_color = kWhite;
    bool m_cascadeColor = false;

    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    EventDispatcher* m_eventDispatcher;
};

} // namespace Scena
