// A boss fight seen from a client: each step's map state goes the way of a snapshot (packed
// against the tick the client last acknowledged, written, read with the client's readers,
// completed in its buffer and played back) onto a client world that is never stepped.
#include "core/elements/boss/Boss.h"
#include "core/elements/states/BossState.h"
#include "core/elements/states/FollowHitTrapState.h"
#include "core/elements/states/SpawningIntervalTrapState.h"
#include "core/elements/traps/Trap.h"
#include "core/elements/traps/spawning/BaseSpawningTrap.h"
#include "core/level/traps/TrapElement.h"
#include "core/session/records/GameState.h"
#include "core/session/snapshots/GameStatePacker.h"
#include "core/session/tests/GoldenBytes.h"
#include "testsupport/elements/BossFight.h"
#include "testsupport/elements/BossFightFloor.h"
#include "testsupport/session/ClientPlayback.h"
#include "testsupport/session/SessionWorld.h"

#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Zaro {
namespace {

using Testing::BossFight;
using Testing::BossFightFloor;
using Testing::SessionWorld;

constexpr uint32_t kClient = BossFight::kPlayer;
constexpr float kFrame = 0.03f;

// What the client world shows for a trap: a spawning trap rebuilds its list from the traps it
// spawned itself, which a client never does, so the client reads the list it received.
const InteractiveMapElementState& Shown(Trap& trap) {
    if (auto* spawning = dynamic_cast<BaseSpawningTrap*>(&trap)) {
        return *spawning->GetRawSpawningIntervalTrapState();
    }
    return *trap.GetState();
}

TEST(BossFloorReplay, TheClientWorldShowsTheServersBossSpawnedTrapsAndArmsAtEveryTick) {
    SessionWorld world(Testing::BuildBossFightFloor(4, 3).BuildBytes());
    world.GetServer().SetExitTogether(true);
    // At a latency that buffers three snapshots.
    Testing::ClientPlayback client(100, kClient);
    client.interpolator.SetTrapManager(&world.GetClient().GetTraps());
    GameStatePacker packer;
    std::map<uint32_t, MapState> sent;
    // The client's acknowledgement of a tick reaches the server a step later.
    std::deque<uint32_t> acks;
    uint32_t tick = 0;
    int deltas = 0;
    std::set<uint32_t> compared;

    std::set<uint8_t> bossStates;
    std::set<EFollowHitTrapState> armStates;
    std::set<uint32_t> spawnedKinds;
    // One frame of the client: playback, then what its world shows against what was sent.
    const auto playFrame = [&] {
        client.processor.Update(kFrame);
        // A fresh interpolator counts as ended before it has played anything.
        if (!client.interpolator.Ended() || client.interpolator.GetDuration() == 0) {
            return;
        }
        const uint32_t shown = client.buffer.GetOldestGameState().tick;
        if (!compared.insert(shown).second) {
            return;
        }
        for (const auto& [number, record] : sent.at(shown).trapStates) {
            Trap& trap = world.GetClient().TrapByNumber(number);
            EXPECT_TRUE(Shown(trap) == *record)
                << "trap " << number << " of kind " << trap.GetTrapElement()->mapElementID
                << " at tick " << shown;
            if (const auto* boss = dynamic_cast<const BossState*>(&Shown(trap))) {
                bossStates.insert(boss->state);
            }
            if (const auto* arm = dynamic_cast<const FollowHitTrapState*>(&Shown(trap))) {
                armStates.insert(arm->state);
            }
            if (const auto* list = dynamic_cast<const SpawningIntervalTrapState*>(&Shown(trap))) {
                for (const SpawnedIntervalTrapState& entry : list->spawnedTraps) {
                    spawnedKinds.insert(entry.kind);
                }
            }
        }
    };

    const auto afterStep = [&] {
        ++tick;
        GameState state;
        state.tick = tick;
        state.mapState = world.GetGenerator().Generate(kClient);
        sent.emplace(tick, state.mapState);
        const GameState packed = packer.Pack(kClient, state);
        deltas += packed.mapState.baseTick != 0 ? 1 : 0;
        const Zavediduver::Buffer bytes = testing::BytesOf(packed);
        packer.AddGameState(kClient, state);
        while (acks.size() > 1) {
            packer.SetLastAckedTick(kClient, acks.front());
            acks.pop_front();
        }

        Zavediduver::ByteReader in(bytes.data(), bytes.size());
        client.buffer.AddGameState(GameState::Deserialize(in, world.GetClientReaders()));
        ASSERT_TRUE(in.AtEnd());
        acks.push_back(tick);
        playFrame();
    };
    BossFight fight(world.GetServer(),
                    {BossFight::Visit::Wait, BossFight::Visit::Strike, BossFight::Visit::Strike,
                     BossFight::Visit::Wait, BossFight::Visit::Wait, BossFight::Visit::Strike});
    const int steps = fight.Play(20000, afterStep);
    ASSERT_FALSE(fight.GetBoss().IsEnabled()) << "the boss was not defeated";
    // The client plays out what it has buffered.
    for (int frame = 0; frame < 20 && (compared.empty() || *compared.rbegin() < tick); ++frame) {
        playFrame();
    }

    EXPECT_EQ(compared.size() + 1, static_cast<size_t>(steps)) << "every tick was shown";
    EXPECT_EQ(deltas + 3, steps) << "all but the first three, sent before an acknowledgement";
    EXPECT_EQ(*compared.begin(), 2u) << "the first pair ends on the second tick";
    EXPECT_EQ(bossStates, (std::set<uint8_t>{0, 1, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(armStates, (std::set<EFollowHitTrapState>{
                             EFollowHitTrapState::Reset, EFollowHitTrapState::Waiting,
                             EFollowHitTrapState::Following, EFollowHitTrapState::Descending,
                             EFollowHitTrapState::Struck}));
    EXPECT_EQ(spawnedKinds, (std::set<uint32_t>{10006, 10014, 10023, 10029}))
        << "spike traps, vortices, bombs and trap doors";
}

} // namespace
} // namespace Zaro
