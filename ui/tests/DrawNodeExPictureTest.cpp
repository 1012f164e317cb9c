/*
 * Renders tinted shapes offscreen and reads single pixels to show that DrawNodeEx replaces the
 * colour a shape was drawn in with the node's displayed colour, keeping only the shape's alpha.
 * The plain DrawNode serves as the contrast.
 */
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/scenes/Scene.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/tests/UITestFixture.h"
#include "ui/widgets/DrawNodeEx.h"

#include <gmock/gmock.h>

namespace UITesting {
namespace {

using Scena::Testing::near;
using Scena::Testing::pixelAt;

class DrawNodeExPicture : public UIRenderTest {
protected:
    // A square drawn in half-transparent red at (x, 100) to (x + 100, 200).
    template <typename Shapes> Shapes* Square(Scena::Node& parent, float x) {
        Shapes* shapes = Shapes::create(2.0f);
        // The border width is 0, so the sampled pixels come from the fill alone.
        shapes->drawPolygon({{x, 100}, {x, 200}, {x + 100, 200}, {x + 100, 100}}, {1, 0, 0, 0.5f},
                            0, {});
        parent.addChild(shapes);
        return shapes;
    }
};

// Half alpha over black gives 255 * 0.5, about 128. Multiplying red by green would give black, so
// a green pixel proves the tint replaces the drawn colour.
TEST_F(DrawNodeExPicture, AHalfTransparentRedPolygonOnAGreenTintedNodeDrawsGreenAtHalf) {
    DrawNodeEx* tinted = Square<DrawNodeEx>(*m_scene, 100);
    tinted->setColor({0, 255, 0});
    Scena::DrawNode* plain = Square<Scena::DrawNode>(*m_scene, 300);
    plain->setColor({0, 255, 0});
    const Scena::Image frame = Draw();
    EXPECT_TRUE(near(pixelAt(frame, {150, 150}), {0, 128, 0, 255})) << "green at half over black";
    EXPECT_TRUE(near(pixelAt(frame, {350, 150}), {128, 0, 0, 255}))
        << "the plain draw node keeps its red";
    EXPECT_TRUE(near(pixelAt(frame, {150, 250}), {0, 0, 0, 255})) << "nothing beside it";
}

TEST_F(DrawNodeExPicture, ATintOnACascadingParentRecoloursTheShapesEveryFrame) {
    Scena::Node* parent = Scena::Node::create();
    // Without cascading, the parent's tint would not reach the child's displayed colour.
    parent->setCascadeColorEnabled(true);
    m_scene->addChild(parent);
    Square<DrawNodeEx>(*parent, 100);
    parent->runAction(Scena::TintTo::create(1.0f, 0, 0, 255));
    // A frame of zero seconds starts the action without advancing it, so the first picture shows
    // the untouched white.
    runFrames(1, 0.0f);
    EXPECT_TRUE(near(pixelAt(Draw(), {150, 150}), {128, 128, 128, 255}))
        << "white at the start, whatever it was drawn in";
    runFrames(1, 0.5f);
    // Halfway from white to blue is about (128, 128, 255), and half alpha over black halves it to
    // (64, 64, 128).
    EXPECT_TRUE(near(pixelAt(Draw(), {150, 150}), {64, 64, 128, 255})) << "half way to blue";
    runFrames(1, 0.5f);
    EXPECT_TRUE(near(pixelAt(Draw(), {150, 150}), {0, 0, 128, 255}));
}

} // namespace
} // namespace UITesting
