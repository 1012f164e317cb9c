/*
 * Pins down the text form of scripted inputs: which lines are read into `ScriptedInput` values,
 * and which are refused with an `InputScriptError`. Each test feeds a string through `ReadText`,
 * so no file is needed. Error messages are compared whole, so a reworded message or a shifted line
 * number fails here.
 */
#include "tools/InputScript.h"

#include <gtest/gtest.h>
#include <sstream>

namespace Zaro {
namespace {

std::vector<ScriptedInput> ReadText(const std::string& text) {
    std::istringstream in(text);
    return InputScript::Read(in);
}

// Comments, blank lines and spare spaces are skipped over, and the two inputs on tick 12 both
// stay, in the order they were written.
TEST(InputScript, ReadsEveryKindOfInputInFileOrder) {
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
    // Inputs other than a tap carry a default point, and a release becomes the matching cancel.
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
    EXPECT_TRUE(ReadText("").empty());
}

TEST(InputScript, ABadLineIsRefusedWithItsNumberAndTheFault) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"x press up\n", "line 1: \"x\" is not a tick"},
        {"-1 press up\n", "line 1: \"-1\" is not a tick"},
        {"99999999999 press up\n", "line 1: \"99999999999\" is not a tick"},
        {"\n5\n", "line 2: an input is missing after the tick"},
        {"5 jump\n", "line 1: unknown input \"jump\""},
        {"5 press sideways\n", "line 1: press needs one of up, down, left, right"},
        {"5 release\n", "line 1: release needs one of up, down, left, right"},
        {"5 press up now\n", "line 1: press needs one of up, down, left, right"},
        {"5 tap 1\n", "line 1: tap needs two numbers, X and Y"},
        {"5 tap 1 y\n", "line 1: tap needs two numbers, X and Y"},
        {"5 tap 1 nan\n", "line 1: tap needs two numbers, X and Y"},
        {"5 tap inf 2\n", "line 1: tap needs two numbers, X and Y"},
        {"5 dialog now\n", "line 1: dialog takes nothing more"},
        {"5 press up\n4 release up\n", "line 2: tick 4 comes after tick 5"},
    };
    for (const auto& test : cases) {
        // Reaching `ADD_FAILURE` means the bad line was accepted. Another type of exception is not
        // caught here and fails the test.
        try {
            ReadText(test.text);
            ADD_FAILURE() << test.text;
        } catch (const InputScriptError& error) {
            EXPECT_STREQ(error.what(), test.message) << test.text;
        }
    }
}

TEST(InputScript, AnOverlongLineOrTooManyInputsAreRefused) {
    try {
        // The limit holds for comments as well: "# " and 256 letters make 258 characters.
        ReadText("1 dialog\n# " + std::string(InputScript::MaxLineLength, 'x') + "\n");
        ADD_FAILURE();
    } catch (const InputScriptError& error) {
        EXPECT_STREQ(error.what(), "line 2: longer than 256 characters");
    }
    std::string many;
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
