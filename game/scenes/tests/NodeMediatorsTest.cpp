/*
 * Checks the mediators through which core code moves, nests and flips engine nodes. A test makes
 * real nodes, wraps one in a KivoNodeMediator or takes the mediator that a MediatedSprite carries,
 * calls it, and reads the result back from the node. Two local classes implement the core
 * interfaces without the engine: one must be refused as a child, the other records the calls
 * passed on to it. Nodes tested without a parent are retained at the start and released at the
 * end.
 */
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "game/scenes/nodes/KivoNodeMediator.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Scena::Node;
using Scena::Vec2;

class NodeMediators : public Scena::Testing::SceneTest {};

// A core-side mediator that the engine cannot attach.
class ForeignMediator final : public Zaro::NodeMediator {
public:
    // The answers are empty or fixed, because the test needs only an object of another mediator
    // class.
    GeometryLib::FPoint GetVisibleSize() const override { return {}; }
    GeometryLib::FPoint GetVisibleOrigin() const override { return {}; }
    void SetContentSize(float, float) override {}
    void SetAnchorPoint(float, float) override {}
    void SetPosition(float, float) override {}
    void SetZOrder(int) override {}
    void SetGlobalZOrder(int) override {}
    void SetRotation(float) override {}
    void SetOpacity(unsigned char) override {}
    void SetScale(float) override {}
    void SetVisible(bool) override {}
    void SetFlippedX(bool) override {}
    void SetFlippedY(bool) override {}
    GeometryLib::FPoint GetPosition() const override { return {}; }
    GeometryLib::FPoint GetContentSize() const override { return {}; }
    GeometryLib::FPoint ConvertToNodeSpace(const GeometryLib::FPoint& p) const override {
        return p;
    }
    float GetScale() const override { return 1.0f; }
    GeometryLib::FRect GetBoundingBox() const override { return {}; }
    void ScheduleUpdate() override {}
    void AddChild(Zaro::NodeMediator*) override {}
    void RemoveChild(Zaro::NodeMediator*) override {}
};

// Turns each call into a text with its arguments in order, so that one comparison of the list
// checks which calls arrived, with what values and in what sequence.
class RecordingVisual final : public Zaro::VisualNodeMediator {
public:
    void SetVisualState(unsigned int s) override { calls.push_back("visual " + std::to_string(s)); }
    void SetState(unsigned int s) override { calls.push_back("state " + std::to_string(s)); }
    void PlayStateAnimation(unsigned int a, unsigned int b) override {
        calls.push_back("anim " + std::to_string(a) + ">" + std::to_string(b));
    }
    void PlayVisualStateAnimation(unsigned int a, unsigned int b) override {
        calls.push_back("visual anim " + std::to_string(a) + ">" + std::to_string(b));
    }
    std::vector<std::string> calls;
};

// A trap's floor panel waits on its sprite's mediator; attaching the sprite to the map moves
// the panel beside it, where it stays on screen as it was, and detaching takes it away.
TEST_F(NodeMediators, AWaitingNodeIsAdoptedInPlaceAndLeavesWithItsChild) {
    Scena::Scene* scene = runScene();
    Node* map = Node::create();
    map->setPosition(Vec2(100.0f, 50.0f));
    scene->addChild(map);
    KivoNodeMediator mapMediator(map);

    MediatedSprite* trap = MediatedSprite::create();
    ASSERT_NE(trap, nullptr);
    trap->setPosition(Vec2(20.0f, 30.0f));
    trap->setScale(0.4f);
    Node* panel = Node::create();
    panel->setPosition(Vec2(10.0f, -5.0f));
    panel->setScale(2.0f);
    trap->addChild(panel);
    trap->GetMediator()->AddNodeToReparent(panel);

    mapMediator.AddChild(trap->GetMediator());
    EXPECT_EQ(trap->getParent(), map);
    EXPECT_EQ(panel->getParent(), map);
    // Where the panel would be on screen had it stayed inside the attached sprite.
    Vec2 before = trap->convertToWorldSpace(Vec2(10.0f, -5.0f));
    // Inside the sprite the panel's offset is scaled by 0.4, so (10, -5) becomes (4, -2) from the
    // sprite's own origin. Both points are taken to world space, where the map's position counts
    // the same in each.
    Vec2 after = map->convertToWorldSpace(panel->getPosition());
    EXPECT_NEAR(after.x, before.x, 1e-4f);
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    // The sprite's scale no longer reaches the panel once it is a sibling, so it is multiplied in:
    // 0.4 * 2.0 = 0.8.
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 0.8f);

    // Detaching takes the panel off the map, which may drop the last reference to it. This extra
    // one keeps it alive for the check of its parent.
    panel->retain();
    mapMediator.RemoveChild(trap->GetMediator());
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_TRUE(map->getChildren().empty());
    panel->release();
}

TEST_F(NodeMediators, OnlyEngineMediatorsCanBeAttached) {
    Node* root = Node::create();
    // The root has no parent to hold it, so the test keeps its own reference for as long as the
    // mediator wraps it.
    root->retain();
    KivoNodeMediator mediator(root);
    ForeignMediator foreign;
    // Null and a mediator of another class are refused alike, both on adding and on removing.
    for (Zaro::NodeMediator* child :
         {static_cast<Zaro::NodeMediator*>(nullptr), static_cast<Zaro::NodeMediator*>(&foreign)}) {
        try {
            mediator.AddChild(child);
            // Reached only if AddChild returns without throwing; without this line such a return
            // would pass unnoticed.
            ADD_FAILURE() << "attached a mediator of another kind";
        } catch (const std::runtime_error& error) {
            // The text is compared letter by letter, so a change of the message has to be made
            // here too.
            EXPECT_STREQ(error.what(), "Cannot add child of wrong derivied mediator!");
        }
        EXPECT_THROW(mediator.RemoveChild(child), std::runtime_error);
    }
    root->release();
}

// A flip is the sign of the scale: flipping twice stays flipped. A sprite flips vertically
// through its own flag instead.
TEST_F(NodeMediators, FlipsAreTheSignOfTheScale) {
    MediatedSprite* sprite = MediatedSprite::create();
    sprite->retain();
    sprite->setScale(0.4f);
    KivoNode1Mediator& mediator = *sprite->GetMediator();
    mediator.SetFlippedX(true);
    // The second call must leave -0.4. A flip that negated the scale on each call would be back at
    // 0.4 here.
    mediator.SetFlippedX(true);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), -0.4f);
    mediator.SetFlippedX(false);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.4f);
    mediator.SetFlippedY(true);
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.4f);

    Node* node = Node::create();
    node->retain();
    KivoNodeMediator plain(node);
    // On a plain node the vertical flip goes into the scale: 1 becomes -1 and stays there on the
    // second call.
    plain.SetFlippedY(true);
    plain.SetFlippedY(true);
    EXPECT_FLOAT_EQ(node->getScaleY(), -1.0f);
    node->release();
    sprite->release();
}

TEST_F(NodeMediators, ASizeFromTheCoreStopsTheSpriteStretching) {
    MediatedSprite* sprite = MediatedSprite::create();
    sprite->retain();
    // The size must read back as given, and stretching must be off afterwards.
    sprite->GetMediator()->SetContentSize(64.0f, 32.0f);
    EXPECT_FALSE(sprite->isStretchEnabled());
    EXPECT_FLOAT_EQ(sprite->GetMediator()->GetContentSize().x, 64.0f);
    EXPECT_FLOAT_EQ(sprite->GetMediator()->GetContentSize().y, 32.0f);
    sprite->release();
}

TEST_F(NodeMediators, VisualCallsGoToTheCurrentVisualMediator) {
    MediatedSprite* sprite = MediatedSprite::create();
    sprite->retain();
    KivoNode1Mediator& mediator = *sprite->GetMediator();
    mediator.SetState(3); // the null visual mediator: nothing happens
    RecordingVisual visual;
    // The mediator gets a pointer to a local, which lives until the end of the test and so
    // outlasts the calls below.
    mediator.SetVisualMediator(&visual);
    mediator.SetVisualState(1);
    mediator.SetState(2);
    mediator.PlayStateAnimation(0, 1);
    mediator.PlayVisualStateAnimation(1, 0);
    // Four entries and no "state 3": the call made before the recorder was set is not replayed to
    // it.
    EXPECT_EQ(visual.calls,
              (std::vector<std::string>{"visual 1", "state 2", "anim 0>1", "visual anim 1>0"}));
    sprite->release();
}

TEST_F(NodeMediators, AMediatedSpriteOverAMissingFrameIsNotMade) {
    // Failure shows as nullptr and not as an exception, so a caller has to check the result.
    EXPECT_EQ(MediatedSprite::create("no such frame.png"), nullptr);
}

TEST_F(NodeMediators, FloatZOrdersAreTruncatedTowardZero) {
    Node* node = Node::create();
    node->retain();
    struct Row {
        float z;
        int local;
    };
    // The fraction is dropped toward zero: -12.9 gives -12, where rounding down would give -13.
    // 1004500 is small enough for a float to hold exactly. 3e9 and -3e9 lie outside the int range
    // and must end at its largest and smallest value; a bare cast of such a float to int is
    // undefined in C++.
    for (Row row : {Row{12.9f, 12}, Row{-12.9f, -12}, Row{1004500.0f, 1004500},
                    Row{3e9f, 2147483647}, Row{-3e9f, -2147483647 - 1}}) {
        KivoZOrderHelper::SetLocalZOrder(*node, row.z);
        EXPECT_EQ(KivoZOrderHelper::GetLocalZOrder(*node), row.local) << row.z;
        KivoZOrderHelper::SetGlobalZOrder(*node, row.z);
        // The expected int is compared as a float, so 2147483647 is rounded to 2147483648 here.
        EXPECT_EQ(node->getGlobalZOrder(), static_cast<float>(row.local)) << row.z;
    }
    KivoZOrderHelper::SetGlobalZOrder(*node, 7);
    EXPECT_EQ(KivoZOrderHelper::GetGlobalZOrder(*node), 7);
    node->release();
}

} // namespace
