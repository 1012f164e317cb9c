// The boss cannons: the beam's chunks down the column, the counts of its fire animation, and the
// cannon over a core line trap of the boss floor popping up, firing and popping down.
#include "game/bosses/boss/CannonBeam.h"

#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/level/grid/GridMap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/actions/Action.h"
#include "engine/nodes/DrawNode.h"
#include "game/bosses/boss/BossEye.h"
#include "game/bosses/boss/CannonAnimHelper.h"
#include "game/bosses/boss/CannonBeamKivo2D.h"
#include "game/bosses/boss/LineIntervalTrap2DVisualMediator.h"
#include "game/bosses/tests/BossTestFixture.h"
#include "testsupport/elements/BossFightFloor.h"
#include "testsupport/elements/ElementWorld.h"

#include <gmock/gmock.h>
#include <memory>

namespace {

using BossTesting::BossTest;
using Zaro::EIntervalTrapState;
using Zaro::Testing::BossFightFloor;

// Checks the cannon from its parts up to the whole: the beam's chunk layout, the loop counts and
// durations of the fire animation, then a complete cannon node over a core trap. The trap's state
// is what the test and the node share: the test writes it and the node reacts during the following
// Step. The beam starts as the cannon's child and moves to the map layer at the first shot, so
// from then on the two have to be removed separately. The last test bounds the beam by its
// cannon's row.
class CannonBeamTest : public BossTest {};

TEST_F(CannonBeamTest, ChunksRunDownTheColumnOneATile) {
    struct Row {
        int length;
        std::size_t middles;
        bool end;
    };
    // From length 3 on, the beam is a top chunk, length minus 2 middles and an end; lengths 1 and
    // 2 show the top chunk alone.
    const Row rows[] = {{1, 0, false}, {2, 0, false}, {3, 1, true}, {4, 2, true}, {5, 3, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        CannonBeam* beam = CannonBeam::create(row.length);
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(beam->getContentSize(), (Scena::Size{160.0f, 160.0f}));
        EXPECT_EQ(beam->GetTopChunk()->getPosition(), Scena::Vec2(80.0f, 80.0f));
        ASSERT_EQ(beam->GetMiddleChunks().size(), row.middles);
        for (std::size_t i = 0; i < row.middles; ++i) {
            // Chunk centres lie one 160-unit tile apart, going down: the first middle is at 80 -
            // 160 = -80, the second at -240. They hang below the node's content box, which stays
            // one tile high.
            EXPECT_EQ(beam->GetMiddleChunks()[i]->getPosition(), Scena::Vec2(80.0f, 80.0f - 160.0f * (i + 1)));
        }
        ASSERT_EQ(beam->GetEndChunk() != nullptr, row.end);
        if (row.end) {
            // The end follows the last middle without a gap: at length 3 it sits at 80 - 320 =
            // -240, one tile under the single middle at -80.
            EXPECT_EQ(beam->GetEndChunk()->getPosition(), Scena::Vec2(80.0f, 80.0f - 160.0f * (row.length - 1)));
        }
    }
    // Lengths outside the range are clamped, not refused: too large gives kMaxLength and negative
    // gives 0.
    EXPECT_EQ(CannonBeam::create(100000)->GetLength(), CannonBeam::kMaxLength);
    EXPECT_EQ(CannonBeam::create(-3)->GetLength(), 0);
}

TEST_F(CannonBeamTest, FireCountsFollowTheActiveTime) {
    struct Row {
        const char* name;
        float d;
        unsigned int frameLoops, pulses, cycles, splashLoops;
        float cycleStep;
    };
    // Doubling the time from 0.9 to 1.8 doubles the frame and splash loops but adds just one
    // cycle. The step's divisor doubles with it, so the step is 0.028125 s in both rows. Zero, NaN
    // and infinite times share one result: no loops, a single cycle and a step of zero.
    const Row rows[] = {
        {"active 1 s", 0.9f, 5, 9, 3, 7, 0.9f / 32.0f},
        {"active 2 s", 1.8f, 10, 17, 4, 14, 1.8f / 64.0f},
        {"no time", 0.0f, 0, 0, 1, 0, 0.0f},
        {"not a number", std::nanf(""), 0, 0, 1, 0, 0.0f},
        {"endless", INFINITY, 0, 0, 1, 0, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CannonAnimHelper::Counts counts = CannonAnimHelper::CountsFor(row.d);
        EXPECT_EQ(counts.frameLoops, row.frameLoops);
        EXPECT_EQ(counts.pulses, row.pulses);
        EXPECT_EQ(counts.cycles, row.cycles);
        EXPECT_EQ(counts.splashLoops, row.splashLoops);
        EXPECT_FLOAT_EQ(counts.cycleStep, row.cycleStep);
    }
    CannonBeam* beam = CannonBeam::create(3);
    // For a d of 0.9 the top chunk's animation lasts 1.0 s and the end chunk's about 1.042 s, so
    // both run on past d.
    EXPECT_NEAR(beam->GetTopChunk()->GetFireAnim(0.9f)->getDuration(), 1.0f, 1e-4);
    EXPECT_NEAR(beam->GetEndChunk()->GetFireAnim(0.9f)->getDuration(), 25.0f / 24.0f, 1e-4);
}

TEST_F(CannonBeamTest, ACannonPopsUpFiresIntoTheMapLayerAndPopsDown) {
    Zaro::Testing::ElementWorld world(Zaro::Testing::BuildBossFightFloor(1, 3).BuildBytes());
    auto& trap = dynamic_cast<Zaro::BaseIntervalTrap&>(world.TrapByNumber(BossFightFloor::kCannon0));
    Zaro::ZOrderCalculator zOrders(world.GetMap().gridMapComponents.gridMap);
    Zaro::NodeGridTracker tracker;
    CannonBeamKivo2D* cannon = CannonBeamKivo2D::create(1, &trap, zOrders, tracker);
    ASSERT_NE(cannon, nullptr);
    cannon->setScale(0.4f);
    cannon->setPosition(128.0f, 360.0f);
    m_map->addChild(cannon);
    BossEye* eye = cannon->GetEye();
    CannonBeam* beam = cannon->GetBeam();
    EXPECT_FALSE(eye->GetBottomFloor()->isVisible());
    EXPECT_FALSE(beam->isVisible());
    EXPECT_EQ(beam->getParent(), cannon);
    EXPECT_EQ(cannon->getLocalZOrder(), zOrders.GetFloorBaseZOrderFromGridY(trap.GetIntervalTrapElement()->gridPosition.y) - 1);
    // Writes the state straight into the trap, so the test and not the trap's own timing decides
    // when it changes.
    auto set = [&trap](EIntervalTrapState state) { trap.GetIntervalTrapState()->state = state; };
    // Empties the list of played sounds, so that the count at the end covers these shots alone.
    TakePlayed();

    set(EIntervalTrapState::Start);
    Step(1.0f);
    EXPECT_EQ(eye->getPosition(), eye->GetShownPosition());
    EXPECT_NEAR(eye->GetStencil()->getScale(), 1.6f, 1e-4) << "in its cannon form";

    // Has to be read before the first shot, while the beam's position is still in the cannon's
    // space; afterwards it is in the map layer's space.
    const Scena::Vec2 beamWorld = cannon->convertToWorldSpace(beam->getPosition());
    set(EIntervalTrapState::Active);
    Step(1.0f / 120.0f);
    EXPECT_TRUE(cannon->GetVisualMediator()->IsBeamPlaced());
    EXPECT_EQ(beam->getParent(), m_map);
    EXPECT_EQ(beam->getLocalZOrder(), 1000000);
    // As a child the beam was scaled through the cannon. In the map layer it has to carry the 0.4
    // itself, or it would show 2.5 times too large.
    EXPECT_EQ(beam->getScale(), 0.4f);
    EXPECT_EQ(m_map->convertToWorldSpace(beam->getPosition()), beamWorld);
    EXPECT_TRUE(beam->isVisible());
    Step(1.2f);
    EXPECT_EQ(beam->GetTopChunk()->getScaleX(), 0.0f) << "squeezed shut after the shot";

    set(EIntervalTrapState::Exit);
    Step(1.0f);
    EXPECT_EQ(eye->getPosition(), eye->GetHiddenPosition());
    set(EIntervalTrapState::Active);
    Step(0.5f);
    EXPECT_EQ(beam->getParent(), m_map) << "placed once";
    // The first shot left the chunk at an x scale of 0, so a second shot that did not open it
    // again would be invisible.
    EXPECT_GT(beam->GetTopChunk()->getScaleX(), 0.5f) << "reopened";
    set(EIntervalTrapState::Off);
    Step(1.5f);
    EXPECT_FALSE(eye->GetBulb()->isVisible());
    const auto played = TakePlayed();
    EXPECT_EQ(BossTesting::TimesOf(played, "sound/boss/cannon/blast.mp3").size(), 2u) << "one blast a shot";
    m_map->removeChild(cannon);
    EXPECT_EQ(beam->getParent(), m_map) << "the beam stays in the map layer";
    // Removing the cannon does not take the beam along, so it needs its own removal.
    m_map->removeChild(beam);
}

TEST_F(CannonBeamTest, ABeamIsNoLongerThanTheRowsBelowItsCannon) {
    Zaro::LineIntervalTrapElement record;
    record.gridPosition = {3, 2};
    // This length does not fit a signed 32-bit int, whose largest value is 2147483647, so it has
    // to be limited before it is used as one.
    record.length = 4000000000u;
    record.activeDuration = 1.0f;
    record.transitionDuration = 1.0f;
    Zaro::LineIntervalTrap trap(&record, nullptr);
    Zaro::GridMap grid;
    Zaro::ZOrderCalculator zOrders(grid);
    Zaro::NodeGridTracker tracker;
    CannonBeamKivo2D* cannon = CannonBeamKivo2D::create(2, &trap, zOrders, tracker);
    ASSERT_NE(cannon, nullptr);
    // A cannon in row 2 has rows 2, 1 and 0 to cover, which makes 3 tiles whatever length the
    // record asks for.
    EXPECT_EQ(cannon->GetBeam()->GetLength(), 3);
}

} // namespace
