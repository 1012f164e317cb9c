/*
 * Checks how a press is offered to a controller's input areas and what then reaches the input
 * manager under number 7. Each row scripts the answers of two areas, sends one press through the
 * controller, and compares the shared list of asked names and the recorded inputs with what is
 * expected. Areas are asked in the order they were added, until one answers with a kind other than
 * 0.
 */
#include "core/session/input/InputManager.h"
#include "core/view/input/PointerInputController.h"
#include "testsupport/view/TestPrinters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;

// An area that gives a fixed answer, moving the point by its offset, and notes that it was
// asked.
class ScriptedArea : public Inputable {
public:
    ScriptedArea(std::string name, uint8_t kind, std::vector<std::string>& asked)
        : m_name(std::move(name)), m_kind(kind), m_asked(asked) {}

    Answer InputAt(const FPoint& point) override {
        m_asked.push_back(m_name);
        // The shift lets a test tell an area's answer from the raw press: (10, 20) comes back as
        // (11, 22).
        return Answer(point + FPoint(1, 2), m_kind);
    }

private:
    std::string m_name;
    uint8_t m_kind;
    std::vector<std::string>& m_asked;
};

TEST(PointerInputTest, TheFirstAreaThatClaimsAPressDecidesItsInput) {
    struct Row {
        const char* what;
        uint8_t first;
        uint8_t second;
        std::vector<std::string> asked;
        std::vector<InputData> inputs;
    };
    const FPoint press(10, 20);
    // Both areas are given the raw press, so a walk decided by the second area also lands on (11,
    // 22) and not on (12, 24).
    const FPoint moved(11, 22);
    const Row rows[] = {
        {"the first area ends the dialogue",
         2,
         1,
         {"box"},
         {InputData(InputID::StopDialog, moved)}},
        {"the first area passes, the second walks",
         0,
         1,
         {"box", "map"},
         {InputData(InputID::MoveTo, moved)}},
        {"the first area uses the press up", 3, 1, {"box"}, {}},
        {"no area claims it", 0, 0, {"box", "map"}, {}},
    };
    for (const Row& row : rows) {
        InputManager inputs;
        inputs.Create(7);
        std::vector<std::string> asked;
        ScriptedArea box("box", row.first, asked);
        ScriptedArea map("map", row.second, asked);
        PointerInputController controller(inputs, 7);
        controller.AddInputRequestArea(&box);
        controller.AddInputRequestArea(&map);
        controller.InputAt(press);
        EXPECT_EQ(asked, row.asked) << row.what;
        EXPECT_EQ(inputs.GetInputState(7).inputs, row.inputs) << row.what;
        EXPECT_EQ(inputs.HasInputs(7), !row.inputs.empty()) << row.what;
    }
}

} // namespace
} // namespace Zaro
