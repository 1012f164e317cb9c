#pragma once

#include "app/desktop/ScriptedInputs.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Scena {
class FrameLoop;
}

// A floor played through its play scene with an input file, as a person would play it but on
// the frame loop's fixed step and the local game's stepped clock: each input goes in at its
// tick (a tap on the map through the touch input, the other inputs through the scene's
// keys), and at the moments that matter (the start, each death, each door that opens, each
// hit on a boss, the exit's medal panel, or the game-over panel of the limited lives) the
// frame is written as a
// PNG file into the pictures folder and named on `out` with its tick. It ends 1.5 s after
// either panel, or 20 s after the last input.
class ScriptedPlay {
public:
    static constexpr int FramesPerSecond = 60;

    ScriptedPlay(std::vector<Zaro::ScriptedInput> inputs, std::filesystem::path pictures,
                 std::ostream& out)
        : m_inputs(std::move(inputs)), m_pictures(std::move(pictures)), m_out(out) {}

    // The frames run; throws std::runtime_error when a picture cannot be written or no play
    // scene runs.
    int Run(Scena::FrameLoop& loop);
    // The player reached the exit, and the medal panel came.
    bool Won() const { return m_won; }

private:
    void Picture(Scena::FrameLoop& loop, uint32_t tick, const std::string& moment);

    ScriptedInputs m_inputs;
    std::filesystem::path m_pictures;
    std::ostream& m_out;
    int m_taken = 0;
    bool m_won = false;
};
