#pragma once

#include "tools/InputScript.h"

#include <cstdint>
#include <vector>

class PlayTestSceneNode;

// The inputs of an input file given to a story floor's play scene as a person would give
// them: a tap on the map through the touch input at the map point, the other inputs through
// the scene's keys. Main thread only.
class ScriptedInputs {
public:
    explicit ScriptedInputs(std::vector<Zaro::ScriptedInput> inputs)
        : m_inputs(std::move(inputs)) {}

    // Gives every input not given yet whose tick is at most `tick`.
    void GiveUpTo(PlayTestSceneNode& floor, uint32_t tick);
    // The tick of the last input; 0 without inputs.
    uint32_t LastTick() const { return m_inputs.empty() ? 0 : m_inputs.back().tick; }

private:
    std::vector<Zaro::ScriptedInput> m_inputs;
    std::size_t m_next = 0;
};
