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

// Plays from the record's list of dialogs; done on the next update. The list belongs to the
// action record, which the map components keep for the life of the map.
class ScriptedDialogListAction : public ScriptedAction {
public:
    ScriptedDialogListAction(DialogTracker& dialogs, const std::vector<uint32_t>* numbers)
        : m_dialogs(dialogs), m_numbers(numbers) {}

    void Update(float seconds) override;

protected:
    DialogTracker& m_dialogs;
    const std::vector<uint32_t>* m_numbers;
};

// Plays the next dialog of the list.
class ScriptedSequencedDialogAction : public ScriptedDialogListAction {
public:
    using ScriptedDialogListAction::ScriptedDialogListAction;

    void Execute() override;
};

// Plays a dialog drawn from the list.
class ScriptedRandomDialogAction : public ScriptedDialogListAction {
public:
    using ScriptedDialogListAction::ScriptedDialogListAction;

    void Execute() override;
};

} // namespace Zaro
