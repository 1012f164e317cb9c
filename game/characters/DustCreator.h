#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Scena {
class ActionInstant;
class FiniteTimeAction;
class Node;
class Sequence;
} // namespace Scena

// The dust of the game: the puffs a character kicks up when it starts and stops walking, and
// the directional bursts of doors, elevator pads and the boss arm. It builds actions only;
// the caller runs them. Its draws come from a generator of its own, seeded with 5489 at start
// (`Seed` sets another, for tests and replays), so the same calls give the same dust after
// every start. Main thread only.
class DustCreator {
public:
    DustCreator() = delete;

    // One drifting cloud over the frames, for the caller to run on an empty sprite; it does
    // not remove its node.
    static Scena::FiniteTimeAction* CreateDustPuff(const std::vector<std::string>& frames);
    static Scena::FiniteTimeAction* CreateDustPuffBrown();
    static Scena::FiniteTimeAction* CreateDustPuffWhite();
    // The frames over 0.4 s, then the node leaves its parent.
    static Scena::FiniteTimeAction* CreateDustDirectional(const std::vector<std::string>& frames);
    static Scena::FiniteTimeAction* CreateDustDirectionalSmall();
    static Scena::FiniteTimeAction* CreateDustDirectionalLarge();
    // Run on any node: `count` puffs (at least one) go into `parent` at the feet of `target`,
    // the first at once and each later one 0.01 to 0.06 s after the one before. A puff holds
    // the target until it is placed or cleaned up, whichever comes first.
    static Scena::FiniteTimeAction* CreateMotionDustPuff(Scena::Node* parent, Scena::Node* target,
                                                         int count);
    // 4 to 10 puffs.
    static Scena::FiniteTimeAction* CreateWalkDustPuffs(Scena::Node* parent, Scena::Node* target);
    // 1 to 4 puffs.
    static Scena::FiniteTimeAction* CreateStopDustPuffs(Scena::Node* parent, Scena::Node* target);

    static void Seed(uint32_t seed);

    static const std::vector<std::string>& BrownPuffFrames();
    static const std::vector<std::string>& WhitePuffFrames();
    static const std::vector<std::string>& SmallDirectionalFrames();
    static const std::vector<std::string>& LargeDirectionalFrames();

    // How far below its target a puff shows, and its scale.
    static constexpr float kPuffDrop = 7.0f;
    static constexpr float kPuffScale = 0.15f;
    static constexpr int kPuffZOrderAbove = 100;

private:
    // a + (b - a) x u / 2^32 from one output of the generator.
    static float Draw(float low, float high);
    // Both ends included.
    static int DrawInt(int low, int high);

    static std::mt19937 m_rng;
};
