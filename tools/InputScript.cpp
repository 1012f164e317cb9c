#include "tools/InputScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace Zaro {

namespace {

struct Direction {
    InputID press;
    InputID release;
};

const std::map<std::string, Direction>& Directions() {
    static const std::map<std::string, Direction> directions{
        {"up", {InputID::StepUp, InputID::CancelStepUp}},
        {"down", {InputID::StepDown, InputID::CancelStepDown}},
        {"left", {InputID::StepLeft, InputID::CancelStepLeft}},
        {"right", {InputID::StepRight, InputID::CancelStepRight}},
    };
    return directions;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

template <typename Number> bool Parse(const std::string& word, Number& value) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

InputData ReadInput(const std::vector<std::string>& words) {
    const std::string& what = words[1];
    if (what == "press" || what == "release") {
        const auto direction = words.size() == 3 ? Directions().find(words[2]) : Directions().end();
        if (direction == Directions().end()) {
            throw std::invalid_argument(what + " needs one of up, down, left, right");
        }
        return InputData(what == "press" ? direction->second.press : direction->second.release,
                         GeometryLib::FPoint());
    }
    if (what == "tap") {
        float x = 0;
        float y = 0;
        if (words.size() != 4 || !Parse(words[2], x) || !Parse(words[3], y) || !std::isfinite(x) ||
            !std::isfinite(y)) {
            throw std::invalid_argument("tap needs two numbers, X and Y");
        }
        return InputData(InputID::MoveTo, GeometryLib::FPoint(x, y));
    }
    if (what == "dialog") {
        if (words.size() != 2) {
            throw std::invalid_argument("dialog takes nothing more");
        }
        return InputData(InputID::ContinueDialog, GeometryLib::FPoint());
    }
    throw std::invalid_argument("unknown input \"" + what + "\"");
}

// One line without its break, read no further than one character past the longest line, so
// that a file without line breaks cannot fill memory. False at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\n') {
            return true;
        }
        line.push_back(static_cast<char>(c));
        if (line.size() > InputScript::MaxLineLength) {
            return true;
        }
    }
    return !line.empty();
}

} // namespace

const char* InputScript::Format() {
    return "An input file holds one input per line: TICK WHAT [ARGUMENTS]\n"
           "  TICK is the simulation tick (0.03 s each, counted from 0) at which the input\n"
           "  is given; ticks never go down from one line to the next.\n"
           "  press up|down|left|right     start stepping that way (as holding a key)\n"
           "  release up|down|left|right   stop stepping that way (as letting the key go)\n"
           "  tap X Y                      walk to the map point (X, Y), in pixels\n"
           "  dialog                       page on the dialogue being shown\n"
           "Empty lines and lines starting with # are skipped.\n";
}

std::vector<ScriptedInput> InputScript::Read(std::istream& in) {
    std::vector<ScriptedInput> inputs;
    std::string line;
    std::size_t number = 0;
    while (ReadLine(in, line)) {
        ++number;
        const auto where = "line " + std::to_string(number) + ": ";
        if (line.size() > MaxLineLength) {
            throw InputScriptError(where + "longer than " + std::to_string(MaxLineLength) +
                                   " characters");
        }
        const auto words = Words(line);
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        ScriptedInput scripted;
        if (!Parse(words[0], scripted.tick)) {
            throw InputScriptError(where + "\"" + words[0] + "\" is not a tick");
        }
        if (!inputs.empty() && scripted.tick < inputs.back().tick) {
            throw InputScriptError(where + "tick " + words[0] + " comes after tick " +
                                   std::to_string(inputs.back().tick));
        }
        if (words.size() < 2) {
            throw InputScriptError(where + "an input is missing after the tick");
        }
        try {
            scripted.input = ReadInput(words);
        } catch (const std::invalid_argument& error) {
            throw InputScriptError(where + error.what());
        }
        if (inputs.size() == MaxInputs) {
            throw InputScriptError(where + "more than " + std::to_string(MaxInputs) + " inputs");
        }
        inputs.push_back(scripted);
    }
    if (in.bad()) {
        throw InputScriptError("the input file could not be read");
    }
    return inputs;
}

} // namespace Zaro
