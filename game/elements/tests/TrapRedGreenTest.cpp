// The red-green trap's sign: its switches, sounds and bar in each state, and the blinking zone
// it lays over the trap's cells.
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/nodes/ProgressTimer.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "game/elements/traps/RedGreenSignKivo2D.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "testsupport/elements/TrapRecords.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <gmock/gmock.h>

namespace TrapTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kDt = 0.005f;

// Tints land on a byte either side of their target as frame times add up.
::testing::AssertionResult near(const Scena::Color3B& actual, const Scena::Color3B& expected) {
    return Scena::Testing::near({actual.r, actual.g, actual.b, 255},
                                {expected.r, expected.g, expected.b, 255}, 2);
}

class TrapRedGreen : public TrapTest {
protected:
    RedGreenSignKivo2D* LoadSign(float on, float off, bool initiallyOn = false) {
        auto record = Zaro::Testing::MakeTrapRecord(10015, 1, {2, 3}, {0.0f, on, off});
        record->initiallyOn = initiallyOn ? 1 : 0;
        record->coveredGrids = {{2, 3}, {3, 3}, {2, 4}};
        return dynamic_cast<RedGreenSignKivo2D*>(LoadOne(std::move(record)));
    }
    // Steps until `seconds` after the state was set (the sign takes it in the first frame).
    void RunFor(float seconds) { runFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    static bool ShowsGreen(const RedGreenSign& sign) {
        return sign.GetMan()->getOpacity() == 255 && sign.GetHand()->getOpacity() == 0;
    }
    static bool ShowsRed(const RedGreenSign& sign) {
        return sign.GetHand()->getOpacity() == 255 && sign.GetMan()->getOpacity() == 0;
    }
};

// The sign shows the face of the state its trap is in when it is made, with a full bar: a
// trap that rests live kills movers from the first step, so it shows the hand at once.
TEST_F(TrapRedGreen, TheSignStandsAboveItsRowAndStartsWithTheFaceOfItsTrapsState) {
    const struct {
        const char* name;
        bool initiallyOn;
        uint8_t hand;
        uint8_t man;
    } rows[] = {
        {"a trap resting off shows the man", false, 0, 255},
        {"a trap resting live shows the hand", true, 255, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RedGreenSignKivo2D* node = LoadSign(1.0f, 1.0f, row.initiallyOn);
        const RedGreenSign& sign = *node->GetSign();
        EXPECT_EQ(KivoZOrderHelper::GetLocalZOrder(*node),
                  m_zOrders->GetIMEZOrderFromGridY(3) + 200);
        EXPECT_FLOAT_EQ(node->getScale(), 0.4f);
        EXPECT_EQ(sign.GetHand()->getOpacity(), row.hand);
        EXPECT_EQ(sign.GetMan()->getOpacity(), row.man);
        EXPECT_FLOAT_EQ(sign.GetBar()->GetTimer()->getPercentage(), 100.0f);
        // Hand and man in the middle of the base picture, the bar above it.
        const Scena::Size base = sign.getContentSize();
        EXPECT_EQ(sign.GetHand()->getPosition(), Scena::Vec2(base.width / 2, base.height / 2));
        EXPECT_EQ(sign.GetMan()->getPosition(), Scena::Vec2(base.width / 2, base.height / 2));
        EXPECT_EQ(sign.GetBar()->getPosition(), Scena::Vec2(base.width / 2, base.height + 10));
    }
}

// From idle into the first half of the off time: green at once, red with the stop sound 0.1 s
// before the live phase, the bar draining over the half.
TEST_F(TrapRedGreen, LeavingIdleShowsGreenThenRedJustBeforeTheLivePhase) {
    const RedGreenSign& sign = *LoadSign(1.0f, 1.6f)->GetSign();
    SetIntervalState(1, 0);
    RunFor(0.02f);
    EXPECT_TRUE(ShowsGreen(sign));
    RunFor(0.68f);
    EXPECT_THAT(playedFiles(), IsEmpty());
    RunFor(0.02f);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/redgreen/stop.mp3"));
    RunFor(0.1f);
    EXPECT_TRUE(ShowsRed(sign));
    EXPECT_NEAR(sign.GetBar()->GetTimer()->getPercentage(), 0.0f, 1.0f);
}

// The live phase: the bar fills, and green comes with the go sound 0.1 s before it ends; the
// off time's action then turns it red 0.1 s before the next live phase.
TEST_F(TrapRedGreen, TheLivePhaseFillsTheBarAndEndsGreen) {
    const RedGreenSign& sign = *LoadSign(1.0f, 1.0f)->GetSign();
    SetIntervalState(1, 0);
    RunFor(0.5f);
    playedFiles();
    SetIntervalState(1, 1);
    RunFor(0.5f);
    EXPECT_NEAR(sign.GetBar()->GetTimer()->getPercentage(), 50.0f, 5.0f);
    RunFor(0.42f);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/redgreen/go.mp3"));
    RunFor(0.1f);
    EXPECT_TRUE(ShowsGreen(sign));
    SetIntervalState(1, 2);
    RunFor(0.88f);
    EXPECT_THAT(playedFiles(), IsEmpty());
    RunFor(0.04f);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/redgreen/stop.mp3"));
    RunFor(0.1f);
    EXPECT_TRUE(ShowsRed(sign));
}

TEST_F(TrapRedGreen, ShortTimesSwitchAtOnce) {
    const RedGreenSign& sign = *LoadSign(0.05f, 0.1f)->GetSign();
    SetIntervalState(1, 0);
    RunFor(0.02f);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/redgreen/stop.mp3"));
    SetIntervalState(1, 2);
    RunFor(0.01f);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/redgreen/stop.mp3"));
    EXPECT_TRUE(ShowsRed(sign));
    SetIntervalState(1, 1);
    RunFor(0.01f);
    EXPECT_THAT(playedFiles(), ElementsAre("sound/redgreen/go.mp3"));
    EXPECT_TRUE(ShowsGreen(sign));
}

TEST_F(TrapRedGreen, IdleStopsEverythingAndShowsGreen) {
    RedGreenSignKivo2D* node = LoadSign(1.0f, 1.0f);
    SetIntervalState(1, 0);
    RunFor(0.45f);
    playedFiles();
    SetIntervalState(1, 1);
    RunFor(0.45f);
    SetIntervalState(1, 3);
    RunFor(0.01f);
    EXPECT_TRUE(ShowsGreen(*node->GetSign()));
    EXPECT_EQ(node->GetSign()->getNumberOfRunningActions(), 0u);
    RunFor(1.0f);
    EXPECT_THAT(playedFiles(), IsEmpty());
}

// 64 units a cell from the lowest corner to the far corner of the highest cell, faint, in the
// floor-upper layer of its lowest row, blinking red and green.
TEST_F(TrapRedGreen, TheZoneCoversTheCellsAndBlinks) {
    RedGreenSignKivo2D* node = LoadSign(1.0f, 1.0f);
    Scena::Node* zone = node->GetZone();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->getParent(), static_cast<Scena::Node*>(m_map));
    EXPECT_EQ(zone->getPosition(), Scena::Vec2(128.0f, 192.0f));
    EXPECT_EQ(zone->getOpacity(), 40);
    EXPECT_EQ(KivoZOrderHelper::GetLocalZOrder(*zone),
              m_zOrders->GetFloorUpperZOrderFromPosY(192.0f));
    RunFor(0.5f);
    EXPECT_TRUE(near(zone->getColor(), {255, 0, 0}));
    RunFor(0.5f);
    EXPECT_TRUE(near(zone->getColor(), {0, 255, 0}));
    // Laid once.
    RunFor(0.1f);
    EXPECT_EQ(node->GetZone(), zone);
}

} // namespace
} // namespace TrapTesting
