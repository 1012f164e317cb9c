/*
 * Draws transitions stopped part-way and checks the pictures at chosen points and against golden
 * images. Each row of the table builds a transition, says how far to run it and gives the points
 * to probe with their colours. The one test body puts a plain red scene under a plain blue one
 * with a sprite, steps the director into the transition and draws it once. Expected colours are
 * worked out after the draw, so they can use the opacities the transition holds at that moment.
 */
#include "engine/nodes/Sprite.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/Transition.h"

#include <functional>
#include <vector>

namespace Scena::Testing {
namespace {

constexpr Color3B kOutgoing{200, 40, 40};
constexpr Color3B kIncoming{40, 60, 200};

// Blends `top` over `under` as the expected pixel. The added 0.5 turns the cut to `uint8_t` into
// rounding: black at alpha 0.25 over 200 gives 150.5, stored as 150.
Color4B mix(const Color3B& top, float alpha, const Color3B& under) {
    auto channel = [alpha](uint8_t t, uint8_t u) {
        return uint8_t(float(t) * alpha + float(u) * (1.0f - alpha) + 0.5f);
    };
    return Color4B{channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), 255};
}

struct Probe {
    const char* what;
    Vec2 at;
    Color4B expected;
};

struct TransitionCase {
    const char* name;
    std::function<TransitionScene*(Scene* incoming)> make;
    // Seconds into the 0.5 s transition.
    float at;
    std::function<std::vector<Probe>(TransitionScene& transition)> probes;
};

const TransitionCase kTransitions[] = {
    {"fade_quarter_way", [](Scene* incoming) { return TransitionFade::create(0.5f, incoming); },
     0.125f,
     [](TransitionScene& transition) -> std::vector<Probe> {
         // The opacity is read from the transition rather than worked out from the time, so this
         // row checks the drawing of the curtain, not its timing.
         const float curtain =
             static_cast<TransitionFade&>(transition).getCurtainOpacity() / 255.0f;
         return {{"the outgoing scene under half the curtain", Vec2(30, 30),
                  mix(Color3B{0, 0, 0}, curtain, kOutgoing)}};
     }},
    {"move_in_from_above",
     [](Scene* incoming) { return TransitionMoveInT::create(0.5f, incoming); }, 0.2f,
     [](TransitionScene&) -> std::vector<Probe> {
         // At 0.4 the incoming scene has come down to 256 x 0.6 = 153.6.
         return {{"the outgoing scene below", Vec2(128, 100), mix(kOutgoing, 1, kOutgoing)},
                 {"the incoming scene above it", Vec2(30, 200), mix(kIncoming, 1, kIncoming)},
                 {"the incoming scene's sprite, moved with it", Vec2(134, 153.6f + 40 + 4),
                  Color4B{40, 200, 70, 255}}};
     }},
    {"fade_up_half_way", [](Scene* incoming) { return TransitionFadeUp::create(0.5f, incoming); },
     0.25f,
     [](TransitionScene& transition) -> std::vector<Probe> {
         const auto& fadeUp = static_cast<TransitionFadeUp&>(transition);
         // Each row of the outgoing scene fades by its own opacity, and the incoming scene shows
         // through from below.
         auto row = [&](int index) {
             return mix(kOutgoing, fadeUp.getRowOpacity(index, TransitionFadeUp::kRows) / 255.0f,
                        kIncoming);
         };
         // The halves added to the row index put each probe in the middle of its band, away from
         // the edge to the next row.
         const float band = 256.0f / TransitionFadeUp::kRows;
         return {{"the bottom row", Vec2(128, band * 0.5f), row(0)},
                 {"a middle row", Vec2(128, band * 5.5f), row(5)},
                 {"the top row", Vec2(128, band * 11.5f), row(11)}};
     }},
};

class TransitionPictures : public RenderTest,
                           public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionPictures, ShowBothScenesAsTheTransitionStands) {
    const TransitionCase& row = GetParam();
    Scene* outgoing = runScene();
    outgoing->addChild(LayerColor::create(Color4B{kOutgoing.r, kOutgoing.g, kOutgoing.b, 255}));
    Scene* incoming = Scene::create();
    incoming->addChild(LayerColor::create(Color4B{kIncoming.r, kIncoming.g, kIncoming.b, 255}));
    Sprite* sprite = Sprite::createWithSpriteFrameName("quad.png");
    // The move-in row's sprite probe counts on this place: it looks 6 right of and 4 above the
    // sprite's centre, after the scene's shift.
    sprite->setPosition(128, 40);
    incoming->addChild(sprite);
    TransitionScene* transition = row.make(incoming);
    director().replaceScene(transition);
    // A frame updates before it applies a scene change, so this empty frame only makes the
    // transition the running scene; the next one gives it its time.
    director().mainLoop(0.0f);
    director().mainLoop(row.at);
    // Had the transition ended, the director would have dropped its reference, and the pointer
    // could no longer be drawn or probed.
    ASSERT_EQ(director().getRunningScene(), transition);
    const Image frame = draw(*transition);
    for (const Probe& probe : row.probes(*transition)) {
        EXPECT_TRUE(near(pixelAt(frame, probe.at), probe.expected))
            << probe.what << " at (" << probe.at.x << ", " << probe.at.y << ")";
    }
    EXPECT_TRUE(matchesGolden(frame, row.name));
}

INSTANTIATE_TEST_SUITE_P(Transitions, TransitionPictures, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return testNameOf(info.param.name); });

} // namespace
} // namespace Scena::Testing
