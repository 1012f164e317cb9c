#pragma once

#include "core/session/records/InputData.h"

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {

// One scripted input: what the player does, and the simulation tick at which it is done.
struct ScriptedInput {
    uint32_t tick = 0;
    InputData input;

    bool operator==(const ScriptedInput& other) const = default;
};

// A script that cannot be read; the text names the line and what is wrong with it.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's inputs of a headless game, read from a text file of one input per line.
// The format is the text InputScript::Format returns.
class InputScript {
public:
    // Refused beyond these, so a runaway file cannot fill the memory.
    static constexpr std::size_t MaxLineLength = 256;
    static constexpr std::size_t MaxInputs = 100000;
    // The last tick a file may name, an hour of play at 0.03 s a tick: a game lasts as long
    // as its inputs, so a tick far beyond it would run for years.
    static constexpr uint32_t MaxTick = 120000;

    static const char* Format();
    // Throws InputScriptError for the first bad line. Texts of the file in the message are
    // escaped, so the message is safe to print whatever bytes the line holds.
    static std::vector<ScriptedInput> Read(std::istream& in);
    // An input as a line of the file writes it, without the tick: "press up", "tap (464, 112)".
    static std::string Describe(const InputData& input);
};

} // namespace Zaro
