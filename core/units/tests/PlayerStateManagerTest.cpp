/*
 * Checks how a single overtaking state and a set of ordinary states live side by side in a
 * PlayerStateManager. Two static predicates sort state values into deaths and exits, and the
 * overtaking slot follows that split when it decides whether a new state may replace the held one.
 * Ordinary states are added and removed on their own, and clearing them leaves the overtaking
 * state in place. The tests build their own managers, so nothing carries over between them.
 */
#include "core/units/PlayerStateManager.h"

#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

TEST(PlayerStateManagerTest, StateKinds) {
    for (uint32_t value = 0; value <= 30; ++value) {
        SCOPED_TRACE(value);
        const auto state = static_cast<PlayerState>(value);
        // Deaths are the run 3 to 8 plus 22 and 23, and no value is both a death and an exit.
        // Looping over 0 to 30 also proves that the values in between, such as 9 or 24, belong to
        // neither group.
        const bool death = (value >= 3 && value <= 8) || value == 22 || value == 23;
        const bool exit = value == 17 || value == 25 || value == 26;
        EXPECT_EQ(PlayerStateManager::IsDeathState(state), death);
        EXPECT_EQ(PlayerStateManager::IsExitState(state), exit);
    }
}

TEST(PlayerStateManagerTest, OvertakeRules) {
    struct Row {
        const char* name;
        std::vector<PlayerState> sets;
        PlayerState expected;
    };
    const Row rows[] = {
        {"the first death wins",
         {PlayerState::FallDeath, PlayerState::ExplodeDeath},
         PlayerState::FallDeath},
        {"an exit replaces a death",
         {PlayerState::FallDeath, PlayerState::ExplodeDeath, PlayerState::Exit},
         PlayerState::Exit},
        {"a death never replaces an exit",
         {PlayerState::Exit, PlayerState::FallDeath},
         PlayerState::Exit},
        {"an exit replaces an exit",
         {PlayerState::Exit, PlayerState::MoneyExit},
         PlayerState::MoneyExit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayerStateManager states;
        for (const PlayerState state : row.sets) {
            states.SetOvertakeState(state);
        }
        EXPECT_EQ(states.GetOvertakeState(), row.expected);
        EXPECT_TRUE(states.IsOvertakeState());
        EXPECT_EQ(states.IsExiting(), PlayerStateManager::IsExitState(row.expected));
        EXPECT_EQ(states.IsInDeathState(), PlayerStateManager::IsDeathState(row.expected));
    }
}

TEST(PlayerStateManagerTest, ClearThenSetAlwaysTakesTheState) {
    PlayerStateManager states;
    states.SetOvertakeState(PlayerState::Exit);
    // Without this clear the death set below would be dropped, since a death cannot replace an
    // exit.
    states.ClearOvertakeState();
    EXPECT_FALSE(states.IsOvertakeState());
    states.SetOvertakeState(PlayerState::SpikeDeath);
    EXPECT_EQ(states.GetOvertakeState(), PlayerState::SpikeDeath);
}

TEST(PlayerStateManagerTest, OrdinaryStates) {
    PlayerStateManager states;
    EXPECT_TRUE(states.Exists(PlayerState::None));
    states.Add(PlayerState::SugarRush);
    states.Add(PlayerState::RatTrapped);
    states.Add(PlayerState::SugarRush);
    EXPECT_EQ(states.GetStates(),
              (std::set<PlayerState>{PlayerState::RatTrapped, PlayerState::SugarRush}));
    EXPECT_TRUE(states.ShouldDisableRotation());
    states.RemoveState(PlayerState::RatTrapped);
    // Removing a state that is already gone must do nothing. SugarRush is still in the set here,
    // so it does not block rotation by itself.
    states.RemoveState(PlayerState::RatTrapped);
    EXPECT_FALSE(states.ShouldDisableRotation());
    states.SetOvertakeState(PlayerState::FallDeath);
    EXPECT_TRUE(states.Exists(PlayerState::FallDeath));
    // None counts as present in a fresh manager, but no longer once a state has overtaken. Exists
    // also looks at the overtaking slot, which is why FallDeath is found although it was never
    // added.
    EXPECT_FALSE(states.Exists(PlayerState::None));
    // SetStates takes raw numbers and replaces the whole set: the two 10s merge, leaving 10 and
    // 24.
    states.SetStates({24, 10, 10});
    EXPECT_EQ(states.GetStates().size(), 2u);
    states.ClearStates();
    EXPECT_TRUE(states.GetStates().empty());
    EXPECT_EQ(states.GetOvertakeState(), PlayerState::FallDeath);
}

} // namespace
} // namespace Zaro
