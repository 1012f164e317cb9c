#include "testsupport/view/RecordingDialogWindow.h"

namespace Zaro::Testing {

void RecordingDialogWindow::AddLines(const std::vector<const std::string*>& lines) {
    std::vector<std::string>& page = pages.emplace_back();
    for (const std::string* line : lines) {
        page.push_back(*line);
    }
    newBoxes.push_back(IsNewBox());
    // As the engine window does once it has opened its box.
    SetNewBox(true);
}

} // namespace Zaro::Testing
