// The lobby fountain: its seven patterns and their lengths, the endless shuffled cycle, the
// jets that are down with their splash hidden between shoot-ups, and the fountain as its
// creator puts it on a floor.
#include "game/elements/setpieces/LobbyWaterFountain.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/setpieces/FountainStream.h"
#include "game/elements/setpieces/SetPieceCreator.h"
#include "game/elements/tests/SetPieceTestFixture.h"
#include "game/scenes/nodes/MediatedSprite.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using SetPieceTesting::SetPieceTest;

// Runs the fountain on the map node with fixed time steps and compares what it shows with lengths
// worked out by hand. The patterns are timed in their built order before anything plays; once
// playing starts, the same list is reshuffled at the end of a cycle, so tests take copies of it.
// Both Play and PlayWaterStreams are called before frames are run. The last test goes through the
// creator instead, which starts the fountain itself.
class LobbyWaterFountainTest : public SetPieceTest {
protected:
    LobbyWaterFountain* Fountain() {
        LobbyWaterFountain* fountain = LobbyWaterFountain::create();
        EXPECT_NE(fountain, nullptr);
        fountain->setPosition(400.0f, 300.0f);
        m_map->addChild(fountain);
        return fountain;
    }

    static std::vector<float> Durations(const LobbyWaterFountain& fountain) {
        std::vector<float> durations;
        for (const Scena::FiniteTimeAction* pattern : fountain.GetPatterns()) {
            durations.push_back(pattern->getDuration());
        }
        return durations;
    }
};

TEST_F(LobbyWaterFountainTest, ThePatternsLastAsTheirShootUpsAdd) {
    LobbyWaterFountain* fountain = Fountain();
    const std::vector<float> expected{4.6f, 4.6f, 3.4f, 3.4f, 3.4f, 5.6f, 5.6f};
    const std::vector<float> durations = Durations(*fountain);
    ASSERT_EQ(durations.size(), expected.size());
    float cycle = 0.0f;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(durations[i], expected[i], 1e-4f) << "pattern " << i + 1;
        // Adds the one-second delay that goes with a pattern: 30.6 s of patterns and 7 s of delays
        // make the 37.6 s cycle.
        cycle += durations[i] + 1.0f;
    }
    EXPECT_NEAR(cycle, 37.6f, 1e-3f);
    // A shoot-up of 3 s wobbles seven times, one of 1 s twice.
    EXPECT_NEAR(fountain->GetStreams()[0]->CreateShootUpAnim(3.0f)->getDuration(), 3.4f, 1e-4f);
    // The shoot-up lasts 0.4 s longer than the time asked for, here 1.4 s for 1 s.
    EXPECT_NEAR(fountain->GetStreams()[0]->CreateShootUpAnim(1.0f)->getDuration(), 1.4f, 1e-4f);
}

TEST_F(LobbyWaterFountainTest, EachCycleRunsTheSevenPatternsInANewOrder) {
    LobbyWaterFountain* fountain = Fountain();
    fountain->Play();
    fountain->PlayWaterStreams();
    // Copied by value, so a later reshuffle cannot change what it is compared with.
    const std::vector<Scena::FiniteTimeAction*> first = fountain->GetPatterns();
    // The next cycle starts once the seven patterns and their delays have run.
    runFor(37.5f, 0.05f);
    EXPECT_EQ(fountain->GetPatterns(), first);
    // Brings the clock to 37.7 s, just past the 37.6 s cycle, where the check before it stood 0.1
    // s short.
    runFor(0.2f, 0.05f);
    const std::vector<Scena::FiniteTimeAction*> second = fountain->GetPatterns();
    EXPECT_NE(second, first);
    // Reaches 75.3 s, just past the end of the second cycle at 75.2 s.
    runFor(37.6f, 0.05f);
    EXPECT_NE(fountain->GetPatterns(), second);
    EXPECT_EQ(fountain->GetPatterns().size(), 7u);
}

TEST_F(LobbyWaterFountainTest, AJetIsDownWithItsSplashHiddenExceptWhileItShootsUp) {
    LobbyWaterFountain* fountain = Fountain();
    fountain->Play();
    fountain->PlayWaterStreams();
    const int nodes = CountNodes(fountain);
    std::vector<bool> everUp(LobbyWaterFountain::kStreams, false);
    // 3600 frames of a thirtieth of a second are 120 s, a little over three cycles of 37.6 s.
    for (int frame = 0; frame < 120 * 30; ++frame) {
        runFrames(1, 1.0f / 30.0f);
        for (int i = 0; i < LobbyWaterFountain::kStreams; ++i) {
            const FountainStream* stream = fountain->GetStreams()[i];
            // A jet that is down has its stem lowered by its own full height, so a stem 100 high
            // rests at -100.
            const float down = -stream->GetStem()->getContentSize().height;
            // The margin keeps float rounding at the rest position from counting as up.
            const bool up = stream->GetStem()->getPositionY() > down + 0.01f;
            everUp[i] = everUp[i] || up;
            if (up) {
                EXPECT_TRUE(stream->GetTop()->isVisible()) << "stream " << i << " frame " << frame;
            }
            // The two checks are not mirror images: a raised stem needs a visible splash, and a
            // hidden splash needs a resting stem, but a visible splash over a resting stem is
            // allowed.
            if (!stream->GetTop()->isVisible()) {
                EXPECT_FLOAT_EQ(stream->GetStem()->getPositionY(), down);
                EXPECT_EQ(stream->GetTop()->getNumberOfRunningActions(), 0u);
            }
        }
        // Fatal, so a growing fountain stops the test at once instead of failing again on the
        // frames that follow.
        ASSERT_EQ(CountNodes(fountain), nodes) << "the fountain grew";
    }
    // Without this, jets that never moved would pass the frame checks above.
    for (int i = 0; i < LobbyWaterFountain::kStreams; ++i) {
        EXPECT_TRUE(everUp[i]) << "stream " << i << " never shot up";
    }
}

TEST_F(LobbyWaterFountainTest, ItsCreatorPutsItPlayingInAContainerAtTheAssetScale) {
    Zaro::FreeElementProperties row;
    row.mapElementID = 30211;
    // No map record is passed, so the creator has to work from the row alone.
    Zaro::SpriteMediator* mediator = SetPieces::CreateWaterFountain(m_factory, row, nullptr);
    ASSERT_NE(mediator, nullptr);
    auto* container = static_cast<KivoNode1Mediator*>(mediator)->GetSprite();
    m_map->addChild(container);
    EXPECT_FLOAT_EQ(container->getScale(), 0.4f);
    ASSERT_EQ(container->getChildrenCount(), 1u);
    auto* fountain = dynamic_cast<LobbyWaterFountain*>(container->getChildren()[0]);
    ASSERT_NE(fountain, nullptr);
    EXPECT_EQ(container->getContentSize(), fountain->getContentSize());
    EXPECT_EQ(fountain->getPosition(), Scena::Vec2(fountain->getContentSize().width * 0.5f,
                                                   fountain->getContentSize().height * 0.5f));
    // The test starts nothing itself, so these actions come from the creator.
    EXPECT_EQ(fountain->GetWaterSheet()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(fountain->getNumberOfRunningActions(), 1u);
}

} // namespace
