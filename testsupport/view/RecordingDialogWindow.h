#pragma once

#include "core/view/dialogs/DialogWindow.h"
#include "testsupport/view/RecordingSpriteMediator.h"

#include <string>
#include <vector>

namespace Zaro::Testing {

// The dialogue window's engine half without drawing: each page it is handed is kept as the
// lines' texts, and the opening and line animations run for as long as a test says.
class RecordingDialogWindow : public DialogWindow {
public:
    // The window's own sprite; its bounding box is the tap area.
    RecordingDialogWindow(const Dialogs& dialogs, DialogTracker& tracker)
        : DialogWindow(sprite, dialogs, tracker) {}

    RecordingSpriteMediator sprite;
    std::vector<std::vector<std::string>> pages;
    // Which pages opened a new box.
    std::vector<bool> newBoxes;
    bool opening = false;
    bool linesPlaying = false;
    int clears = 0;
    int removals = 0;
    int openingsFinished = 0;
    int linesFinished = 0;

protected:
    void AddLines(const std::vector<const std::string*>& lines) override;
    void ClearLines() override { ++clears; }
    bool IsDialogOpening() override { return opening; }
    bool IsLineStillPlaying() override { return linesPlaying; }
    void FinishPlayingLines() override {
        ++linesFinished;
        linesPlaying = false;
    }
    void FinishDialogOpening() override {
        ++openingsFinished;
        opening = false;
    }
    void DoRemoveDialog() override { ++removals; }
};

} // namespace Zaro::Testing
