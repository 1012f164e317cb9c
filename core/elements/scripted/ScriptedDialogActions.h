#pragma once

#include "core/elements/scripted/ScriptedAction.h"

#include <cstdint>
#include <vector>

namespace Zaro {

class DialogTracker;

// Plays one dialog; done once that dialog is no longer the one playing.
class ScriptedDialogAction : public ScriptedAction {
public:
    ScriptedDialogAction(DialogTracker& dialogs, uint32_t number)
        : m_dialogs(dialogs), m_number(number) {}

    void Execute() override;
    void Update(float seconds) override;

private:
    DialogTracker& m_dialogs;
    uint32_t m_number;
};

// Plays the next dialog of the record's list; done on the next update. The list belongs to
// the action record, which the map components keep for the life of the map.
class ScriptedSequencedDialogAction : public ScriptedAction {
public:
    ScriptedSequencedDialogAction(DialogTracker& dialogs, const std::vector<uint32_t>* numbers)
        : m_dialogs(dialogs), m_numbers(numbers) {}

    void Execute() override;
    void Update(float seconds) override;

private:
    DialogTracker& m_dialogs;
    const std::vector<uint32_t>* m_numbers;
};

// Plays a dialog drawn from the record's list; done on the next update.
class ScriptedRandomDialogAction : public ScriptedAction {
public:
    ScriptedRandomDialogAction(DialogTracker& dialogs, const std::vector<uint32_t>* numbers)
        : m_dialogs(dialogs), m_numbers(numbers) {}

    void Execute() override;
    void Update(float seconds) override;

private:
    DialogTracker& m_dialogs;
    const std::vector<uint32_t>* m_numbers;
};

} // namespace Zaro
