#pragma once

#include "engine/nodes/Sprite.h"

#include <array>
#include <vector>

namespace Scena {
class Action;
class FiniteTimeAction;
} // namespace Scena

class FountainStream;

// The lobby's decorative fountain: a basin with a pulsing sheet of water and four jets that
// play seven choreographies in a new random order every cycle, for ever. No game state, no
// sound. Main thread only.
class LobbyWaterFountain : public Scena::Sprite {
public:
    static constexpr int kStreams = 4;

    // Null when a frame is missing.
    static LobbyWaterFountain* create();
    ~LobbyWaterFountain() override;

    bool init() override;

    // Starts the pulse of the water sheet and the ripples at the jets' feet.
    void Play();
    // Plays every pattern once in a freshly shuffled order, each followed by 1 s, and then
    // starts again.
    void PlayWaterStreams();
    void CreateWaterStreamAnims();

    const std::array<FountainStream*, kStreams>& GetStreams() const { return m_streams; }
    Scena::Sprite* GetWaterSheet() const { return m_waterSheet; }
    // In the order of the current cycle.
    const std::vector<Scena::FiniteTimeAction*>& GetPatterns() const { return m_patterns; }

private:
    std::array<FountainStream*, kStreams> m_streams{};
    Scena::Sprite* m_waterSheet = nullptr;
    Scena::Action* m_pulse = nullptr;
    std::vector<Scena::FiniteTimeAction*> m_patterns;
};
