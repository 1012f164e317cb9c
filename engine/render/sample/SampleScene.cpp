/*
 * Builds a demonstration scene from the sample sheet's frames, the sample font and drawn shapes.
 * Each helper adds one group of nodes to the scene it is given, and the z orders decide what
 * covers what: backdrop -1, shapes, clips and moving sprites 1, the darkening layer 2 and the
 * title 3. The darkening layer therefore dims the groups below it but not the title. Motion comes
 * from actions that repeat forever, so a picture of the scene depends on the frame at which it is
 * taken.
 */
#include "engine/render/sample/SampleScene.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/sample/SampleAssets.h"
#include "engine/scenes/Scene.h"

namespace Scena::Sample {

namespace {

Sprite* spriteOf(const char* frame, float x, float y, float scale) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    return sprite;
}

// Lays 9 x 6 tiles in a checkerboard, their positions 64 units apart.
void addFloor(Scene& scene) {
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 9; ++column) {
            Sprite* tile =
                spriteOf((row + column) % 2 == 0 ? "swatch.png" : "panel.png",
                         80.0f + float(column) * 64.0f, 80.0f + float(row) * 64.0f, 1.0f);
            // Both kinds of tile end up 64 x 64: the swatch is 32 x 32 and doubles both ways, the
            // panel is 64 x 32 and doubles only in height.
            tile->setScaleX((row + column) % 2 == 0 ? 2.0f : 1.0f);
            tile->setScaleY(2.0f);
            // Each tile differs in tint and opacity, and the values stay within a byte: opacity
            // runs from 120 to 220, red from 255 down to 55 and blue from 155 up to 255.
            tile->setOpacity(uint8_t(120 + 20 * row));
            tile->setColor(Color3B{uint8_t(255 - 25 * column), 255, uint8_t(155 + 20 * row)});
            scene.addChild(tile);
        }
    }
}

void addShapes(Scene& scene) {
    DrawNode* shapes = DrawNode::create();
    shapes->drawPolygon({{140, 300}, {200, 260}, {260, 300}, {240, 370}, {160, 370}},
                        Color4F{0.3f, 0.8f, 0.4f, 1.0f}, 4, Color4F{1, 1, 1, 1});
    shapes->drawSegment(Vec2(300, 260), Vec2(420, 380), 6, Color4F{0.9f, 0.2f, 0.2f, 1.0f});
    // Five dots from x = 460 to 580, their radii growing from 6 to 14.
    for (int i = 0; i < 5; ++i) {
        shapes->drawDot(Vec2(460.0f + float(i) * 30.0f, 300.0f), 6.0f + float(i) * 2.0f,
                        Color4F{0.2f, 0.4f, 1.0f, 1.0f});
    }
    scene.addChild(shapes, 1);
}

void addClips(Scene& scene) {
    // A round window: the disc's transparent corners do not count above the threshold.
    ClippingNode* porthole = ClippingNode::create(spriteOf("disc.png", 0, 0, 4));
    porthole->setAlphaThreshold(0.5f);
    porthole->setPosition(820, 430);
    // At scale 8 the picture is 192 x 128 and covers the whole disc, which at scale 4 is 112
    // across, so all four colours show in the window.
    porthole->addChild(spriteOf("quad.png", 0, 0, 8));
    scene.addChild(porthole, 1);

    ClippingRectangleNode* strip = ClippingRectangleNode::create(Rect(0, 0, 200, 40));
    strip->setPosition(40, 10);
    Label* clipped = Label::createWithTTF("clipped to a strip", SampleAssets::kFont, 40);
    clipped->setPosition(150, 20);
    strip->addChild(clipped);
    scene.addChild(strip, 1);

    // Half darkness outside the lit region.
    DrawNode* lit = DrawNode::create();
    // This rectangle serves only as the stencil. Inverting it below lets the half-opaque black
    // layer (128 of 255) show everywhere except inside it.
    lit->drawSolidRect(Vec2(40, 40), Vec2(620, 470), Color4F{0, 0, 0, 1});
    ClippingNode* darkness = ClippingNode::create(lit);
    darkness->setInverted(true);
    darkness->addChild(LayerColor::create(Color4B{0, 0, 0, 128}));
    scene.addChild(darkness, 2);
}

void addMotion(Scene& scene) {
    // A frame stored turned, then mirrored and rotated, so the three have to combine correctly.
    // One full turn takes 4 seconds and ends where it began, so the repeat has no jump.
    Sprite* turning = spriteOf("quad_turned.png", 800, 230, 6);
    turning->setFlippedX(true);
    turning->runAction(RepeatForever::create(RotateBy::create(4.0f, 360.0f)));
    scene.addChild(turning, 1);

    ProgressTimer* radial = ProgressTimer::create(Sprite::createWithSpriteFrameName("swatch.png"));
    radial->setType(ProgressTimer::Type::Radial);
    radial->setPosition(720, 90);
    radial->setScale(3);
    // The second step takes no time and sets the timer back to 0. Without it each repeat would
    // start at 100 and the timer would stay full after its first 2 seconds.
    radial->runAction(RepeatForever::create(
        Sequence::create({ProgressTo::create(2.0f, 100.0f), ProgressTo::create(0.0f, 0.0f)})));
    scene.addChild(radial, 1);

    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("panel.png"));
    bar->setType(ProgressTimer::Type::Bar);
    // The midpoint at the left edge and a change rate in x alone make the bar grow from left to
    // right at full height.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPosition(900, 90);
    bar->setScale(2);
    bar->runAction(RepeatForever::create(
        Sequence::create({ProgressTo::create(2.0f, 100.0f), ProgressTo::create(0.0f, 0.0f)})));
    scene.addChild(bar, 1);
}

} // namespace

Scene* makeSampleScene() {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{36, 40, 56, 255}), -1);
    addFloor(*scene);
    addShapes(*scene);
    addClips(*scene);
    addMotion(*scene);
    Label* title = Label::createWithTTF("Velmora", SampleAssets::kFont, 72);
    title->setTextColor(Color4B{255, 236, 200, 255});
    title->enableOutline(Color4B{140, 60, 20, 255}, 4);
    title->enableShadow(Color4B{0, 0, 0, 255}, Size(5, -5));
    title->setPosition(330, 520);
    scene->addChild(title, 3);
    return scene;
}

} // namespace Scena::Sample
