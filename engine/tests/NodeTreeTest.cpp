/*
 * Checks the node tree from the life of its objects up to geometry and colour. Objects come from
 * create functions with one reference that the release pool gives up in the next main loop, so the
 * tests retain what must live longer and count live objects to find leaks. The tree tests then
 * cover enter and exit hooks, the order of children and of drawing, the transforms between node,
 * parent and world space, and the opacity and colour handed down from parents. Tables of rows hold
 * the cases where one rule has several outcomes.
 */
#include "engine/assets/SpriteFrame.h"
#include "engine/base/ReleasePool.h"
#include "engine/nodes/DrawOrder.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <cmath>
#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Refuses to initialise, so that createObject() has to throw the new object away again and hand
// back null.
class FailingNode : public Node {
public:
    bool init() override { return false; }
};

using ObjectModel = SceneTest;

TEST_F(ObjectModel, CreateGivesNullWhenInitFailsAndLeavesNothing) {
    const int64_t before = Ref::liveObjects();
    EXPECT_EQ(createObject<FailingNode>(), nullptr);
    EXPECT_EQ(Ref::liveObjects(), before);
}

TEST_F(ObjectModel, CreatedObjectLivesUntilThePoolDrainsUnlessRetained) {
    Node* kept = Node::create();
    Node* dropped = Node::create();
    EXPECT_TRUE(ReleasePool::instance().contains(kept));
    kept->retain();
    // Counted with both nodes alive, so the expected values below go down by one for each node
    // that dies.
    const int64_t before = Ref::liveObjects();
    // The pool gives up its reference at the end of the frame. The dropped node dies with it, and
    // the kept one is left with the single reference from retain().
    director().mainLoop(0.0f);
    EXPECT_EQ(Ref::liveObjects(), before - 1) << "the unretained node went with the pool";
    EXPECT_EQ(kept->referenceCount(), 1u);
    (void)dropped;
    kept->release();
    // The last release destroys the node at once, without waiting for another frame.
    EXPECT_EQ(Ref::liveObjects(), before - 2);
}

TEST_F(ObjectModel, ATreeReleasedWithThePoolLeavesNothing) {
    const int64_t before = Ref::liveObjects();
    Node* root = Node::create();
    root->retain();
    for (int i = 0; i < 100; ++i) {
        Node* child = Node::create();
        root->addChild(child);
        child->addChild(Sprite::create());
    }
    // Drains the pool, after which the nodes below the root are held by their parents alone.
    // Without this step, releasing the root could not free them.
    director().mainLoop(0.0f);
    // One root, 100 children and one sprite below each make 201.
    EXPECT_EQ(Ref::liveObjects(), before + 201);
    root->release();
    EXPECT_EQ(Ref::liveObjects(), before);
}

// A node that keeps another node elsewhere in the tree, as a boss keeps its health bar in the
// scene, and takes it off its parent when it goes.
class KeeperNode : public Node {
public:
    void Keep(Node* kept) {
        m_kept = kept;
        // The extra reference keeps the node valid until the destructor, even if the tree has let
        // go of it by then. It is given back once, and the destructor reads m_kept without a test,
        // so this has to be called exactly once in the node's life.
        m_kept->retain();
    }
    ~KeeperNode() override {
        // The other node may already be off the tree. Otherwise it is removed here, possibly from
        // a parent that is itself being destroyed.
        if (m_kept->getParent() != nullptr) {
            m_kept->removeFromParentAndCleanup(true);
        }
        m_kept->release();
    }

private:
    Node* m_kept = nullptr;
};

TEST_F(ObjectModel, AChildGoingWithItsParentMayTakeASiblingOffTheParent) {
    const int64_t before = Ref::liveObjects();
    Node* root = Node::create();
    root->retain();
    KeeperNode* keeper = createObject<KeeperNode>();
    // The keeper is added first and its kept sibling later, with other nodes around both. When the
    // root goes, the keeper's destructor therefore changes the root's list of children while the
    // root is letting them go.
    root->addChild(keeper);
    for (int i = 0; i < 3; ++i) {
        root->addChild(Node::create());
    }
    Node* kept = Node::create();
    root->addChild(kept);
    keeper->Keep(kept);
    root->addChild(Node::create());
    director().mainLoop(0.0f);
    // The pool was drained before, so this is the root's last reference and the whole tree comes
    // down inside this call. An equal count afterwards shows that no sibling was skipped; a double
    // release would show up as well.
    root->release();
    EXPECT_EQ(Ref::liveObjects(), before);
}

using NodeHooks = SceneTest;

TEST_F(NodeHooks, EnterAndExitReachDescendantsParentFirstOnEntry) {
    Scene* scene = runScene();
    ProbeNode* parent = ProbeNode::create(&m_journal, "parent");
    parent->addChild(ProbeNode::create(&m_journal, "child"));
    scene->addChild(parent);
    // Entry takes two passes over the tree, each with the parent first: all "enter" lines come
    // before the first "entered", so by then the whole branch has entered.
    EXPECT_THAT(m_journal,
                ElementsAre("parent:enter", "child:enter", "parent:entered", "child:entered"));
    m_journal.clear();
    parent->removeFromParentAndCleanup(false);
    // Removal ran the exit hooks, but the pool still held both nodes, so they are destroyed only
    // in this frame. No "cleanup" line appears because the removal asked for none.
    director().mainLoop(0.0f);
    EXPECT_THAT(m_journal, ElementsAre("parent:exiting", "child:exiting", "parent:exit",
                                       "child:exit", "parent:destroyed", "child:destroyed"));
}

TEST_F(NodeHooks, ReaddingRunsEnterAgainButNeverInit) {
    Scene* scene = runScene();
    ProbeNode* node = ProbeNode::create(&m_journal, "n");
    // Lets the node survive its removal, so the same object is added twice and its init count can
    // be read at the end.
    node->retain();
    scene->addChild(node);
    node->removeFromParentAndCleanup(true);
    scene->addChild(node);
    EXPECT_EQ(node->inits, 1);
    EXPECT_THAT(m_journal, ElementsAre("n:enter", "n:entered", "n:exiting", "n:exit", "n:cleanup",
                                       "n:enter", "n:entered"));
    node->release();
}

TEST_F(NodeHooks, NodesOutsideARunningSceneGetNoEnter) {
    ProbeNode* parent = ProbeNode::create(&m_journal, "parent");
    parent->addChild(ProbeNode::create(&m_journal, "child"));
    EXPECT_TRUE(m_journal.empty());
    EXPECT_FALSE(parent->isRunning());
    director().mainLoop(0.0f);
    // Nodes that never entered a running scene must not hear exit hooks either; destruction is the
    // one thing they report.
    EXPECT_THAT(m_journal, ElementsAre("parent:destroyed", "child:destroyed"));
}

using NodeTree = SceneTest;

TEST_F(NodeTree, TagsFindChildrenAndRemovalsDetachThem) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, 8);
    parent->addChild(c);
    EXPECT_EQ(parent->getChildByTag(8), b);
    EXPECT_EQ(parent->getChildByTag(9), nullptr);
    // c was added without a tag, yet asking for the invalid tag must not find it: that value means
    // "no tag" and is not a tag to search by.
    EXPECT_EQ(parent->getChildByTag(Node::kInvalidTag), nullptr);
    EXPECT_EQ(b->getParent(), parent);

    parent->removeChildByTag(7);
    EXPECT_EQ(a->getParent(), nullptr);
    c->removeFromParent();
    EXPECT_THAT(parent->getChildren(), ElementsAre(b));
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(b->getParent(), nullptr);
}

TEST_F(NodeTree, ANodeHasOneParentAndNeverLiesBelowItself) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    // A second parent is refused, not quietly swapped for the first. To move a node, it has to be
    // taken off its old parent before it is added to the new one.
    EXPECT_THROW(Node::create()->addChild(child), std::logic_error);
    // The root has no parent, so the one-parent rule would let this through. It takes a walk up
    // the ancestors to see that the tree would become a ring.
    EXPECT_THROW(grandchild->addChild(root), std::logic_error);
    EXPECT_THROW(child->addChild(child), std::logic_error);
    EXPECT_THROW(root->addChild(nullptr), std::invalid_argument);
}

TEST_F(NodeTree, ChildrenGoByLocalZThenArrival) {
    struct Row {
        const char* name;
        std::vector<int> zOrders;  // in the order the children are added
        std::vector<int> expected; // indices into the added children, in tree order
    };
    const Row rows[] = {
        {"equal z keeps the order of adding", {0, 0, 0}, {0, 1, 2}},
        {"lower z first", {3, -1, 0}, {1, 2, 0}},
        {"equal z among others by arrival", {1, 0, 1, 0}, {1, 3, 0, 2}},
    };
    for (const Row& row : rows) {
        Node* parent = Node::create();
        std::vector<Node*> added;
        for (int z : row.zOrders) {
            added.push_back(Node::create());
            parent->addChild(added.back(), z);
        }
        std::vector<Node*> expected;
        for (int index : row.expected) {
            expected.push_back(added[static_cast<std::size_t>(index)]);
        }
        EXPECT_THAT(parent->getChildren(), ElementsAreArray(expected)) << row.name;
    }
}

TEST_F(NodeTree, ChangingZReordersAndReaddingRenewsArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    for (Node* n : {a, b, c}) {
        parent->addChild(n);
    }
    a->setLocalZOrder(2);
    EXPECT_THAT(parent->getChildren(), ElementsAre(b, c, a));
    // Back at z 0 the node returns to the front of its equals, because its arrival number dates
    // from the adding and not from the change of z.
    a->setLocalZOrder(0);
    EXPECT_THAT(parent->getChildren(), ElementsAre(a, b, c)) << "changing z keeps arrival";
    a->retain();
    a->removeFromParent();
    // Adding it again gives it a new arrival number, so at equal z it now comes last. The retain
    // and release around the move keep it alive in between.
    parent->addChild(a);
    a->release();
    EXPECT_THAT(parent->getChildren(), ElementsAre(b, c, a));
}

TEST_F(NodeTree, ManyZChangesKeepTheOrderAFullSortGives) {
    Node* parent = Node::create();
    std::vector<Node*> added;
    for (int i = 0; i < 200; ++i) {
        added.push_back(Node::create());
        parent->addChild(added.back(), i % 7);
    }
    // A fixed seed makes the run repeatable, and unsigned arithmetic may wrap without harm.
    uint32_t seed = 7;
    for (int change = 0; change < 2000; ++change) {
        seed = seed * 1664525u + 1013904223u;
        // Picks a node by the remainder and gives it a z from -4 to 4. Few values for 200 nodes
        // mean many ties, where arrival has to decide.
        added[seed % added.size()]->setLocalZOrder(int((seed >> 20) % 9) - 4);
        if (change % 50 == 0) {
            std::vector<Node*> expected = added;
            // Arrival differs between children of one parent, so no two compare as equal and the
            // unstable std::sort still has a single possible result.
            std::sort(expected.begin(), expected.end(), [](const Node* a, const Node* b) {
                return a->getLocalZOrder() != b->getLocalZOrder()
                           ? a->getLocalZOrder() < b->getLocalZOrder()
                           : a->getOrderOfArrival() < b->getOrderOfArrival();
            });
            ASSERT_THAT(parent->getChildren(), ElementsAreArray(expected)) << "after " << change;
        }
    }
}

TEST_F(NodeTree, DrawOrderIsGlobalZThenLocalZThenArrival) {
    Node* root = Node::create();
    Node* back = Node::create();
    Node* front = Node::create();
    Node* under = Node::create();
    Node* overlay = Node::create();
    Node* hidden = Node::create();
    // The names do not set the order: front and back share z 1, and front is added first, so it is
    // drawn first.
    root->addChild(front, 1);
    root->addChild(back, 1);
    root->addChild(under, -1);
    front->addChild(overlay);
    // Global z outranks the place in the tree, so the overlay is drawn after back although its
    // parent is drawn before it. The node under the root has z -1 and so comes even before its
    // parent.
    overlay->setGlobalZOrder(5.0f);
    root->addChild(hidden, 0);
    hidden->addChild(Node::create());
    // Hiding a node takes its whole branch out of the drawing, so neither it nor its child may
    // appear in the list.
    hidden->setVisible(false);
    EXPECT_THAT(collectDrawOrder(*root), ElementsAre(under, root, front, back, overlay));
}

// One case for the bounding box: the node's properties, and the box expected in the coordinates of
// its parent.
struct BoxRow {
    const char* name;
    Size size;
    Vec2 anchor;
    Vec2 position;
    float scaleX, scaleY;
    float rotation;
    Rect expected;
};

TEST_F(NodeTree, BoundingBoxIsTheAxisAlignedBoxInParentSpace) {
    // Scale and rotation work about the anchor, which lies at the position. In the mirrored row
    // the node reaches from -2.5 to 7.5 along x, and flipping gives -7.5 to 2.5, still 10 wide. A
    // clockwise quarter turn takes (x, y) to (y, -x), so 10 by 20 becomes 20 by 10 with its lower
    // edge at -10.
    const BoxRow rows[] = {
        {"plain node at its corner", {10, 20}, {0, 0}, {5, 5}, 1, 1, 0, {5, 5, 10, 20}},
        {"centred anchor", {10, 20}, {0.5f, 0.5f}, {0, 0}, 1, 1, 0, {-5, -10, 10, 20}},
        {"scaled about the anchor", {10, 20}, {0.5f, 0.5f}, {0, 0}, 2, 3, 0, {-10, -30, 20, 60}},
        {"mirrored keeps the box", {10, 20}, {0.25f, 0}, {0, 0}, -1, 1, 0, {-7.5f, 0, 10, 20}},
        {"quarter turn swaps the sides", {10, 20}, {0, 0}, {0, 0}, 1, 1, 90, {0, -10, 20, 10}},
        {"half turn about the centre", {10, 20}, {0.5f, 0.5f}, {1, 1}, 1, 1, 180, {-4, -9, 10, 20}},
        {"eighth turn widens the box",
         {10, 10},
         {0.5f, 0.5f},
         {0, 0},
         1,
         1,
         45,
         {-7.0710678f, -7.0710678f, 14.142136f, 14.142136f}},
    };
    for (const BoxRow& row : rows) {
        Node* node = Node::create();
        node->setContentSize(row.size);
        node->setAnchorPoint(row.anchor);
        node->setPosition(row.position);
        node->setScale(row.scaleX, row.scaleY);
        node->setRotation(row.rotation);
        const Rect box = node->getBoundingBox();
        // Compared with a tolerance, as the rotated rows go through sines and cosines in float.
        EXPECT_NEAR(box.minX(), row.expected.minX(), 1e-4f) << row.name;
        EXPECT_NEAR(box.minY(), row.expected.minY(), 1e-4f) << row.name;
        EXPECT_NEAR(box.size.width, row.expected.size.width, 1e-4f) << row.name;
        EXPECT_NEAR(box.size.height, row.expected.size.height, 1e-4f) << row.name;
    }
}

TEST_F(NodeTree, RotationIsClockwiseOnScreen) {
    Node* node = Node::create();
    node->setRotation(90.0f);
    // A point to the right of the origin turns to below it.
    const Vec2 p = node->getNodeToParentTransform().apply(Vec2(1, 0));
    EXPECT_EQ(p, Vec2(0, -1));
}

TEST_F(NodeTree, ARotationIn3DTurnsByItsZAngleAndKeepsTheOthers) {
    Node* node = Node::create();
    node->setRotation3D(Vec3{10, 20, 90});
    // Of the three angles, the plain rotation is the z one. The x and y angles are stored but
    // leave the 2D transform alone, and setRotation() below replaces z without touching them.
    EXPECT_EQ(node->getRotation(), 90.0f);
    EXPECT_EQ(node->getNodeToParentTransform().apply(Vec2(1, 0)), Vec2(0, -1));
    node->setRotation(45.0f);
    EXPECT_EQ(node->getRotation3D(), (Vec3{10, 20, 45}));
}

TEST(Vectors, LengthDistanceDirectionAndDotProduct) {
    struct Row {
        const char* name;
        Vec2 v;
        Vec2 w;
        float length;
        float distance;
        float dot;
        Vec2 direction;
    };
    const Row rows[] = {
        {"a 3-4-5 triangle", {3, 4}, {0, 0}, 5, 5, 0, {0.6f, 0.8f}},
        {"opposite unit vectors", {-1, 0}, {1, 0}, 1, 2, -1, {-1, 0}},
        {"a right angle", {0, 2}, {5, 0}, 2, std::sqrt(29.0f), 0, {0, 1}},
        {"the zero vector stays zero", {0, 0}, {1, 1}, 0, std::sqrt(2.0f), 0, {0, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(row.v.length(), row.length) << row.name;
        EXPECT_FLOAT_EQ(row.v.distance(row.w), row.distance) << row.name;
        EXPECT_FLOAT_EQ(row.v.dot(row.w), row.dot) << row.name;
        const Vec2 direction = row.v.getNormalized();
        EXPECT_FLOAT_EQ(direction.x, row.direction.x) << row.name;
        EXPECT_FLOAT_EQ(direction.y, row.direction.y) << row.name;
        // The in-place form must agree with the one that returns a copy, for the zero vector too.
        Vec2 inPlace = row.v;
        inPlace.normalize();
        EXPECT_EQ(inPlace, direction) << row.name;
    }
}

TEST(Colours, TheNamedGreyAndOrangeInEveryForm) {
    EXPECT_EQ(kGray, (Color3B{166, 166, 166}));
    EXPECT_EQ(kOrange, (Color3B{255, 127, 0}));
    EXPECT_EQ(kGray4B, (Color4B{166, 166, 166, 255}));
    EXPECT_EQ(kOrange4B, (Color4B{255, 127, 0, 255}));
    EXPECT_EQ(kGray4F, (Color4F{0.65f, 0.65f, 0.65f, 1.0f}));
    EXPECT_EQ(kOrange4F, (Color4F{1.0f, 0.5f, 0.0f, 1.0f}));
    // 0.65 x 255 = 165.75, so the result 166 shows that toBytes() rounds and does not cut off.
    EXPECT_EQ(kGray4F.toBytes(), kGray4B);
}

TEST_F(NodeTree, WorldAndNodeSpaceRoundTripThroughAThreeLevelChain) {
    Node* top = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setPosition(100, 50);
    top->setScale(1.25f);
    middle->setContentSize(Size(40, 30));
    middle->setAnchorPoint(Vec2(0.5f, 0.5f));
    middle->setPosition(-20, 35);
    middle->setRotation(30.0f);
    // A mirrored, uneven scale between two rotations skews the leaf. The way back therefore needs
    // a true matrix inverse; undoing the angles and scales as separate sums would miss.
    middle->setScale(-0.5f, 2.0f);
    leaf->setContentSize(Size(8, 8));
    leaf->setAnchorPoint(Vec2(0.5f, 0.05f));
    leaf->setPosition(7, -3);
    leaf->setRotation(-75.0f);
    leaf->setScale(0.4f);

    const Vec2 points[] = {{0, 0}, {512, 288}, {-300.5f, 1000.25f}, {1e3f, -1e3f}};
    for (const Vec2& world : points) {
        const Vec2 back = leaf->convertToWorldSpace(leaf->convertToNodeSpace(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        // The AR pair measures from the anchor and not from the corner, here a shift of (4, 0.4)
        // in an 8 by 8 leaf. Mixing one form with the other would put the point off by that shift.
        const Vec2 backAR = leaf->convertToWorldSpaceAR(leaf->convertToNodeSpaceAR(world));
        EXPECT_NEAR(backAR.x, world.x, 1e-3f);
        EXPECT_NEAR(backAR.y, world.y, 1e-3f);
    }
    // The leaf's anchor sits at its position in the middle node's space.
    const Vec2 anchorInWorld = leaf->convertToWorldSpaceAR(Vec2(0, 0));
    const Vec2 expected = middle->convertToWorldSpace(Vec2(7, -3));
    EXPECT_NEAR(anchorInWorld.x, expected.x, 1e-4f);
    EXPECT_NEAR(anchorInWorld.y, expected.y, 1e-4f);
}

TEST_F(NodeTree, TransformsCanBeSetUntilAPropertyChanges) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setPosition(10, 10);
    parent->setScale(2.0f);

    AffineTransform world;
    world.tx = 50;
    world.ty = 60;
    // The parent moves by 10 and doubles, so to land at (50, 60) in the world the child needs an
    // offset of (20, 25) and a scale of one half relative to it. The point (1, 1) then comes out
    // at (51, 61), free of the parent's scale.
    child->setNodeToWorldTransform(world);
    EXPECT_EQ(child->convertToWorldSpace(Vec2(1, 1)), Vec2(51, 61));

    AffineTransform shift;
    shift.tx = 3;
    child->setNodeToParentTransform(shift);
    EXPECT_EQ(child->getNodeToParentTransform(), shift);
    // Setting a property throws the given transform away, and the matrix is built from the
    // properties again: the origin goes to (1, 1), with nothing left of the shift by 3.
    child->setPosition(1, 1);
    EXPECT_EQ(child->getNodeToParentTransform().apply(Vec2(0, 0)), Vec2(1, 1));
}

TEST_F(NodeTree, DefaultAnchorsAndPositionParts) {
    Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create("f", Rect(0, 0, 32, 16)));
    EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getContentSize(), Size(32, 16));
    EXPECT_EQ(Scene::create()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1024, 576));
    EXPECT_EQ(LayerColor::create(Color4B{1, 2, 3, 4})->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(ProgressTimer::create(sprite)->getAnchorPoint(), Vec2(0.5f, 0.5f));

    Node* node = Node::create();
    node->setPosition3D(Vec3{1, 2, 3});
    // The single-axis setters must leave the rest alone, so the z of 3 survives both.
    node->setPositionX(5);
    node->setPositionY(6);
    EXPECT_EQ(node->getPosition3D(), (Vec3{5, 6, 3}));
}

TEST_F(NodeTree, DisplayedOpacityAndColourCascadeFromParentsThatCascade) {
    struct Row {
        const char* name;
        bool rootCascades, middleCascades;
        uint8_t leafOpacity;
        uint8_t expected;
    };
    // Opacities multiply as fractions of 255: 255 x 127 / 255 = 127, and one level further 127 x
    // 127 / 255 = 63.25, cut to 63. The switch on the direct parent decides, so in the last row
    // the root's switch cannot reach the leaf.
    const Row rows[] = {
        {"no cascading: own value", false, false, 200, 200},
        {"parent cascades: own x parent's", false, true, 255, 127},
        {"chain cascades: own x parent's displayed", true, true, 255, 63},
        {"a non-cascading parent stops the chain", true, false, 100, 100},
    };
    for (const Row& row : rows) {
        Node* root = Node::create();
        Node* middle = Node::create();
        Node* leaf = Node::create();
        root->addChild(middle);
        middle->addChild(leaf);
        root->setOpacity(127);
        middle->setOpacity(127);
        leaf->setOpacity(row.leafOpacity);
        // The switches are set after the opacities, so the displayed value has to follow a late
        // change of either.
        root->setCascadeOpacityEnabled(row.rootCascades);
        middle->setCascadeOpacityEnabled(row.middleCascades);
        EXPECT_EQ(leaf->getDisplayedOpacity(), row.expected) << row.name;
    }

    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor({255, 128, 0});
    child->setColor({128, 255, 255});
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 255, 255}));
    // From here the colours multiply channel by channel: 128 x 255 / 255 = 128, 255 x 128 / 255 =
    // 128 and 255 x 0 = 0. The child's own colour is not changed by it.
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 128, 0}));
}

} // namespace
} // namespace Scena::Testing
