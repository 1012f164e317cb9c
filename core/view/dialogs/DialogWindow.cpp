/*
 * Steps a dialogue through its pages as the tracker, taps and the continue key demand. Update
 * compares the tracker's state with what is shown and opens or removes the window on a difference.
 * Taps and the key both end in Advance, which does one step per call and takes its lines from the
 * processor through NextPage.
 */
#include "core/view/dialogs/DialogWindow.h"

#include "core/elements/dialogs/DialogTracker.h"
#include "core/session/records/InputID.h"
#include "foundation/utilities/TextConversions.h"

#include <cmath>

namespace Zaro {

namespace {

constexpr uint8_t kEnded = static_cast<uint8_t>(InputID::StopDialog);

} // namespace

DialogWindow::DialogWindow(SpriteMediator& mediator, const Dialogs& dialogs, DialogTracker& tracker)
    : m_mediator(mediator), m_dialogs(dialogs), m_tracker(tracker) {}

void DialogWindow::Init() {
    m_mediator.ScheduleUpdate();
}

void DialogWindow::Update() {
    const uint32_t last = m_tracker.GetLastPlayedDialogNumber();
    const bool playing = m_tracker.IsDialogPlaying();
    // The number is compared as well, so a dialogue that directly replaces another is shown
    // although the playing state has not changed.
    if (playing == m_playing && last == m_shown) {
        return;
    }
    m_playing = playing;
    if (playing) {
        ShowDialogNumber(last);
    } else {
        DoRemoveDialog();
    }
}

// The returned pointers refer to strings held by m_processor, so the next SetDialog invalidates
// them. The processor is left on the last line handed out, which is where the following page
// continues.
std::vector<const std::string*> DialogWindow::NextPage(uint32_t further, bool withCurrent) {
    std::vector<const std::string*> page;
    if (withCurrent) {
        page.push_back(&m_processor.GetCurrentLine());
    }
    for (uint32_t i = 0; i < further && !m_processor.Ended(); ++i) {
        m_processor.NextLine();
        page.push_back(&m_processor.GetCurrentLine());
    }
    return page;
}

void DialogWindow::ShowDialogNumber(uint32_t number) {
    // Recorded even for an unknown number; otherwise Update would see a difference and log the
    // warning again on every call.
    m_shown = number;
    m_playing = true;
    // The number comes from the server; a lookup must not add an entry to the map's table.
    const auto found = m_dialogs.find(number);
    if (found == m_dialogs.end()) {
        m_entry = nullptr;
        m_logger.Log(Zavediduver::Logger::WARN,
                     "No dialogue " + Zavediduver::ToString(number) + " on this map; not shown");
        return;
    }
    m_entry = &found->second;
    m_mediator.SetPosition(static_cast<float>(m_entry->position.x),
                           static_cast<float>(m_entry->position.y));
    m_processor.SetDialog(m_entry->text);
    // The current line counts towards the page. With two lines per page, five lines are shown as
    // 1-2, 3-4 and 5. The subtraction cannot wrap because SetMaxLines keeps the limit at 1 or
    // more.
    AddLines(NextPage(m_maxLines - 1, true));
}

uint8_t DialogWindow::Advance() {
    if (m_entry == nullptr) {
        return kEnded;
    }
    // The order matters: the opening is finished first, then the text being revealed, and only
    // then is the page turned. An impatient tap therefore does not skip unread lines.
    if (IsDialogOpening()) {
        FinishDialogOpening();
        return kConsumed;
    }
    if (IsLineStillPlaying()) {
        FinishPlayingLines();
        return kConsumed;
    }
    if (m_processor.Ended()) {
        // The window stays open until the tracker stops the dialogue.
        return kEnded;
    }
    ClearLines();
    const std::vector<const std::string*> page = NextPage(m_maxLines, false);
    // Cleared before AddLines, which can read it through IsNewBox to tell a further page from a
    // new box.
    m_newBox = false;
    AddLines(page);
    return kConsumed;
}

Inputable::Answer DialogWindow::InputAt(const GeometryLib::FPoint& screenPoint) {
    const GeometryLib::FRect box = m_mediator.GetBoundingBox();
    const float left = box.origin.x + static_cast<float>(m_inputOffset.x);
    const float bottom = box.origin.y + static_cast<float>(m_inputOffset.y);
    // The left and bottom edges count as inside, the right and top ones do not, and the size loses
    // its fraction. A box at 10 with width 100.7 takes x from 10 up to, but not including, 110.
    const bool inside = left <= screenPoint.x && screenPoint.x < left + std::trunc(box.width) &&
                        bottom <= screenPoint.y && screenPoint.y < bottom + std::trunc(box.height);
    // Without an entry a tap is left to others, whereas the continue key reports the end through
    // Advance.
    if (!m_playing || !inside || m_entry == nullptr) {
        return Answer(screenPoint, kNotClaimed);
    }
    return Answer(screenPoint, Advance());
}

uint8_t DialogWindow::ContinueDialog() {
    return Advance();
}

void DialogWindow::RemoveDialog() {
    m_playing = false;
    DoRemoveDialog();
}

} // namespace Zaro
