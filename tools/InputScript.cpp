/*
 * Turns a text of scripted inputs into a list ordered by tick, and turns a single input back into
 * words. Reading goes line by line: each line is split into words, its tick is checked against the
 * last tick and the previous line, and the rest becomes one input. Any fault ends the whole
 * reading with an InputScriptError, so a caller gets the full list or nothing. Reading and
 * describing share one table of directions, which keeps their words the same.
 */
#include "tools/InputScript.h"

#include "foundation/utilities/TextConversions.h"
#include "tools/TerminalText.h"

#include <cmath>
#include <map>
#include <sstream>

namespace Zaro {

namespace {

// The two inputs of one direction: holding it starts the step and letting go cancels it.
struct Direction {
    InputID press;
    InputID release;
};

// Built on the first call and then shared by ReadInput and Describe, so a direction added here is
// both read and described.
const std::map<std::string, Direction>& Directions() {
    static const std::map<std::string, Direction> directions{
        {"up", {InputID::StepUp, InputID::CancelStepUp}},
        {"down", {InputID::StepDown, InputID::CancelStepDown}},
        {"left", {InputID::StepLeft, InputID::CancelStepLeft}},
        {"right", {InputID::StepRight, InputID::CancelStepRight}},
    };
    return directions;
}

// Splits at any whitespace, so tabs, repeated spaces and a carriage return at the line's end leave
// no trace. A blank line gives an empty list.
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
    return Zavediduver::ParseWhole(word, value);
}

// Refuses the words of a line beyond the `count` its input takes.
void NoMoreWords(const std::vector<std::string>& words, std::size_t count) {
    // The first word too many stands at index `count`, which exists only once this test has
    // passed.
    if (words.size() > count) {
        throw std::invalid_argument("unexpected word '" + Escaped(words[count]) + "'");
    }
}

// Needs at least two words, the tick and the kind of input; Read makes sure of that. Its errors
// carry no line number, which Read puts in front.
InputData ReadInput(const std::vector<std::string>& words) {
    const std::string& what = words[1];
    if (what == "press" || what == "release") {
        // A missing direction is treated like an unknown one, so both end in the same message and
        // words[2] is never read from a short line.
        const auto direction = words.size() >= 3 ? Directions().find(words[2]) : Directions().end();
        if (direction == Directions().end()) {
            throw std::invalid_argument(what + " needs one of up, down, left, right");
        }
        NoMoreWords(words, 3);
        return InputData(what == "press" ? direction->second.press : direction->second.release,
                         GeometryLib::FPoint());
    }
    if (what == "tap") {
        float x = 0;
        float y = 0;
        // The size is tested first, so words[2] and words[3] exist when they are parsed. Infinity
        // and NaN are refused even if they parse as numbers.
        if (words.size() < 4 || !Parse(words[2], x) || !Parse(words[3], y) || !std::isfinite(x) ||
            !std::isfinite(y)) {
            throw std::invalid_argument("tap needs two numbers, X and Y");
        }
        NoMoreWords(words, 4);
        return InputData(InputID::MoveTo, GeometryLib::FPoint(x, y));
    }
    if (what == "dialog") {
        NoMoreWords(words, 2);
        return InputData(InputID::ContinueDialog, GeometryLib::FPoint());
    }
    throw std::invalid_argument("unknown input " + Quoted(what));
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
        // Returns with one character more than allowed, which is how Read knows the line is too
        // long. The rest of that line stays in the stream, so the caller has to stop there.
        if (line.size() > InputScript::MaxLineLength) {
            return true;
        }
    }
    // A last line without a line break still counts; the nothing after a final line break does
    // not.
    return !line.empty();
}

} // namespace

const char* InputScript::Format() {
    return "An input file holds one input per line: TICK WHAT [ARGUMENTS]\n"
           "  TICK is the simulation tick (0.03 s each, counted from 0) at which the input\n"
           "  is given, at most 120000 (an hour of play); ticks never go down from one line\n"
           "  to the next.\n"
           "  press up|down|left|right     start stepping that way (as holding a key)\n"
           "  release up|down|left|right   stop stepping that way (as letting the key go)\n"
           "  tap X Y                      walk to the map point (X, Y), in pixels\n"
           "  dialog                       page on the dialogue being shown\n"
           "Empty lines and lines starting with # are skipped. Map points are pixels, x\n"
           "growing to the right and y upward: up steps towards a greater y. A tap given\n"
           "while the player is dead is lost: the player respawns standing still.\n";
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
        // A listed word has at least one character, so looking at its first one is fine once the
        // list is known not to be empty.
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        ScriptedInput scripted;
        if (!Parse(words[0], scripted.tick)) {
            throw InputScriptError(where + Quoted(words[0]) + " is not a tick");
        }
        if (scripted.tick > MaxTick) {
            throw InputScriptError(where + "tick " + std::to_string(scripted.tick) +
                                   " is past the last tick " + std::to_string(MaxTick) +
                                   ", an hour of play");
        }
        // Equal ticks are allowed and keep the order of the file: 30, 30, 45 is accepted, while
        // 30, 29 is refused.
        if (!inputs.empty() && scripted.tick < inputs.back().tick) {
            throw InputScriptError(where + "tick " + std::to_string(scripted.tick) +
                                   " comes after tick " + std::to_string(inputs.back().tick));
        }
        if (words.size() < 2) {
            throw InputScriptError(where + "an input is missing after the tick");
        }
        try {
            scripted.input = ReadInput(words);
        } catch (const std::invalid_argument& error) {
            throw InputScriptError(where + error.what());
        }
        // Tested before the append, so exactly MaxInputs inputs are accepted and the next one is
        // refused.
        if (inputs.size() == MaxInputs) {
            throw InputScriptError(where + "more than " + std::to_string(MaxInputs) + " inputs");
        }
        inputs.push_back(scripted);
    }
    // ReadLine ends the same way at the end of the file and on a read error; without this test a
    // file cut short by an error would pass as complete.
    if (in.bad()) {
        throw InputScriptError("the input file could not be read");
    }
    return inputs;
}

// Gives the words of a script line without its tick, such as "press up", except that a tap reads
// "tap (12, 40)". The directions are looked for first, and the switch handles what is left.
std::string InputScript::Describe(const InputData& input) {
    for (const auto& [name, direction] : Directions()) {
        if (input.kind == direction.press) {
            return "press " + name;
        }
        if (input.kind == direction.release) {
            return "release " + name;
        }
    }
    std::ostringstream text;
    switch (input.kind) {
    case InputID::MoveTo:
        text << "tap (" << input.point.x << ", " << input.point.y << ")";
        break;
    case InputID::ContinueDialog:
        text << "dialog";
        break;
    default:
        text << "input kind " << static_cast<int>(input.kind);
        break;
    }
    return text.str();
}

} // namespace Zaro
