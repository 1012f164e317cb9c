#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/sample/SampleAssets.h"
#include "engine/scenes/Scene.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <functional>

namespace Scena::Testing {
namespace {

struct BatchCase {
    const char* name;
    std::function<void(Scene& root)> build;
    int drawCalls;
};

Sprite* sheetSprite(int i) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(i % 2 == 0 ? "quad.png" : "swatch.png");
    sprite->setPosition(float(i % 16) * 16.0f, float(i / 16 % 16) * 16.0f);
    return sprite;
}

// A picture of its own: the placeholder of a missing file.
Sprite* loneSprite() {
    return Sprite::create("missing.png");
}

Label* label(int i) {
    Label* label = Label::createWithTTF(std::to_string(i), Sample::SampleAssets::kFont, 12);
    label->setPosition(float(i % 8) * 32.0f, float(i / 8) * 12.0f);
    return label;
}

const BatchCase kCases[] = {
    {"500 sprites of one sheet",
     [](Scene& root) {
         for (int i = 0; i < 500; ++i) {
             root.addChild(sheetSprite(i));
         }
     },
     1},
    {"100 labels",
     [](Scene& root) {
         for (int i = 0; i < 100; ++i) {
             root.addChild(label(i));
         }
     },
     1},
    {"sprites, then labels over them",
     [](Scene& root) {
         for (int i = 0; i < 300; ++i) {
             root.addChild(sheetSprite(i));
         }
         for (int i = 0; i < 50; ++i) {
             root.addChild(label(i), 1);
         }
     },
     2},
    {"every tenth sprite from another picture",
     [](Scene& root) {
         for (int i = 0; i < 100; ++i) {
             root.addChild(i % 10 == 9 ? loneSprite() : sheetSprite(i));
         }
     },
     // Nine runs of the sheet, each followed by the other picture, then nothing.
     20},
    {"colour layers and draw nodes share the white pixel",
     [](Scene& root) {
         for (int i = 0; i < 20; ++i) {
             LayerColor* layer = LayerColor::create(Color4B{10, 20, 30, 255}, 8, 8);
             layer->setPosition(float(i) * 10.0f, 0);
             root.addChild(layer);
         }
     },
     1},
    {"ten clips, one sprite each",
     [](Scene& root) {
         for (int i = 0; i < 10; ++i) {
             ClippingRectangleNode* clip =
                 ClippingRectangleNode::create(Rect(float(i) * 20.0f, 0, 20, 20));
             clip->addChild(sheetSprite(i));
             root.addChild(clip);
         }
     },
     10},
};

class Batching : public RenderTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(Batching, DrawCallsFollowTextureAndClipChangesNotItems) {
    Scene* root = runScene();
    GetParam().build(*root);
    draw(*root);
    EXPECT_EQ(offscreen().renderer().getFrameStats().drawCalls, GetParam().drawCalls);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Batching, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testNameOf(info.param.name); });

// Uploading a picture binds it; the batch still waiting when the next item brings a picture
// the renderer has not seen must be drawn with its own sheet. The clip before it made the
// renderer bind the sheet already, so only a binding it knows of is trusted.
class TextureBinding : public RenderTest {};

TEST_F(TextureBinding, APictureSeenForTheFirstTimeLeavesThePendingBatchOnItsSheet) {
    Scene* root = runScene();
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 128, 256));
    clip->addChild(sheetSprite(0));
    root->addChild(clip);
    Sprite* waiting = Sprite::createWithSpriteFrameName("swatch.png");
    waiting->setPosition(192, 64);
    root->addChild(waiting);
    Sprite* fresh = loneSprite();
    fresh->setPosition(192, 192);
    root->addChild(fresh);
    const Image frame = draw(*root);
    const Color3B swatch = Sample::SampleAssets::kSwatch;
    EXPECT_TRUE(near(pixelAt(frame, Vec2(192, 64)), Color4B{swatch.r, swatch.g, swatch.b, 255}));
}

} // namespace
} // namespace Scena::Testing
