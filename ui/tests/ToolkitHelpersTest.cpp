/*
 * Checks three small helpers without rendering a picture: the platform query, the randomly shaped
 * text-field plate, and the tinted draw node. The last two are judged by the vertices they hold,
 * and the draw node is recoloured only when a draw list is built from the scene.
 */
#include "engine/nodes/DrawList.h"
#include "engine/nodes/DrawNode.h"
#include "foundation/utilities/EasyRandom.h"
#include "ui/platform/PlatformSpecific.h"
#include "ui/platform/TextHelper.h"
#include "ui/tests/UITestFixture.h"
#include "ui/widgets/DrawNodeEx.h"

#include <gmock/gmock.h>

namespace UITesting {
namespace {

class ToolkitHelpersTest : public UITest {};

TEST_F(ToolkitHelpersTest, ThisBuildReportsItsOwnPlatform) {
#if defined(__ANDROID__)
    EXPECT_EQ(PlatformSpecific::GetSystemPlatform(), 5);
    EXPECT_FALSE(PlatformSpecific::IsPC());
    EXPECT_TRUE(PlatformSpecific::IsMobile());
#else
    // The desktop build: the desktop controls, the mouse's tap hint.
    EXPECT_EQ(PlatformSpecific::GetSystemPlatform(), 1);
    EXPECT_TRUE(PlatformSpecific::IsPC());
    EXPECT_FALSE(PlatformSpecific::IsMobile());
#endif
}

TEST_F(ToolkitHelpersTest, EachTextFieldPlateHasItsOwnCornersEachPushedOutFiveToTwenty) {
    // A fixed seed makes the random corners the same on each run, so the final check that the two
    // plates differ can't fail by chance.
    Zavediduver::EasyRandom::Seed(7);
    Scena::DrawNode* first = TextHelper::CreateTextFieldBackground();
    Scena::DrawNode* second = TextHelper::CreateTextFieldBackground();
    const Scena::Vec2 box[4] = {{0, 0}, {0, 180}, {840, 180}, {840, 0}};
    for (const Scena::DrawNode* plate : {first, second}) {
        EXPECT_EQ(plate->getContentSize(), Scena::Size(840, 180));
        EXPECT_EQ(plate->getAnchorPoint(), Scena::Vec2(0.5f, 0.5f));
        const auto& triangles = plate->getTriangles();
        // An assertion that stops the test, since index 5 is read below and a shorter list would
        // be read past its end.
        ASSERT_GE(triangles.size(), 6u);
        EXPECT_EQ(triangles.front().color, (Scena::Color4B{255, 255, 255, 200}));
        EXPECT_EQ(triangles.back().color, (Scena::Color4B{255, 255, 255, 200})) << "the border";
        // The fan from the first corner: (0, 1, 2), (0, 2, 3).
        const Scena::Vec2 corners[4] = {triangles[0].position, triangles[1].position,
                                        triangles[2].position, triangles[5].position};
        for (int i = 0; i < 4; ++i) {
            // The shift is positive on both axes for each corner. So (0, 0) lands between (5, 5)
            // and (20, 20), and (840, 180) between (845, 185) and (860, 200).
            const Scena::Vec2 pushed = corners[i] - box[i];
            EXPECT_GE(pushed.x, 5);
            EXPECT_LE(pushed.x, 20);
            EXPECT_GE(pushed.y, 5);
            EXPECT_LE(pushed.y, 20);
        }
    }
    EXPECT_NE(first->getTriangles()[0].position, second->getTriangles()[0].position);
}

TEST_F(ToolkitHelpersTest, ATintedDrawNodeDrawsEveryShapeInItsDisplayedColourKeepingAlpha) {
    DrawNodeEx* shapes = DrawNodeEx::create();
    EXPECT_EQ(shapes->getLineWidth(), 2.0f);
    Scena::Node* parent = Scena::Node::create();
    parent->setCascadeColorEnabled(true);
    parent->addChild(shapes);
    m_scene->addChild(parent);
    shapes->drawPolygon({{0, 0}, {0, 10}, {10, 10}}, {1, 0, 0, 0.5f}, 0, {});
    shapes->drawPoint({3, 3}, 2, {0, 0, 1, 0.25f});
    shapes->drawLine({0, 0}, {5, 5}, {1, 1, 1, 1});
    shapes->setColor({0, 255, 0});
    parent->setColor({255, 255, 128});
    // Clears the flags set by the drawing calls, so the ones found after the build can only come
    // from recolouring.
    shapes->clearDirty();
    Scena::buildDrawList(*m_scene);
    EXPECT_TRUE(shapes->isTrianglesDirty());
    EXPECT_TRUE(shapes->isPointsDirty());
    EXPECT_TRUE(shapes->isLinesDirty());
    // The node's green times the parent's (255, 255, 128) is still plain green. Each shape keeps
    // its own alpha: 0.5 becomes 128, 0.25 becomes 64 and 1 becomes 255.
    EXPECT_EQ(shapes->getTriangles().front().color, (Scena::Color4B{0, 255, 0, 128}));
    EXPECT_EQ(shapes->getPoints().front().color, (Scena::Color4B{0, 255, 0, 64}));
    EXPECT_EQ(shapes->getLines().front().color, (Scena::Color4B{0, 255, 0, 255}));

    parent->setColor({255, 0, 255});
    // Added after the first recolouring, so the loop below covers both an old shape that must
    // change again and a new one that has never been tinted.
    shapes->drawSolidRect({20, 20}, {30, 30}, {0, 0, 1, 1});
    Scena::buildDrawList(*m_scene);
    for (const auto& vertex : shapes->getTriangles()) {
        EXPECT_EQ(vertex.color.r, 0) << "green times magenta: black";
        EXPECT_EQ(vertex.color.g, 0);
    }

    // With nothing to recolour, building the list must not mark the empty point and line lists as
    // changed.
    DrawNodeEx* empty = DrawNodeEx::create();
    m_scene->addChild(empty);
    Scena::buildDrawList(*m_scene);
    EXPECT_FALSE(empty->isPointsDirty());
    EXPECT_FALSE(empty->isLinesDirty());
}

} // namespace
} // namespace UITesting
