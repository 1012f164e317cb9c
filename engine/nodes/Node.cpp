/*
 * Keeps a tree of retained children with their draw order, transforms and inherited colour and
 * opacity, and passes actions, timers and listeners to services taken from the Director. A child
 * added to a running node enters at once; a removed one runs its exit hooks and optional cleanup
 * before it is unlinked. Sorting is put off until the children are read, and the local transform
 * is cached until a setter marks it dirty. World transforms, displayed colour and displayed
 * opacity are worked out anew up the parent chain on each call.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawList.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Scena {

namespace {

// Arrival stamps are unique, so (local z, arrival) orders children totally and the same
// tree always sorts the same way.
uint64_t g_nextArrival = 1;

// The sort and the binary searches share this test, so a z change in a sorted list must also move
// the child or flag the list.
bool inTreeOrder(const Node* left, const Node* right) {
    if (left->getLocalZOrder() != right->getLocalZOrder()) {
        return left->getLocalZOrder() < right->getLocalZOrder();
    }
    return left->getOrderOfArrival() < right->getOrderOfArrival();
}

// Sine and cosine of a clockwise angle, exact at right angles so that tiles turned by
// multiples of 90 degrees keep integral corners.
void sineAndCosine(float degrees, float& sine, float& cosine) {
    const double turns = std::fmod(double(degrees), 360.0);
    if (std::fmod(turns, 90.0) == 0.0) {
        // Brings negative turns into 0 to 3: -90 gives -1, then 3, so the sine is -1 and the
        // cosine 0.
        const int quarter = (static_cast<int>(turns / 90.0) % 4 + 4) % 4;
        static constexpr float kSine[] = {0.0f, 1.0f, 0.0f, -1.0f};
        static constexpr float kCosine[] = {1.0f, 0.0f, -1.0f, 0.0f};
        sine = kSine[quarter];
        cosine = kCosine[quarter];
        return;
    }
    const double radians = double(degrees) * 3.14159265358979323846 / 180.0;
    sine = float(std::sin(radians));
    cosine = float(std::cos(radians));
}

} // namespace

// The three services are looked up once and used again in the destructor, so they must outlive the
// node.
Node::Node()
    : m_scheduler(&Director::getInstance().getScheduler()),
      m_actionManager(&Director::getInstance().getActionManager()),
      m_eventDispatcher(&Director::getInstance().getEventDispatcher()) {}

Node::~Node() {
    // The scheduler and the action manager hold plain pointers to this node.
    m_actionManager->removeAllActionsFromTarget(this);
    m_scheduler->unscheduleAllForTarget(this);
    m_eventDispatcher->removeEventListenersForTarget(this);
    // Every child is orphaned before any goes: a child's destructor may take a node it keeps
    // off its parent, and this node's list must not change while it is walked.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
    }
    for (Node* child : m_children) {
        // Returns the reference taken by `addChild`; a child retained elsewhere lives on without a
        // parent.
        child->release();
    }
}

Node* Node::create() {
    return createObject<Node>();
}

bool Node::init() {
    return true;
}

void Node::appendToDrawList(DrawList& list) {
    appendDrawList(*this, list);
}

template <typename Hook> void Node::forEachChild(Hook hook) {
    // A hook may add or remove children; work on a retained snapshot so that every child
    // present at the start gets the hook exactly once and none is freed under it.
    std::vector<Node*> snapshot = getChildren();
    for (Node* child : snapshot) {
        child->retain();
    }
    // The hooks run in tree order, as `getChildren` sorted the list before it was copied. A child
    // that an earlier hook removed still gets its own.
    for (Node* child : snapshot) {
        hook(child);
    }
    for (Node* child : snapshot) {
        child->release();
    }
}

void Node::onEnter() {
    // Set before the walk: a child added by one of the hooks is not in the snapshot, and
    // `addChild` enters it only if this node already counts as running.
    m_running = true;
    forEachChild([](Node* child) { child->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    m_transitionFinished = true;
    forEachChild([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    m_transitionFinished = false;
    forEachChild([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    m_running = false;
    // Cleared here too, for an exit without the transition hook. Left true, it would make
    // `addChild` report a finished transition too early once the node enters again.
    m_transitionFinished = false;
    forEachChild([](Node* child) { child->onExit(); });
}

// Strips the whole subtree of its actions, timers and listeners. A node removed without cleanup
// keeps them and can be added again with them in place.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    m_eventDispatcher->removeEventListenersForTarget(this);
    forEachChild([](Node* child) { child->cleanup(); });
}

void Node::update(float) {}

void Node::addChild(Node* child) {
    // The shorter overloads keep the child's own z and tag; a null child passes through so that
    // the last overload throws for all three.
    addChild(child, child != nullptr ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child != nullptr ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // All checks come before the first change, so a throw leaves both nodes as they were.
    if (child == nullptr) {
        throw std::invalid_argument("child is null");
    }
    if (child->m_parent != nullptr) {
        throw std::logic_error("child already has a parent");
    }
    // A root has no parent and passes the check above, yet it could be an ancestor of this node.
    // Such a loop would keep the walks up the parent chain from ever ending. Starting at `this`
    // also refuses a node as its own child.
    for (const Node* ancestor = this; ancestor != nullptr; ancestor = ancestor->m_parent) {
        if (ancestor == child) {
            throw std::logic_error("a node cannot be added below itself");
        }
    }
    m_eventDispatcher->invalidateOrder();
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = localZOrder;
    child->m_tag = tag;
    // A fresh stamp on each add puts a child that returns behind siblings of equal z.
    child->m_orderOfArrival = g_nextArrival++;
    m_children.push_back(child);
    // Appending keeps the order unless the newcomer sorts before the last child.
    if (m_children.size() > 1 && !m_childrenNeedSort) {
        // After a last child of z 2, a newcomer of z 1 asks for a sort, while one of z 2 stays put
        // because its stamp is later.
        m_childrenNeedSort = inTreeOrder(child, m_children[m_children.size() - 2]);
    }
    // Comes after linking, so the hooks already see the parent and the child's place in the list.
    if (m_running) {
        child->onEnter();
        if (m_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit hooks and the cleanup run while the child is still linked, so they can reach its
    // parent.
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The hooks may have removed the child already.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // The nested removal has then also released the child; a second release would take a reference
    // that belongs to someone else.
    if (it == m_children.end()) {
        return;
    }
    m_children.erase(it);
    m_eventDispatcher->invalidateOrder();
    child->m_parent = nullptr;
    // Last, since this may delete the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->m_parent != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // An unknown tag gives null, which `removeChild` ignores.
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent != nullptr) {
        // The parent may hold the last reference, so this node may be gone on return and nothing
        // here touches it afterwards.
        m_parent->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is read afresh each round because the hooks may change it; taking from the back
    // shifts no other child.
    while (!m_children.empty()) {
        detachChild(m_children.back(), cleanup);
    }
}

// Sorts on demand even though it is const. The reference is to the live list, so a caller that
// adds or removes children during a walk must copy it first, as `forEachChild` does.
const std::vector<Node*>& Node::getChildren() const {
    if (m_childrenNeedSort) {
        // Nearly sorted after a few z changes; insertion-friendly stable order is not needed
        // because the key is total.
        std::sort(m_children.begin(), m_children.end(), inTreeOrder);
        m_childrenNeedSort = false;
    }
    return m_children;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == kInvalidTag) {
        return nullptr;
    }
    // If several children share the tag, the first in tree order is returned.
    for (Node* child : getChildren()) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::setLocalZOrder(int localZOrder) {
    if (localZOrder == m_localZOrder) {
        return;
    }
    m_eventDispatcher->invalidateOrder();
    // The binary search below needs sorted siblings; if a sort is already due, storing the z is
    // enough.
    if (m_parent == nullptr || m_parent->m_childrenNeedSort) {
        m_localZOrder = localZOrder;
        if (m_parent != nullptr) {
            m_parent->m_childrenNeedSort = true;
        }
        return;
    }
    // The siblings are in order: move this one to its new place directly, so that a map
    // whose units change z every frame never sorts all its tiles again.
    std::vector<Node*>& siblings = m_parent->m_children;
    // Must come before the z changes, as the list is still sorted by the old value.
    const auto from = std::lower_bound(siblings.begin(), siblings.end(), this, inTreeOrder);
    m_localZOrder = localZOrder;
    // If the search misses this node, a full sort puts the list right.
    if (from == siblings.end() || *from != this) {
        m_parent->m_childrenNeedSort = true;
        return;
    }
    // Only this node can be out of place, so the siblings on either side stay searchable. With z
    // values A0 B1 C2, raising A to 5 rotates the list to B C A.
    if (from + 1 != siblings.end() && inTreeOrder(*(from + 1), this)) {
        const auto to = std::lower_bound(from + 1, siblings.end(), this, inTreeOrder);
        std::rotate(from, from + 1, to);
    } else if (from != siblings.begin() && inTreeOrder(this, *(from - 1))) {
        const auto to = std::lower_bound(siblings.begin(), from, this, inTreeOrder);
        // The mirror case: lowering C to -1 in A0 B1 C2 gives C A B.
        std::rotate(to, from, from + 1);
    }
}

void Node::setGlobalZOrder(float globalZOrder) {
    if (globalZOrder != m_globalZOrder) {
        m_globalZOrder = globalZOrder;
        m_eventDispatcher->invalidateOrder();
    }
}

void Node::setPosition(const Vec2& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setPosition3D(const Vec3& position) {
    setPosition(Vec2(position.x, position.y));
    // Kept aside: the 2D transform uses only x and y.
    m_positionZ = position.z;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    // An anchor of (0.5, 0.5) on a size of 100 x 40 is (50, 20).
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    // The anchor is a fraction of the size, so a new size moves the origin even when the position
    // stays.
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setRotation3D(const Vec3& degrees) {
    m_rotationX = degrees.x;
    m_rotationY = degrees.y;
    // Only the z angle turns the 2D transform; x and y are just stored.
    setRotation(degrees.z);
}

AffineTransform Node::getNodeToParentTransform() const {
    // While a custom transform is set, it wins over position, scale, rotation and anchor.
    if (m_hasCustomTransform) {
        return m_customTransform;
    }
    if (!m_transformDirty) {
        return m_transform;
    }
    float sine = 0.0f, cosine = 1.0f;
    sineAndCosine(m_rotation, sine, cosine);
    // Clockwise on screen with y up: (x, y) -> (x cos + y sin, -x sin + y cos).
    AffineTransform t;
    t.a = m_scaleX * cosine;
    t.b = -m_scaleX * sine;
    t.c = m_scaleY * sine;
    t.d = m_scaleY * cosine;
    const Vec2 anchor = getAnchorPointInPoints();
    // Chosen so that the anchor lands on the position. At (100, 100) with scale 2, no rotation and
    // the anchor at (50, 20), the offset is (0, 60), and 2 * 50 + 0 and 2 * 20 + 60 both give 100.
    t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
    m_transform = t;
    m_transformDirty = false;
    return t;
}

void Node::setNodeToParentTransform(const AffineTransform& transform) {
    m_customTransform = transform;
    m_hasCustomTransform = true;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = m_parent; p != nullptr; p = p->m_parent) {
        // `after` applies the node's own transform first, then that of each parent up to the root.
        t = p->getNodeToParentTransform().after(t);
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

void Node::setNodeToWorldTransform(const AffineTransform& transform) {
    if (m_parent == nullptr) {
        setNodeToParentTransform(transform);
        return;
    }
    // Cancels the parent's present world transform. What is stored is local, so the node still
    // follows when the parent moves later.
    setNodeToParentTransform(m_parent->getWorldToNodeTransform().after(transform));
}

Rect Node::getBoundingBox() const {
    // Covers the node's own content size only; children that reach outside it do not count.
    return getNodeToParentTransform().apply(
        Rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measured from the anchor: on a 100 x 40 node anchored at its middle, the node point (60, 20)
    // becomes (10, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

uint8_t Node::getDisplayedOpacity() const {
    // Each step asks the parent's cascade flag, so the first ancestor that does not cascade ends
    // the chain.
    if (m_parent == nullptr || !m_parent->m_cascadeOpacity) {
        return m_opacity;
    }
    // 255 leaves the other factor unchanged and fractions are cut off: 128 under 128 gives 64.
    return static_cast<uint8_t>(unsigned(m_opacity) * m_parent->getDisplayedOpacity() / 255u);
}

Color3B Node::getDisplayedColor() const {
    if (m_parent == nullptr || !m_parent->m_cascadeColor) {
        return m_color;
    }
    const Color3B parent = m_parent->getDisplayedColor();
    auto mix = [](uint8_t own, uint8_t inherited) {
        return static_cast<uint8_t>(unsigned(own) * inherited / 255u);
    };
    return {mix(m_color.r, parent.r), mix(m_color.g, parent.g), mix(m_color.b, parent.b)};
}

Action* Node::runAction(Action* action) {
    m_actionManager->addAction(action, this);
    return action;
}

void Node::stopAction(Action* action) {
    m_actionManager->removeAction(action);
}

void Node::stopAllActions() {
    m_actionManager->removeAllActionsFromTarget(this);
}

void Node::stopActionByTag(int tag) {
    m_actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    m_actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return m_actionManager->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return m_actionManager->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    // The lambda holds a plain `this`, which is sound because the destructor unschedules
    // everything filed under this target. `unscheduleUpdate` finds the entry by the same key.
    m_scheduler->schedule([this](float dt) { update(dt); }, this, this, 0.0f,
                          Scheduler::kRepeatForever, 0.0f, Scheduler::kUpdateKey);
}

void Node::unscheduleUpdate() {
    m_scheduler->unschedule(Scheduler::kUpdateKey, this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    // Filed under this node, so `cleanup` and the destructor drop the callback; whatever else it
    // captures must live until then.
    m_scheduler->schedule(std::move(callback), this, this, interval, Scheduler::kRepeatForever,
                          0.0f, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // The delay takes the slot that `schedule` fills with 0, and a count of 1 stands in place of
    // repeating forever.
    m_scheduler->schedule(std::move(callback), this, this, 0.0f, 1, delay, key);
}

void Node::unschedule(const std::string& key) {
    m_scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return m_scheduler->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    m_scheduler->unscheduleAllForTarget(this);
}

} // namespace Scena
