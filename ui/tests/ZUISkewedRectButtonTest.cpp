/*
 * Checks the skewed button's style tables, its geometry, and its answers to mouse, touch and
 * enabling. Place() puts a button at kCentre and lets its three callbacks write into m_journal, so
 * a check covers which ran and in what order. Looks are read from the triangles stored in the face
 * and the shadow and compared with the style the button was made from. Tests that wait for an
 * animation run two frames of 0.05 seconds.
 */
#include "ui/buttons/ZUISkewedRectButton.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "ui/tests/UITestFixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace UITesting {
namespace {

using ::testing::ElementsAre;
using Types = ZUISkewedRectButtonTypes;

const Scena::Vec2 kCentre{400.0f, 300.0f};
// Well clear of a map entry at kCentre: the button is about 394 units wide, and this point is 600
// to the right.
const Scena::Vec2 kOutside{1000.0f, 560.0f};

// Reads the colour baked into the first triangle, not the node's colour property; with no
// triangles front() would be undefined.
Scena::Color4B FaceColour(const ZUISkewedRectButton& button) {
    return button.GetFace()->getTriangles().front().color;
}

// The style tables hold three channels while stored triangles carry four, so the opaque alpha is
// added for the comparison.
Scena::Color4B Bytes(const Scena::Color3B& colour) {
    return {colour.r, colour.g, colour.b, 255};
}

class ZUISkewedRectButtonTest : public UITest {
protected:
    // Small enough to sit inside the screen with room around it.
    ZUISkewedRectButton* Place(Types type = Types::MapEntry) {
        ZUISkewedRectButton* button = ZUISkewedRectButton::create(g_skewedButtons.at(type));
        button->setPosition(kCentre);
        button->SetCallback([this] { m_journal.push_back("callback"); });
        button->SetOnHoverCallback([this] { m_journal.push_back("hover"); });
        button->SetOnHoverEndCallback([this] { m_journal.push_back("hover end"); });
        m_scene->addChild(button);
        return button;
    }

    std::vector<std::string> m_journal;
};

TEST_F(ZUISkewedRectButtonTest, TheTableHoldsEveryStyleTheMenusUse) {
    EXPECT_EQ(g_skewedButtons.size(), 17u);
    for (int value : {7, 8, 9, 10}) {
        EXPECT_FALSE(g_skewedButtons.contains(static_cast<Types>(value))) << value;
    }
    EXPECT_EQ(g_skewedButtons.at(Types::CreateRoom).corner2,
              g_skewedButtons.at(Types::Wide).corner2);
    const ZUISkewedExpandableButtonProperties& arcade =
        g_skewedArcadeButtons.at(Types::ArcadeCarousel);
    EXPECT_EQ(g_skewedArcadeButtons.size(), 1u);
    EXPECT_EQ(arcade.corner2, Scena::Vec2(945.762f, 292.568f));
    EXPECT_EQ(arcade.faceExpanded, (Scena::Color3B{255, 207, 3}));
    EXPECT_EQ(arcade.offset, Scena::Vec2(-15, -15));
    EXPECT_EQ(arcade.expandedHeightFactor, 3.0f);
}

TEST_F(ZUISkewedRectButtonTest, TheShapeComesFromTheCornersPulledInByTheOutline) {
    struct Row {
        const char* name;
        Types type;
        Scena::Size content;
        Scena::Vec2 first;
    };
    // Some expected sizes are written as differences to show the outline's share: for the map
    // entry 412.552 - 18.061 = 394.491 wide and 254.383 - 18.872 = 235.511 high.
    const Row rows[] = {
        {"the main menu's story button", Types::MainMenuStory, {661, 884.5f}, {23.3f, -4.2f}},
        {"the race button: widths and heights differ per side",
         Types::Race,
         {652, 798 - 9.333f},
         {46.467f, -4.2f}},
        {"a map entry",
         Types::MapEntry,
         {412.552f - 18.061f, 254.383f - 18.872f},
         {13.861f, -4.2f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Not added to the scene: the geometry has to be complete once create() returns.
        ZUISkewedRectButton* button = ZUISkewedRectButton::create(g_skewedButtons.at(row.type));
        EXPECT_NEAR(button->getContentSize().width, row.content.width, 1e-3);
        EXPECT_NEAR(button->getContentSize().height, row.content.height, 1e-3);
        ASSERT_EQ(button->GetPolygon().size(), 4u);
        EXPECT_NEAR(button->GetPolygon()[0].x, row.first.x, 1e-4);
        EXPECT_NEAR(button->GetPolygon()[0].y, row.first.y, 1e-4);
        const Scena::Vec2 rest(row.content.width / 2, row.content.height / 2);
        // The face is centred across the content's width, and the shadow sits one style offset
        // away from it.
        EXPECT_EQ(button->GetFace()->getPosition(),
                  button->GetShadow()->getPosition() - g_skewedButtons.at(row.type).offset);
        EXPECT_NEAR(button->GetFace()->getPositionX(), rest.x, 1e-3);
        EXPECT_THAT(button->getChildren(), ElementsAre(button->GetShadow(), button->GetFace()));
        EXPECT_EQ(FaceColour(*button), Bytes(g_skewedButtons.at(row.type).face));
        EXPECT_EQ(button->GetShadow()->getTriangles().front().color,
                  Bytes(g_skewedButtons.at(row.type).shadow));
    }
}

TEST_F(ZUISkewedRectButtonTest, HoverAndPressRecolourTheFaceWithTheirSounds) {
    ZUISkewedRectButton* button = Place();
    const ZUISkewedRectButtonProperties& style = g_skewedButtons.at(Types::MapEntry);
    input().mouseMove(kCentre);
    EXPECT_EQ(FaceColour(*button), Bytes(style.hover));
    EXPECT_THAT(playedSounds(), ElementsAre("sound/ui/button/rollover.mp3"));
    input().touchBegan(1, kCentre);
    EXPECT_EQ(FaceColour(*button), Bytes(style.clicked));
    // Just the press sound is expected although the rollover played earlier: each reading returns
    // what has played since the one before.
    EXPECT_THAT(playedSounds(), ElementsAre("sound/ui/button/press.mp3"));
    runFrames(2, 0.05f);
    EXPECT_EQ(button->GetFace()->getPosition(), button->GetShadow()->getPosition())
        << "pressed onto the shadow";
    input().touchEnded(1, kCentre);
    // The hover ends before the callback runs. Moving the mouse away afterwards finds no hover
    // left to end, so the journal does not grow.
    EXPECT_THAT(m_journal, ElementsAre("hover", "hover end", "callback"));
    EXPECT_FALSE(button->IsHovered()) << "the normal look ends the hover";
    input().mouseMove(kOutside);
    EXPECT_THAT(m_journal, ElementsAre("hover", "hover end", "callback"));
}

TEST_F(ZUISkewedRectButtonTest, AReleaseOffTheButtonOrACancelEndsTheHoverWithoutTheCallback) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "released outside");
        m_journal.clear();
        ZUISkewedRectButton* button = Place();
        input().touchBegan(1, kCentre);
        input().touchMoved(1, kOutside);
        if (cancel) {
            input().touchCancelled(1, kOutside);
        } else {
            input().touchEnded(1, kOutside);
        }
        // A touch alone does not report "hover", but leaving the pressed state still reports its
        // end, so "hover end" can come without a start.
        EXPECT_THAT(m_journal, ElementsAre("hover end"));
        EXPECT_EQ(FaceColour(*button), Bytes(g_skewedButtons.at(Types::MapEntry).face));
        // Without this the second turn would have two buttons at kCentre.
        button->removeFromParent();
    }
}

TEST_F(ZUISkewedRectButtonTest, WithExpandOnHoveringScalesTheFaceAndWhatIsOnItOnly) {
    ZUISkewedRectButton* button = Place();
    Scena::Sprite* label = Scena::Sprite::create();
    button->AddSurfaceElement(label);
    button->SetExpand(true);
    input().mouseMove(kCentre);
    runFrames(2, 0.05f);
    EXPECT_FLOAT_EQ(button->GetFace()->getScale(), 1.2f);
    EXPECT_EQ(button->GetShadow()->getScale(), 1.0f);
    EXPECT_EQ(button->getScale(), 1.0f);
    // Component a is the horizontal scale of the whole chain: button 1.0, face 1.2, label 1.0.
    EXPECT_FLOAT_EQ(label->getNodeToWorldTransform().a, 1.2f) << "the surface scales with it";
    input().mouseMove(kOutside);
    runFrames(2, 0.05f);
    EXPECT_FLOAT_EQ(button->GetFace()->getScale(), 1.0f);

    button->SetExpand(false);
    input().mouseMove(kCentre);
    runFrames(2, 0.05f);
    EXPECT_EQ(button->GetFace()->getScale(), 1.0f);
}

TEST_F(ZUISkewedRectButtonTest, ADisabledButtonShowsItAndTakesNoPointerUntilEnabled) {
    ZUISkewedRectButton* button = Place();
    const ZUISkewedRectButtonProperties& style = g_skewedButtons.at(Types::MapEntry);
    button->Disable();
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(FaceColour(*button), Bytes(style.disabled));
    // The move and the tap both hit the button, so an empty journal and an unchanged colour show
    // that it ignored them.
    input().mouseMove(kCentre);
    input().tap(1, kCentre);
    EXPECT_TRUE(m_journal.empty());
    EXPECT_EQ(FaceColour(*button), Bytes(style.disabled));
    button->Enable();
    // The mouse is still over the button, yet enabling brings back the normal face and not the
    // hover colour.
    EXPECT_EQ(FaceColour(*button), Bytes(style.face));
    input().tap(1, kCentre);
    EXPECT_THAT(m_journal, ElementsAre("hover end", "callback"));
}

TEST_F(ZUISkewedRectButtonTest, SwallowingCanBeTurnedOff) {
    int behind = 0;
    auto* listener = Scena::EventListenerTouchOneByOne::create();
    // The comma expression counts the touch, then declines it by returning false.
    listener->onTouchBegan = [&behind](Scena::Touch*) { return ++behind, false; };
    input().addEventListenerWithFixedPriority(listener, 1);
    ZUISkewedRectButton* button = Place();
    input().tap(1, kCentre);
    EXPECT_EQ(behind, 0);
    button->SetSwallowTouches(false);
    input().tap(1, kCentre);
    EXPECT_EQ(behind, 1);
}

TEST_F(ZUISkewedRectButtonTest, AtAFixedPriorityItStillReactsAndLeavesNoListenerWhenDestroyed) {
    const std::size_t before = input().listenerCount();
    ZUISkewedRectButton* button = Place();
    // The extra reference keeps the button alive past removeFromParent(), so that the test can
    // tell what the removal undoes from what destruction undoes.
    button->retain();
    button->SetTouchEventToFixedPriority(-5);
    EXPECT_TRUE(button->IsRegisteredWithFixedPriority());
    EXPECT_EQ(button->GetTouchListener()->getFixedPriority(), -5);
    input().tap(1, kCentre);
    EXPECT_THAT(m_journal, ElementsAre("hover end", "callback"));

    button->removeFromParent();
    // A listener at a fixed priority is not tied to the node's place in the scene: one is left
    // after the removal, and it goes when the button is destroyed.
    EXPECT_EQ(input().listenerCount(), before + 1) << "the node's clean-up leaves it";
    button->release();
    runFrames(1, 0.0f);
    EXPECT_EQ(input().listenerCount(), before) << "gone with the button";
    input().tap(1, kCentre);
    EXPECT_THAT(m_journal, ElementsAre("hover end", "callback"));
}

} // namespace
} // namespace UITesting
