#pragma once

#include "core/level/events/DialogEntry.h"
#include "core/view/dialogs/DialogProcessor.h"
#include "core/view/input/Inputable.h"
#include "core/view/nodes/VariadicNodeMediator.h"
#include "foundation/geometry/Point.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zaro {

class DialogTracker;

// The engine-free half of the in-game dialogue window: it follows the dialogue tracker, places
// the window at the dialogue's map position, hands the engine side one page of lines at a time,
// and answers taps on the box and the continue key. The engine side draws (AddLines and the
// other hooks). Main thread only.
class DialogWindow : public Inputable {
public:
    static constexpr uint32_t kNoDialog = 0xFFFFFFFF;

    using Dialogs = std::unordered_map<unsigned int, DialogEntry>;

    // None of the three is owned; all outlive the window.
    DialogWindow(SpriteMediator& mediator, const Dialogs& dialogs, DialogTracker& tracker);

    void Init();
    // A tap inside the box advances it (answer 3, or 2 once the dialogue has ended); anything
    // else is not claimed.
    Answer InputAt(const GeometryLib::FPoint& screenPoint) override;
    // From the window's per-frame update: shows what the tracker starts, removes what it stops.
    virtual void Update();
    // The continue key: 3 when the key was used up here, 2 when the dialogue has ended.
    uint8_t ContinueDialog();
    // A number the map has no dialogue for shows nothing (logged); the continue key then ends
    // it.
    void ShowDialogNumber(uint32_t number);
    void RemoveDialog();

    bool IsDialogPlaying() const { return m_playing; }
    uint32_t GetShownDialogNumber() const { return m_shown; }
    SpriteMediator& GetMediator() const { return m_mediator; }
    // Added to the window's bounding box when taps are tested.
    void SetInputOffset(const GeometryLib::Point& offset) { m_inputOffset = offset; }
    // Lines per page; at least 1.
    void SetMaxLines(uint32_t lines) { m_maxLines = lines == 0 ? 1 : lines; }
    // Whether the next AddLines opens a new box; the engine side sets it again afterwards.
    bool IsNewBox() const { return m_newBox; }
    void SetNewBox(bool newBox) { m_newBox = newBox; }

protected:
    // Show these lines as the page; the pointers stay valid until the next page.
    virtual void AddLines(const std::vector<const std::string*>& lines) = 0;
    virtual void ClearLines() = 0;
    // The opening animation still runs.
    virtual bool IsDialogOpening() = 0;
    // The text is still being revealed.
    virtual bool IsLineStillPlaying() = 0;
    virtual void FinishPlayingLines() = 0;
    virtual void FinishDialogOpening() = 0;
    virtual void DoRemoveDialog() = 0;

private:
    uint8_t Advance();
    // The current line and up to `further` lines after it.
    std::vector<const std::string*> NextPage(uint32_t further, bool withCurrent);

    SpriteMediator& m_mediator;
    const Dialogs& m_dialogs;
    DialogTracker& m_tracker;
    bool m_playing = false;
    bool m_newBox = true;
    uint32_t m_shown = kNoDialog;
    uint32_t m_maxLines = 2;
    DialogProcessor m_processor;
    GeometryLib::Point m_inputOffset;
    const DialogEntry* m_entry = nullptr;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
