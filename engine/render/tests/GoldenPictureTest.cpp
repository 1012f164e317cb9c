/*
 * Draws small scenes and checks each frame in two ways: a few probed pixels against colours worked
 * out by hand, and the whole picture against a stored one. The probes state what a scene is meant
 * to prove, while the stored picture notices changes elsewhere in the frame. A builder fills the
 * root and returns its probes before anything is drawn, so probe positions come from the nodes'
 * final transforms. Positions are in world units with y pointing up, on a canvas whose middle is
 * (128, 128).
 */
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/sample/SampleAssets.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "engine/scenes/Scene.h"

#include <functional>
#include <vector>

namespace Scena::Testing {
namespace {

using Sample::SampleAssets;

// A pixel that proves the scene's point, and the colour it must have.
struct Probe {
    const char* what;
    // In world coordinates; builders pass points of a turned or scaled node through inWorld first.
    Vec2 at;
    Color4B expected;
};

struct GoldenScene {
    // Serves as the test's name and as the key of the stored picture, so it must be unique and
    // hold just letters, digits and underscores. Renaming a scene also means renaming its picture.
    const char* name;
    // Builds the scene under `root`; returns its probes.
    std::function<std::vector<Probe>(Scene& root)> build;
};

// What a pixel reads where nothing was drawn.
constexpr Color4B kBackground{0, 0, 0, 255};

Color4B opaque(const Color3B& color) {
    return Color4B{color.r, color.g, color.b, 255};
}

// Source over destination, straight alpha, as a painter would mix them.
Color4B over(const Color3B& source, float alpha, const Color3B& destination) {
    // Adding 0.5 before the cast rounds to the nearest value instead of cutting off. White at
    // 128/255 over 40 gives 128 + 19.92 + 0.5 = 148.42, so 148. The largest sum, 255.5, still fits
    // a byte.
    auto mix = [alpha](uint8_t s, uint8_t d) {
        return uint8_t(float(s) * alpha + float(d) * (1.0f - alpha) + 0.5f);
    };
    return Color4B{mix(source.r, destination.r), mix(source.g, destination.g),
                   mix(source.b, destination.b), 255};
}

// Multiplies channel by channel with 255 standing for 1. The products are computed as int, so they
// do not overflow a byte, and the division cuts off: 200 * 128 / 255 is 100.39 and gives 100.
Color3B product(const Color3B& a, const Color3B& b) {
    return Color3B{uint8_t(a.r * b.r / 255), uint8_t(a.g * b.g / 255), uint8_t(a.b * b.b / 255)};
}

// Takes a point in the node's own units, counted from its lower left corner. Call it once the node
// has its parent, position, rotation and scale, since the result does not follow later changes.
Vec2 inWorld(const Node& node, float x, float y) {
    return node.getNodeToWorldTransform().apply(Vec2(x, y));
}

Color4F floats(const Color3B& color) {
    return Color4F{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f};
}

const GoldenScene kScenes[] = {
    {"sprite_turned_scaled_flipped",
     [](Scene& root) -> std::vector<Probe> {
         Sprite* sprite = Sprite::createWithSpriteFrameName("quad.png");
         sprite->setPosition(128, 128);
         sprite->setRotation(30);
         // Makes the sprite 96 x 80, so its corners lie 62.5 from the centre. The probe at (20,
         // 20) is 152.7 away and stays clear at whatever angle.
         sprite->setScale(4, 5);
         // Mirrors the picture within the node and leaves the node's transform alone. Local (6,
         // 12), the middle of the upper left quarter, therefore stays on the left but shows the
         // colour painted on the right.
         sprite->setFlippedX(true);
         root.addChild(sprite);
         // The picture is 24 x 16; mirrored, its right half shows on the left.
         return {{"upper left shows the upper right", inWorld(*sprite, 6, 12),
                  opaque(SampleAssets::kGreen)},
                 {"upper right shows the upper left", inWorld(*sprite, 18, 12),
                  opaque(SampleAssets::kRed)},
                 {"lower left shows the lower right", inWorld(*sprite, 6, 4),
                  opaque(SampleAssets::kYellow)},
                 {"lower right shows the lower left", inWorld(*sprite, 18, 4),
                  opaque(SampleAssets::kBlue)},
                 {"outside the turned sprite", Vec2(20, 20), kBackground}};
     }},
    {"tint_under_cascading_parent",
     [](Scene& root) -> std::vector<Probe> {
         constexpr Color3B kUnder{0, 0, 255};
         constexpr Color3B kParentColor{255, 255, 128};
         constexpr Color3B kTint{128, 255, 200};
         root.addChild(LayerColor::create(opaque(kUnder)));
         Node* parent = Node::create();
         // The expected colour needs both flags: opacity and colour of the parent have to reach
         // the sprite, not just the parent itself.
         parent->setCascadeOpacityEnabled(true);
         parent->setCascadeColorEnabled(true);
         parent->setOpacity(128);
         parent->setColor(kParentColor);
         root.addChild(parent);
         Sprite* sprite = Sprite::createWithSpriteFrameName("swatch.png");
         sprite->setColor(kTint);
         sprite->setPosition(128, 128);
         sprite->setScale(4);
         parent->addChild(sprite);
         // Each channel tests another mix: red is reduced by the tint alone (128), green by
         // neither (255 and 255), and blue by both (200 and 128).
         const Color3B tinted = product(product(SampleAssets::kSwatch, kTint), kParentColor);
         return {{"the product of picture, tint and parent colour, half over the layer",
                  Vec2(128, 128), over(tinted, 128.0f / 255.0f, kUnder)},
                 {"the layer beside the sprite", Vec2(10, 10), opaque(kUnder)}};
     }},
    {"label_outline",
     [](Scene& root) -> std::vector<Probe> {
         constexpr Color4B kOutline{200, 30, 30, 255};
         Label* label = Label::createWithTTF("Idle", SampleAssets::kFont, 64);
         label->setTextColor(Color4B{255, 255, 255, 255});
         label->enableOutline(kOutline, 6);
         label->setPosition(128, 128);
         root.addChild(label);
         // The stem of the "I" stands in the middle of its advance; at 64 points it is a
         // little over 6 pixels wide, and the outline adds 6 on each side.
         const Label::LetterPlace first = label->getLetterPlaces().front();
         // The stem reaches a little over 3 pixels to either side of this middle and the outline 6
         // further, to about 9. A probe at stem + 6 thus lies well inside the outline, away from
         // both of its edges.
         const float stem = first.position.x + first.advance / 2.0f;
         const float middle = first.position.y;
         return {{"the stem is the text colour", inWorld(*label, stem, middle),
                  Color4B{255, 255, 255, 255}},
                 {"beside the stem is the outline", inWorld(*label, stem + 6.0f, middle), kOutline},
                 {"left of the text", inWorld(*label, -10.0f, middle), kBackground}};
     }},
    {"draw_node_shapes",
     [](Scene& root) -> std::vector<Probe> {
         constexpr Color3B kFill{0, 200, 0}, kBorder{255, 255, 255}, kSegment{230, 30, 30},
             kDot{40, 60, 240};
         DrawNode* shapes = DrawNode::create();
         // The border also covers ground outside the polygon: the probe at x 28 lies 2 left of the
         // edge at x 30.
         shapes->drawPolygon({{30, 30}, {120, 30}, {120, 110}, {30, 110}}, floats(kFill), 4,
                             floats(kBorder));
         // The probe (190, 80) is the middle of this line: (150 + 230) / 2 and (40 + 120) / 2.
         shapes->drawSegment(Vec2(150, 40), Vec2(230, 120), 5, floats(kSegment));
         // The probe (197, 217) is 17 off the centre both ways, inside the 20 of the dot's box but
         // 24.04 away in a straight line, so a dot drawn as a square would fail.
         shapes->drawDot(Vec2(180, 200), 20, floats(kDot));
         root.addChild(shapes);
         return {{"inside the polygon", Vec2(75, 70), opaque(kFill)},
                 {"on its border", Vec2(28, 70), opaque(kBorder)},
                 {"along the segment", Vec2(190, 80), opaque(kSegment)},
                 {"the dot's centre", Vec2(180, 200), opaque(kDot)},
                 {"the dot is round: its box's corner stays clear", Vec2(197, 217), kBackground},
                 {"away from everything", Vec2(240, 10), kBackground}};
     }},
    {"nested_rectangle_clips",
     [](Scene& root) -> std::vector<Probe> {
         constexpr Color3B kOuter{220, 60, 60}, kInner{60, 220, 60};
         ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(40, 40, 160, 160));
         outer->addChild(LayerColor::create(opaque(kOuter)));
         // The outer clip covers 40 to 200 both ways and this one 100 to 220, which leaves 100 to
         // 200 for the inner layer. At (210, 150) the inner clip alone would let it show; the
         // outer one must still cut it off.
         ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(100, 100, 120, 120));
         inner->addChild(LayerColor::create(opaque(kInner)));
         outer->addChild(inner);
         root.addChild(outer);
         return {{"inside the outer clip only", Vec2(60, 60), opaque(kOuter)},
                 {"inside both", Vec2(150, 150), opaque(kInner)},
                 {"inside the inner clip, outside the outer", Vec2(210, 150), kBackground},
                 {"outside both", Vec2(20, 20), kBackground}};
     }},
    {"inverted_stencil",
     [](Scene& root) -> std::vector<Probe> {
         constexpr Color3B kShown{200, 180, 40};
         DrawNode* stencil = DrawNode::create();
         // The square covers 64 to 192 both ways, so (128, 128) is inside it, while (20, 20) and
         // (220, 128) are outside.
         stencil->drawSolidRect(Vec2(64, 64), Vec2(192, 192), Color4F{0, 0, 0, 1});
         ClippingNode* clipper = ClippingNode::create(stencil);
         // Turns the rule around: the content shows where the stencil does not draw. Without it
         // the three probes would swap their results.
         clipper->setInverted(true);
         clipper->addChild(LayerColor::create(opaque(kShown)));
         root.addChild(clipper);
         return {{"where the stencil draws, nothing", Vec2(128, 128), kBackground},
                 {"outside the stencil, the content", Vec2(20, 20), opaque(kShown)},
                 {"right of the stencil, the content", Vec2(220, 128), opaque(kShown)}};
     }},
    {"alpha_threshold_stencils",
     [](Scene& root) -> std::vector<Probe> {
         constexpr Color3B kShown{60, 200, 120};
         // Builds the same clip twice, differing in place and threshold alone. The content layer
         // is not moved along with the disc, so what shows is decided by the stencil.
         auto clipAt = [&](float x, float threshold) {
             Sprite* disc = Sprite::createWithSpriteFrameName("disc.png");
             disc->setPosition(x, 128);
             disc->setScale(3);
             ClippingNode* clipper = ClippingNode::create(disc);
             clipper->setAlphaThreshold(threshold);
             clipper->addChild(LayerColor::create(opaque(kShown)));
             root.addChild(clipper);
         };
         // The disc is 32 pixels with a radius of 14, here 96 with 42.
         clipAt(64, 0.5f);
         // Both corner probes lie 40 right of and 40 above their disc's centre: 56.6 away, so
         // beyond the radius of 42, but inside the 96 x 96 picture. A threshold of 1 lets the
         // picture's whole rectangle count, so here the corner shows.
         clipAt(192, 1.0f);
         return {{"inside the disc", Vec2(64, 128), opaque(kShown)},
                 {"the disc's transparent corner does not count above 0.5", Vec2(104, 168),
                  kBackground},
                 {"a plain stencil counts its transparent corner", Vec2(232, 168), opaque(kShown)},
                 {"between the two", Vec2(128, 20), kBackground}};
     }},
    {"nested_stencils",
     [](Scene& root) -> std::vector<Probe> {
         constexpr Color3B kOuter{70, 90, 230}, kInner{240, 200, 60};
         DrawNode* outerShape = DrawNode::create();
         outerShape->drawSolidRect(Vec2(40, 40), Vec2(160, 160), Color4F{});
         ClippingNode* outer = ClippingNode::create(outerShape);
         outer->addChild(LayerColor::create(opaque(kOuter)));
         DrawNode* innerShape = DrawNode::create();
         // The circle is centred on the square's upper right corner. (140, 140) is 28.3 from that
         // centre and inside both shapes; (200, 160) is 40 from it, within the radius of 70, but
         // right of the square's edge at 160.
         innerShape->drawSolidCircle(Vec2(160, 160), 70, 0, 64, Color4F{});
         ClippingNode* inner = ClippingNode::create(innerShape);
         inner->addChild(LayerColor::create(opaque(kInner)));
         outer->addChild(inner);
         root.addChild(outer);
         return {{"inside the outer stencil only", Vec2(60, 60), opaque(kOuter)},
                 {"inside both", Vec2(140, 140), opaque(kInner)},
                 {"inside the inner stencil, outside the outer", Vec2(200, 160), kBackground},
                 {"outside both", Vec2(20, 220), kBackground}};
     }},
    {"radial_progress_quarter",
     [](Scene& root) -> std::vector<Probe> {
         ProgressTimer* timer =
             ProgressTimer::create(Sprite::createWithSpriteFrameName("swatch.png"));
         timer->setType(ProgressTimer::Type::Radial);
         // A quarter of a turn, 90 degrees clockwise from straight up. The probes keep off the
         // vertical and horizontal lines through the middle, where the sweep's edges run and a
         // pixel could fall either way.
         timer->setPercentage(25);
         timer->setPosition(128, 128);
         timer->setScale(4);
         root.addChild(timer);
         return {{"the upper right quarter is swept", inWorld(*timer, 24, 24),
                  opaque(SampleAssets::kSwatch)},
                 {"the lower right is not yet", inWorld(*timer, 24, 8), kBackground},
                 {"nor the lower left", inWorld(*timer, 8, 8), kBackground},
                 {"nor the upper left", inWorld(*timer, 8, 24), kBackground}};
     }},
    {"bar_progress",
     [](Scene& root) -> std::vector<Probe> {
         ProgressTimer* timer =
             ProgressTimer::create(Sprite::createWithSpriteFrameName("panel.png"));
         timer->setType(ProgressTimer::Type::Bar);
         // The bar grows from this point, here the left edge.
         timer->setMidpoint(Vec2(0, 0.5f));
         // Only the width follows the percentage. The height has a rate of 0 and stays whole,
         // which the probe near the lower edge at y 2 confirms.
         timer->setBarChangeRate(Vec2(1, 0));
         timer->setPercentage(60);
         timer->setPosition(128, 128);
         timer->setScale(3);
         root.addChild(timer);
         // 64 x 32 wide; 60 % from the left is 38.4.
         return {{"the filled part from the left", inWorld(*timer, 30, 16),
                  opaque(SampleAssets::kPanel)},
                 {"the rest is empty", inWorld(*timer, 45, 16), kBackground},
                 {"the bar keeps its whole height", inWorld(*timer, 10, 2),
                  opaque(SampleAssets::kPanel)}};
     }},
    {"colour_layers",
     [](Scene& root) -> std::vector<Probe> {
         constexpr Color3B kLayer{40, 120, 200}, kVeil{255, 255, 255};
         LayerColor* layer = LayerColor::create(opaque(kLayer), 120, 80);
         layer->setPosition(20, 30);
         root.addChild(layer);
         // The veil covers x 100 to 200 and y 80 to 180, the layer x 20 to 140 and y 30 to 110.
         // They overlap from (100, 80) to (140, 110), and (120, 95) is the middle of that. There
         // the blue channel is 128 + 99.6, so 228.
         LayerColor* veil = LayerColor::create(Color4B{255, 255, 255, 128}, 100, 100);
         veil->setPosition(100, 80);
         // Added after the layer, so it is drawn on top; the other order would hide the overlap
         // under the opaque layer.
         root.addChild(veil);
         return {{"the opaque layer", Vec2(40, 50), opaque(kLayer)},
                 {"half a white veil over it", Vec2(120, 95), over(kVeil, 128 / 255.0f, kLayer)},
                 {"the veil over the background", Vec2(180, 170),
                  over(kVeil, 128 / 255.0f, Color3B{0, 0, 0})},
                 {"outside both", Vec2(10, 240), kBackground}};
     }},
};

class GoldenPictures : public RenderTest, public ::testing::WithParamInterface<GoldenScene> {};

TEST_P(GoldenPictures, MatchTheCommittedPictureAndTheirProbes) {
    const GoldenScene& scene = GetParam();
    Scene* root = runScene();
    const std::vector<Probe> probes = scene.build(*root);
    const Image frame = draw(*root);
    for (const Probe& probe : probes) {
        // Expectations rather than assertions, so a frame that misses one probe still reports the
        // others and the picture comparison.
        EXPECT_TRUE(near(pixelAt(frame, probe.at), probe.expected))
            << probe.what << " at (" << probe.at.x << ", " << probe.at.y << ")";
    }
    EXPECT_TRUE(matchesGolden(frame, scene.name));
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenPictures, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

using Frames = RenderTest;

// Draws one picture from two sheet frames, upright and stored turned, and expects the same result
// on screen.
TEST_F(Frames, ARotatedFrameDrawsAsItsUnturnedTwin) {
    Scene* root = runScene();
    auto drawFrame = [&](const char* frame) {
        // Clears the previous sprite, which would otherwise be drawn under the new one and could
        // hide a gap.
        root->removeAllChildren();
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        sprite->setPosition(128, 128);
        sprite->setRotation(30);
        sprite->setScale(4, 5);
        sprite->setFlippedX(true);
        root->addChild(sprite);
        return draw(*root);
    };
    const Image plain = drawFrame("quad.png");
    const Image turned = drawFrame("quad_turned.png");
    // Shares the stored picture of the first scene above, so position, rotation, scale and flip
    // here must stay equal to the ones set there.
    EXPECT_TRUE(matchesGolden(turned, "sprite_turned_scaled_flipped"));
    // Sampling a turned frame may round differently, so a channel may be off by one step.
    EXPECT_LE(maxDifference(plain, turned), 1);
}

} // namespace
} // namespace Scena::Testing
