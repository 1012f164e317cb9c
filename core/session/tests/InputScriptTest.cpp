/*
 * Checks the reader that turns a text script into a list of inputs, each with the tick it is due
 * at, and the function that writes an input back as text. Scripts are fed in from strings, and the
 * result is either the full list or an InputScriptError whose exact wording is compared. The cases
 * cover accepted lines, refused lines, the limits on tick, line length and input count, and the
 * way back from an input to its text.
 */
#include "core/session/local/InputScript.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace Zaro {
namespace {

// Errors pass straight through to the caller, which the tests for refused scripts rely on.
std::vector<ScriptedInput> ReadText(const std::string& text) {
    std::istringstream in(text);
    return InputScript::Read(in);
}

TEST(InputScript, ReadsEveryKindOfInputInFileOrder) {
    // The text also holds a comment, a blank line, extra spaces around and between words, and two
    // inputs at tick 12. The equal ticks must both be kept, in the order written.
    const auto inputs = ReadText("# walk, then talk\n"
                                 "\n"
                                 "0 press right\n"
                                 "  12   release right  \n"
                                 "12 press up\n"
                                 "30 release up\n"
                                 "31 press down\n"
                                 "32 release down\n"
                                 "33 press left\n"
                                 "34 release left\n"
                                 "40 tap 112.5 -3\n"
                                 "41 dialog\n");
    const std::vector<ScriptedInput> expected{
        {0, InputData(InputID::StepRight, {})},
        {12, InputData(InputID::CancelStepRight, {})},
        {12, InputData(InputID::StepUp, {})},
        {30, InputData(InputID::CancelStepUp, {})},
        {31, InputData(InputID::StepDown, {})},
        {32, InputData(InputID::CancelStepDown, {})},
        {33, InputData(InputID::StepLeft, {})},
        {34, InputData(InputID::CancelStepLeft, {})},
        {40, InputData(InputID::MoveTo, GeometryLib::FPoint(112.5f, -3.0f))},
        {41, InputData(InputID::ContinueDialog, {})},
    };
    EXPECT_EQ(inputs, expected);
    // A script with no lines is valid and simply has no inputs.
    EXPECT_TRUE(ReadText("").empty());
}

TEST(InputScript, ABadLineIsRefusedWithItsNumberAndTheFault) {
    using namespace std::string_literals;
    const struct {
        // A std::string, because two cases contain a NUL byte. Their s suffix keeps the bytes
        // after it, where a plain literal converted to a string would end at the NUL.
        std::string text;
        const char* message;
    } cases[] = {
        {"x press up\n", "line 1: \"x\" is not a tick"},
        {"-1 press up\n", "line 1: \"-1\" is not a tick"},
        {"99999999999 press up\n", "line 1: \"99999999999\" is not a tick"},
        {"\n5\n", "line 2: an input is missing after the tick"},
        {"5 jump\n", "line 1: unknown input \"jump\""},
        {"5 press sideways\n", "line 1: press needs one of up, down, left, right"},
        {"5 release\n", "line 1: release needs one of up, down, left, right"},
        {"0 press up extra\n", "line 1: unexpected word 'extra'"},
        {"5 release left now\n", "line 1: unexpected word 'now'"},
        {"5 tap 1\n", "line 1: tap needs two numbers, X and Y"},
        {"5 tap 1 y\n", "line 1: tap needs two numbers, X and Y"},
        {"5 tap 1 nan\n", "line 1: tap needs two numbers, X and Y"},
        {"5 tap inf 2\n", "line 1: tap needs two numbers, X and Y"},
        {"5 tap 1 2 3\n", "line 1: unexpected word '3'"},
        {"5 dialog now\n", "line 1: unexpected word 'now'"},
        // The last tick an hour of play reaches, and one beyond it.
        {"120001 dialog\n", "line 1: tick 120001 is past the last tick 120000, an hour of play"},
        {"4294967295 dialog\n",
         "line 1: tick 4294967295 is past the last tick 120000, an hour of play"},
        // Bytes of the file are quoted escaped: no control sequence reaches the terminal, and
        // a NUL byte does not cut the message short.
        {"\x1b[2J press up\n", "line 1: \"\\x1b[2J\" is not a tick"},
        {"5 \x1b]0;x\x07\n", "line 1: unknown input \"\\x1b]0;x\\x07\""},
        {"5 dialog \x1b[31m\n", "line 1: unexpected word '\\x1b[31m'"},
        {"1\0 dialog\n"s, "line 1: \"1\\x00\" is not a tick"},
        {"1 dia\0log\n"s, "line 1: unknown input \"dia\\x00log\""},
        {"5 press up\n4 release up\n", "line 2: tick 4 comes after tick 5"},
    };
    for (const auto& test : cases) {
        try {
            ReadText(test.text);
            // Reached only when the bad script was accepted, so a missing error fails the test as
            // well as a wrong one.
            ADD_FAILURE() << test.text;
        } catch (const InputScriptError& error) {
            EXPECT_STREQ(error.what(), test.message) << test.text;
        }
    }
}

// The pair to the refused 120001 above: the limit itself still belongs to the allowed range.
TEST(InputScript, TheLastTickIsAccepted) {
    const auto inputs = ReadText("120000 dialog\n");
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].tick, InputScript::MaxTick);
}

TEST(InputScript, AnInputIsDescribedAsItsLineWritesIt) {
    for (const char* line : {"press up", "release down", "press left", "release right",
                             "tap (464, 112)", "tap (112.5, -3)", "dialog"}) {
        std::string written = line;
        // Describe writes a tap with brackets and a comma, which the script form does not have.
        // Removing them turns "tap (464, 112)" into "tap 464 112", which can be read in.
        for (const char c : {'(', ',', ')'}) {
            written.erase(std::remove(written.begin(), written.end(), c), written.end());
        }
        const auto inputs = ReadText("0 " + written + "\n");
        ASSERT_EQ(inputs.size(), 1u) << line;
        EXPECT_EQ(InputScript::Describe(inputs[0].input), line);
    }
}

TEST(InputScript, AnOverlongLineOrTooManyInputsAreRefused) {
    try {
        ReadText("1 dialog\n# " + std::string(InputScript::MaxLineLength, 'x') + "\n");
        ADD_FAILURE();
    } catch (const InputScriptError& error) {
        EXPECT_STREQ(error.what(), "line 2: longer than 256 characters");
    }
    std::string many;
    // The <= adds one line more than allowed, 100001 in all, so the error names the first line
    // past the limit. They all share tick 1, which is allowed, so the count is the only fault.
    for (std::size_t i = 0; i <= InputScript::MaxInputs; ++i) {
        many += "1 dialog\n";
    }
    try {
        ReadText(many);
        ADD_FAILURE();
    } catch (const InputScriptError& error) {
        EXPECT_STREQ(error.what(), "line 100001: more than 100000 inputs");
    }
}

} // namespace
} // namespace Zaro
