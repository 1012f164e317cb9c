/*
 * Checks what labels, draw nodes, clipping nodes and a composed scene hold or hand on to drawing,
 * without comparing pixels. The label tests read sizes straight after a setter, with no frame run
 * in between. The draw-node tests count vertices, and the tests that need a running scene flatten
 * it with buildDrawList and look at the items and clip regions. The last test turns a tree into
 * text with dumpTree and compares it with a fixed string. Expected label sizes rest on simple
 * metrics: a letter is half the font size wide, and a line is 1.25 times the font size tall.
 */
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawList.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "testsupport/engine/SceneTestFixture.h"
#include "engine/widgets/Button.h"

#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

using Labels = SceneTest;

TEST_F(Labels, ContentSizeFollowsTheTextAndTheLayoutAtOnce) {
    struct Row {
        const char* name;
        std::string text;
        float size;
        // Zero on an axis sets no limit there: {75, 0} wraps at 75 and lets the height grow with
        // the lines.
        Size dimensions;
        float kerning, spacing;
        int outline;
        Size expected;
        int lines;
    };
    const Row rows[] = {
        {"one character", "A", 20, {}, 0, 0, 0, {10, 25}, 1},
        {"width grows with the text", "ABCD", 20, {}, 0, 0, 0, {40, 25}, 1},
        {"kerning adds per character", "ABCD", 20, {}, 2.5f, 0, 0, {50, 25}, 1},
        {"line breaks stack lines", "AB\nCDEF", 20, {}, 0, 4, 0, {40, 58}, 2},
        {"code points, not bytes", "\xC3\xA9t\xC3\xA9", 20, {}, 0, 0, 0, {30, 25}, 1},
        {"wraps before a word past the width", "AAA BBB CC", 20, {75, 0}, 0, 0, 0, {75, 50}, 2},
        {"a long word breaks between letters", "ABCDEFGH", 20, {30, 0}, 0, 0, 0, {30, 75}, 3},
        {"given height wins", "A B", 20, {30, 100}, 0, 0, 0, {30, 100}, 1},
        {"outline on both sides", "AB", 20, {}, 0, 0, 3, {26, 31}, 1},
        {"empty text keeps one line", "", 20, {}, 0, 0, 0, {0, 25}, 1},
    };
    for (const Row& row : rows) {
        Label* label = Label::createWithTTF(row.text, "fonts/riffic.ttf", row.size, row.dimensions);
        label->setAdditionalKerning(row.kerning);
        label->setLineSpacing(row.spacing);
        // Rows with 0 skip the call, so they measure a label on which no outline was ever enabled.
        if (row.outline > 0) {
            label->enableOutline(Color4B{0, 0, 0, 255}, row.outline);
        }
        EXPECT_EQ(label->getContentSize(), row.expected) << row.name;
        EXPECT_EQ(label->getLines().size(), std::size_t(row.lines)) << row.name;
    }
}

TEST_F(Labels, SettingTextResizesAndLettersSitWhereTheyAreDrawn) {
    Label* label = Label::createWithTTF("Hi", "fonts/riffic.ttf", 40);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("Hello\nyou");
    EXPECT_EQ(label->getContentSize(), Size(100, 100));
    EXPECT_THAT(label->getLines(), ElementsAre("Hello", "you"));
    // The line break is not counted, 5 + 3 = 8, and takes no letter index either, so index 5 is
    // the "y" and 8 is one past the end.
    EXPECT_EQ(label->getStringLength(), 8);
    Sprite* y = label->getLetter(5);
    ASSERT_NE(y, nullptr);
    // Letters are placed by their centres with y pointing up: half of 20 across, and half of 50
    // above the bottom edge.
    EXPECT_EQ(y->getPosition(), Vec2(10, 25)) << "first letter of the second line";
    EXPECT_EQ(label->getLetter(8), nullptr);
    y->setVisible(false);
    // Asking for the same index again must show the change made through the earlier pointer.
    EXPECT_FALSE(label->getLetter(5)->isVisible());

    label->setHorizontalAlignment(TextHAlignment::Center);
    // "you" is 60 wide in a 100 wide label, so the line starts at 20 and its first letter is
    // centred at 30.
    EXPECT_EQ(label->getLetter(5)->getPosition(), Vec2(30, 25)) << "centred line";
    label->setTextColor(Color4B{1, 2, 3, 4});
    label->enableShadow(Color4B{0, 0, 0, 128});
    label->enableItalics();
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_TRUE(label->isItalics());
}

using DrawNodes = SceneTest;

// A draw node that follows its node colour as the game's own does: every vertex takes the
// displayed colour and keeps its alpha.
class FollowingDrawNode : public DrawNode {
public:
    static FollowingDrawNode* create() { return createObject<FollowingDrawNode>(2.0f); }
    // Overwrites the stored vertices, so the colours they were drawn with are lost. Only alpha
    // survives, which is why a shape drawn at half alpha is still at 128 after a tint.
    void updateDisplayedColor(const Color3B& displayed) override {
        for (auto* list : {&triangles(), &points(), &lines()}) {
            for (Vertex& vertex : *list) {
                vertex.color = {displayed.r, displayed.g, displayed.b, vertex.color.a};
            }
        }
        markTrianglesDirty();
    }
};

TEST_F(DrawNodes, ShapesBecomeVertexListsWithDirtyFlags) {
    DrawNode* node = DrawNode::create();
    EXPECT_EQ(node->getLineWidth(), 2.0f);
    EXPECT_FALSE(node->isTrianglesDirty());
    node->drawSolidRect(Vec2(0, 0), Vec2(10, 5), Color4F{1, 0, 0, 1});
    // A rectangle is two triangles with no shared vertices, hence 6.
    EXPECT_EQ(node->getTriangles().size(), 6u);
    EXPECT_TRUE(node->isTrianglesDirty());
    node->clearDirty();
    node->drawPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, Color4F{0, 1, 0, 0.5f}, 5.0f,
                      Color4F{0, 0, 1, 1});
    // The polygon's four corners fan into two triangles (6 vertices) and its four edges add 6
    // each, on top of the rectangle's 6: 36 in all.
    EXPECT_EQ(node->getTriangles().size(), 6u + 6u + 4u * 6u) << "fill fan and a quad per edge";
    // The rectangle holds indices 0 to 5, so 6 is the first vertex of the fill. Alpha 0.5 becomes
    // 127.5 and is rounded up to 128.
    EXPECT_EQ(node->getTriangles()[6].color, (Color4B{0, 255, 0, 128}));
    node->drawSolidCircle(Vec2(0, 0), 10, 0, 100, 1.0f, 0.5f, Color4F{});
    // A fan over 100 rim points has 98 triangles, two fewer than its points.
    EXPECT_EQ(node->getTriangles().size(), 36u + 98u * 3u);
    node->drawDot(Vec2(1, 1), 3, Color4F{});
    node->drawSegment(Vec2(0, 0), Vec2(10, 0), 1, Color4F{});
    node->drawLine(Vec2(0, 0), Vec2(1, 1), Color4F{});
    node->drawPoint(Vec2(2, 2), 4, Color4F{});
    EXPECT_EQ(node->getLines().size(), 2u);
    EXPECT_EQ(node->getPoints().size(), 1u);
    // The flags are reset first, so the dirty state checked below can only come from clear().
    node->clearDirty();
    node->clear();
    EXPECT_TRUE(node->getTriangles().empty());
    EXPECT_TRUE(node->isTrianglesDirty() && node->isLinesDirty() && node->isPointsDirty());
}

// The two draw nodes sit in different branches: one under a tinted parent that cascades its
// colour, the other directly under the scene with opacity 0.
TEST_F(DrawNodes, AFollowingNodeTakesTheDisplayedColourAndOpacityFadesEveryDrawNode) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    parent->setCascadeColorEnabled(true);
    scene->addChild(parent);
    FollowingDrawNode* following = FollowingDrawNode::create();
    following->drawPolygon({{0, 0}, {1, 0}, {1, 1}}, Color4F{1, 0, 0, 0.5f}, 0, Color4F{});
    parent->addChild(following);
    DrawNode* plain = DrawNode::create();
    plain->drawDot(Vec2(0, 0), 1, Color4F{1, 0, 0, 1});
    plain->setOpacity(0);
    scene->addChild(plain);

    parent->runAction(TintTo::create(0.5f, 0, 255, 0));
    // One frame as long as the tint completes it, so the parent is at exactly (0, 255, 0) when the
    // list is built.
    director().mainLoop(0.5f);
    const DrawList list = buildDrawList(*scene);
    // The plain parent node adds no item, while the node with opacity 0 still does.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(following->getTriangles()[0].color, (Color4B{0, 255, 0, 128}));
    EXPECT_EQ(plain->getTriangles()[0].color, (Color4B{255, 0, 0, 255})) << "plain ignores it";
    // Opacity travels in the draw item and leaves the vertices alone, so the vertex alpha above is
    // still 255.
    EXPECT_EQ(list.items[1].opacity, 0) << "opacity reaches the plain node's drawing";
}

using Clipping = SceneTest;

TEST_F(Clipping, TheStencilRunsWithItsClipperAndClipsTheChildren) {
    Scene* scene = runScene();
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect(Vec2(0, 0), Vec2(50, 50), Color4F{});
    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setInverted(true);
    clipper->setPosition(100, 0);
    Sprite* inside = Sprite::create();
    clipper->addChild(inside);
    scene->addChild(clipper);
    // The stencil was given to create() and not added as a child, so it runs only because its
    // clipper passes on entering the scene.
    EXPECT_TRUE(stencil->isRunning());
    stencil->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    director().mainLoop(1.0f);
    EXPECT_EQ(stencil->getPositionX(), 10.0f) << "the stencil animates";

    ClippingRectangleNode* window = ClippingRectangleNode::create(Rect(0, 0, 20, 30));
    window->addChild(Sprite::create());
    scene->addChild(window);
    Sprite* unclipped = Sprite::create();
    scene->addChild(unclipped);

    const DrawList list = buildDrawList(*scene);
    ASSERT_EQ(list.clips.size(), 2u);
    EXPECT_EQ(list.clips[0].kind, ClipRegion::Kind::Stencil);
    EXPECT_TRUE(list.clips[0].inverted);
    ASSERT_EQ(list.clips[0].stencil.size(), 1u);
    // The clipper's x of 100 plus the 10 the stencil has moved.
    EXPECT_EQ(list.clips[0].stencil[0].world.tx, 110.0f) << "stencil in the clipper's space";
    EXPECT_EQ(list.items[0].frame, nullptr) << "an empty sprite shows no frame";
    EXPECT_EQ(list.clips[1].rect, Rect(0, 0, 20, 30));
    ASSERT_EQ(list.items.size(), 3u) << "neither the stencil nor the clipping nodes are drawn";
    // An item's clip is an index into list.clips, and -1 means that nothing clips it.
    EXPECT_EQ(list.items[0].clip, 0);
    EXPECT_EQ(list.items[1].clip, 1);
    EXPECT_EQ(list.items[2].clip, -1);

    window->setClippingEnabled(false);
    // With its clipping off the rectangle adds no region, which leaves the stencil's alone.
    EXPECT_EQ(buildDrawList(*scene).clips.size(), 1u);
    // The scene held the clipper, so this extra reference keeps it and its stencil alive for the
    // check after removal. It is paired with the release below.
    clipper->retain();
    clipper->removeFromParent();
    EXPECT_FALSE(stencil->isRunning()) << "the stencil left with its clipper";
    clipper->release();
}

// A composed scene as a screen builds one: a panel sprite with a title label, a progress bar,
// a draw node, a clipped picture, a hidden hint and a mirrored button with a title. The dump
// is the same every time it is built.
class ComposedScene : public SceneTest {
protected:
    // Builds the tree without running it and returns its dump. The frames must be registered
    // first, because the sprites are then created by frame name.
    std::string build() {
        SpriteFrameCache::getInstance().addSpriteFramesWithManifest(
            "panel.png 400 300\nicon.png 32 32\nbar.png 200 20\nok.png 120 48\n", "ui.png");
        Scene* scene = Scene::create();
        Sprite* panel = Sprite::createWithSpriteFrameName("panel.png");
        panel->setPosition(512, 288);
        panel->setScale(0.4f);
        scene->addChild(panel, 1, 7);
        Label* title = Label::createWithTTF("Floor 12", "fonts/riffic.ttf", 60);
        title->setPosition(200, 260);
        title->setColor({120, 69, 23});
        title->setRotation(3.5f);
        panel->addChild(title);
        ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("bar.png"));
        bar->setType(ProgressTimer::Type::Bar);
        bar->setPercentage(62.5f);
        panel->addChild(bar, 10);
        DrawNode* shade = DrawNode::create();
        shade->drawSolidRect(Vec2(0, 0), Vec2(1024, 576), Color4F{0, 0, 0, 0.5f});
        shade->setOpacity(128);
        // Added after the panel but with z -1, so it comes first among the scene's children in the
        // dump.
        scene->addChild(shade, -1);
        DrawNode* mask = DrawNode::create();
        mask->drawSolidCircle(Vec2(16, 16), 16, 0, 24, Color4F{});
        ClippingNode* clipper = ClippingNode::create(mask);
        Sprite* icon = Sprite::createWithSpriteFrameName("icon.png");
        icon->setFlippedX(true);
        clipper->addChild(icon);
        scene->addChild(clipper, 2);
        Label* hint = Label::createWithTTF("Tap", "fonts/boogaloo.ttf", 30);
        hint->setVisible(false);
        scene->addChild(hint, 3);
        Button* ok = Button::create("ok.png");
        ok->setTitleFontName("fonts/riffic.ttf");
        ok->setTitleFontSize(30);
        ok->setTitleText("OK");
        ok->setPosition(900, 60);
        ok->setFlippedX(true);
        scene->addChild(ok, 4);
        return dumpTree(*scene);
    }
};

TEST_F(ComposedScene, TheTreeDumpIsTheGoldenOneEveryTime) {
    // Children are listed by z, and sizes are given before scaling: the panel stays 400 by 300 at
    // scale 0.4. "Floor 12" at 60 is 8 * 30 = 240 wide and 75 tall. The mask's 24 points give 22
    // triangles. The button's flip lands on its inner sprite and not on its title, and both sit at
    // the button's centre, (60, 24). The hidden label is still listed.
    const std::string golden =
        "Scene pos=(0, 0) anchor=(0, 0) size=(1024, 576) z=0\n"
        "  DrawNode pos=(0, 0) anchor=(0, 0) size=(0, 0) z=-1 opacity=128 triangles=2 points=0 "
        "lines=0\n"
        "  Sprite tag=7 pos=(512, 288) anchor=(0.5, 0.5) size=(400, 300) scale=(0.4, 0.4) z=1 "
        "frame=\"panel.png\"\n"
        "    Label pos=(200, 260) anchor=(0.5, 0.5) size=(240, 75) rot=3.5 z=0 "
        "color=(120, 69, 23) text=\"Floor 12\" font=fonts/riffic.ttf@60\n"
        "    ProgressTimer pos=(0, 0) anchor=(0.5, 0.5) size=(200, 20) z=10 percent=62.5\n"
        "  ClippingNode pos=(0, 0) anchor=(0, 0) size=(0, 0) z=2 threshold=1\n"
        "    stencil: DrawNode pos=(0, 0) anchor=(0, 0) size=(0, 0) z=0 triangles=22 points=0 "
        "lines=0\n"
        "    Sprite pos=(0, 0) anchor=(0.5, 0.5) size=(32, 32) z=0 frame=\"icon.png\" flip=x\n"
        "  Label pos=(0, 0) anchor=(0.5, 0.5) size=(45, 37.5) z=3 hidden text=\"Tap\" "
        "font=fonts/boogaloo.ttf@30\n"
        "  Button pos=(900, 60) anchor=(0.5, 0.5) size=(120, 48) z=4\n"
        "    Sprite pos=(60, 24) anchor=(0.5, 0.5) size=(120, 48) z=-1 frame=\"ok.png\" flip=x\n"
        "    Label pos=(60, 24) anchor=(0.5, 0.5) size=(30, 37.5) z=1 text=\"OK\" "
        "font=fonts/riffic.ttf@30\n";
    const std::string first = build();
    EXPECT_EQ(first, golden);
    // Ends a frame between the builds, so the release pool is emptied before the second tree is
    // made. The frame names are registered again by that build and must not change the result.
    director().mainLoop(0.0f);
    EXPECT_EQ(build(), first);
}

} // namespace
} // namespace Scena::Testing
