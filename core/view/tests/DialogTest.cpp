#include "core/elements/dialogs/DialogTracker.h"
#include "core/view/dialogs/DialogProcessor.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/view/RecordingDialogWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using Lines = std::vector<std::string>;
using GeometryLib::FPoint;
using Testing::RecordingDialogWindow;

TEST(DialogProcessorTest, ATextIsCutIntoLinesAtEverySeparator) {
    struct Row {
        const char* text;
        Lines lines;
    };
    const Row rows[] = {
        {"a&&b", {"a", "b"}}, {"a&&", {"a"}},       {"a&&&&b", {"a", "", "b"}},
        {"", {""}},           {"plain", {"plain"}}, {"one && two", {"one ", " two"}},
    };
    for (const Row& row : rows) {
        DialogProcessor processor;
        processor.SetDialog(row.text);
        EXPECT_EQ(processor.GetLineCount(), row.lines.size()) << row.text;
        Lines lines{processor.GetCurrentLine()};
        while (!processor.Ended()) {
            processor.NextLine();
            lines.push_back(processor.GetCurrentLine());
        }
        EXPECT_EQ(lines, row.lines) << row.text;
        processor.NextLine();
        EXPECT_EQ(processor.GetCurrentLine(), row.lines.back()) << row.text;
    }
}

// A window over a map of two dialogues; its box is 100 x 40 at the dialogue's position.
class DialogWindowFixture : public ::testing::Test {
protected:
    DialogWindowFixture() {
        dialogs[1] = DialogEntry("1&&2&&3&&4&&5", "", 1, GeometryLib::Point(50, 60));
        dialogs[2] = DialogEntry("short", "DAREVA", 2, GeometryLib::Point(0, 0));
        window.sprite.contentSize = FPoint(100, 40);
        window.Init();
    }

    uint8_t TapAt(float x, float y) { return window.InputAt(FPoint(x, y)).second; }

    std::unordered_map<unsigned int, DialogEntry> dialogs;
    DialogTracker tracker{dialogs};
    RecordingDialogWindow window{dialogs, tracker};
};

TEST_F(DialogWindowFixture, FiveLinesPageByTwoAndThenTheDialogueEnds) {
    EXPECT_TRUE(window.sprite.scheduled);
    tracker.Play(1);
    window.Update();
    EXPECT_EQ(window.sprite.position, FPoint(50, 60));
    EXPECT_EQ(window.ContinueDialog(), 3);
    EXPECT_EQ(window.ContinueDialog(), 3);
    EXPECT_EQ(window.ContinueDialog(), 2);
    EXPECT_EQ(window.ContinueDialog(), 2);
    EXPECT_EQ(window.pages, (std::vector<Lines>{{"1", "2"}, {"3", "4"}, {"5"}}));
    EXPECT_EQ(window.newBoxes, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(window.clears, 2);
    // The window stays until the tracker stops the dialogue.
    EXPECT_EQ(window.removals, 0);
    tracker.Stop();
    window.Update();
    EXPECT_EQ(window.removals, 1);
    EXPECT_FALSE(window.IsDialogPlaying());

    // Started again, it shows from its first page.
    tracker.Play(1);
    window.Update();
    EXPECT_EQ(window.pages.back(), (Lines{"1", "2"}));
}

TEST_F(DialogWindowFixture, ATapOnTheBoxFirstFinishesItsAnimations) {
    EXPECT_EQ(TapAt(60, 70), 0) << "no dialogue plays";
    tracker.Play(1);
    window.Update();
    window.opening = true;
    window.linesPlaying = true;
    EXPECT_EQ(TapAt(60, 70), 3);
    EXPECT_EQ(window.openingsFinished, 1);
    EXPECT_EQ(window.linesFinished, 0);
    EXPECT_EQ(TapAt(149, 99), 3);
    EXPECT_EQ(window.linesFinished, 1);
    EXPECT_EQ(window.pages.size(), 1u);
    EXPECT_EQ(TapAt(50, 60), 3);
    EXPECT_EQ(window.pages.size(), 2u);
    // The box's right and top edges are outside it.
    EXPECT_EQ(TapAt(150, 70), 0);
    EXPECT_EQ(TapAt(60, 100), 0);
    EXPECT_EQ(TapAt(49, 70), 0);
    // The input offset moves the area, not the box.
    window.SetInputOffset(GeometryLib::Point(100, 0));
    EXPECT_EQ(TapAt(60, 70), 0);
    EXPECT_EQ(TapAt(160, 70), 3);
}

TEST_F(DialogWindowFixture, ADialogueTheMapDoesNotHaveShowsNothingAndTheKeyEndsIt) {
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    window.ShowDialogNumber(99);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_TRUE(window.pages.empty());
    EXPECT_TRUE(window.IsDialogPlaying());
    EXPECT_EQ(TapAt(10, 10), 0);
    EXPECT_EQ(window.ContinueDialog(), 2);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"WARN: No dialogue 99 on this map; not shown"}));
}

} // namespace
} // namespace Zaro
