#pragma once

#include "foundation/utilities/Command.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <vector>

namespace Zaro {

class DialogTracker;
class SteerableUnitManager;

// Plays a dialog; a number the map has no dialog for is logged.
class PlayDialogCommand : public Zavediduver::Command {
public:
    PlayDialogCommand(DialogTracker& dialogs, uint32_t number)
        : m_dialogs(dialogs), m_number(number) {}

    void Execute() override;

protected:
    // Plays the dialog; false (logged) when it could not be played.
    bool Play();

    DialogTracker& m_dialogs;
    uint32_t m_number;
    Zavediduver::Logger m_logger;
};

// Stops whatever dialog plays; warns when that was not this one.
class StopDialogCommand : public Zavediduver::Command {
public:
    StopDialogCommand(DialogTracker& dialogs, uint32_t number)
        : m_dialogs(dialogs), m_number(number) {}

    void Execute() override;

private:
    DialogTracker& m_dialogs;
    uint32_t m_number;
    Zavediduver::Logger m_logger;
};

// A dialog the players must wait through: once it plays, no unit steers.
class PlayWaitedDialogCommand : public PlayDialogCommand {
public:
    PlayWaitedDialogCommand(DialogTracker& dialogs, SteerableUnitManager& units, uint32_t number)
        : PlayDialogCommand(dialogs, number), m_units(units) {}

    void Execute() override;

private:
    SteerableUnitManager& m_units;
};

// Stops the dialog and gives every unit its steering back.
class StopWaitedDialogCommand : public Zavediduver::Command {
public:
    StopWaitedDialogCommand(DialogTracker& dialogs, SteerableUnitManager& units)
        : m_dialogs(dialogs), m_units(units) {}

    void Execute() override;

private:
    DialogTracker& m_dialogs;
    SteerableUnitManager& m_units;
};

// The list is the action record's own, so its place in the sequence is the record's; it must
// outlive the command.
class PlaySequencedDialogCommand : public Zavediduver::Command {
public:
    PlaySequencedDialogCommand(DialogTracker& dialogs, const std::vector<uint32_t>* list)
        : m_dialogs(dialogs), m_list(list) {}

    void Execute() override;

private:
    DialogTracker& m_dialogs;
    const std::vector<uint32_t>* m_list;
};

class PlayRandomDialogCommand : public Zavediduver::Command {
public:
    PlayRandomDialogCommand(DialogTracker& dialogs, const std::vector<uint32_t>* list)
        : m_dialogs(dialogs), m_list(list) {}

    void Execute() override;

private:
    DialogTracker& m_dialogs;
    const std::vector<uint32_t>* m_list;
};

} // namespace Zaro
