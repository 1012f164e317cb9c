/*
 * Commands that drive the shared DialogTracker; the waited pair also switches the steering of all
 * units off and on.
 */
#include "core/elements/actions/DialogCommands.h"

#include "core/elements/dialogs/DialogTracker.h"
#include "core/units/SteerableUnitManager.h"

#include <string>

namespace Zaro {

void PlayDialogCommand::Execute() {
    Play();
}

// Judges success by reading back the tracker's last played number.
bool PlayDialogCommand::Play() {
    m_dialogs.Play(m_number);
    if (m_dialogs.GetLastPlayedDialogNumber() != m_number) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Dialog number " + std::to_string(m_number) + " could not be played");
        return false;
    }
    return true;
}

void StopDialogCommand::Execute() {
    // Stops unconditionally; the number only decides whether a warning is logged.
    m_dialogs.Stop();
    if (m_dialogs.GetLastPlayedDialogNumber() != m_number) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Dialog number " + std::to_string(m_number) + " could not be stopped");
    }
}

void PlayWaitedDialogCommand::Execute() {
    // Without a playing dialog the units keep their steering, so a missing number does not leave
    // players stuck.
    if (!Play()) {
        return;
    }
    m_units.ForAllUnitsDo(
        [](unsigned int, SteerableUnit& unit) { unit.steerer.DisableSteering(); });
}

void StopWaitedDialogCommand::Execute() {
    m_dialogs.Stop();
    m_units.ForAllUnitsDo([](unsigned int, SteerableUnit& unit) { unit.steerer.EnableSteering(); });
}

// Passes on the borrowed list, so the record must still exist when this runs.
void PlaySequencedDialogCommand::Execute() {
    m_dialogs.PlaySequence(m_list);
}

void PlayRandomDialogCommand::Execute() {
    m_dialogs.PlayRandom(m_list);
}

} // namespace Zaro
