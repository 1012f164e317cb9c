/*
 * Runs a sequence of levels as a state machine shared by two methods. Update moves it by elapsed
 * time: it hides the level elements, waits for the start delay, activates a level, and later
 * starts the next one or sends the players out. ShouldInteract ends a running level when a unit
 * reaches a goal cell, so it changes state as well as answering. Both restart the same timer on
 * each change, and the level index picks the trap, the schedules and the optional element
 * together.
 */
#include "core/elements/modes/AscendoMode.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/traps/scheduled/MultiScheduledTrap.h"
#include "core/level/elements/AscendoModeElement.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/utilities/EasyRandom.h"

#include <string>
#include <vector>

namespace Zaro {

namespace {

// Seconds between the last level passed and every player leaving.
constexpr float kExitDelay = 2.0f;
constexpr int32_t kNoElement = -1;

} // namespace

AscendoMode::AscendoMode(TrapManager& traps, NumberedElementManager& elements,
                         SteerableUnitManager& units, AscendoModeElement* record)
    : UpdatableInteractiveMapElement(record), m_traps(traps), m_elements(elements),
      m_record(record), m_units(units) {}

uint32_t AscendoMode::LevelCount() const {
    return static_cast<uint32_t>(m_record->levelNumbers.size());
}

InteractiveMapElement* AscendoMode::LevelElement(int32_t number) const {
    const auto found = m_elements.GetElements().find(static_cast<uint32_t>(number));
    InteractiveMapElement* element =
        found == m_elements.GetElements().end() ? nullptr : found->second;
    // A number without an entry and an entry holding null end the same way, so callers need a
    // single null check.
    if (element == nullptr) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Ascendo level element " + std::to_string(number) + " not found, skipped");
    }
    return element;
}

// A true answer has already passed the level: asking again before the next level runs returns
// false, so one level is scored once.
bool AscendoMode::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    if (!m_enabled || m_record->goalGrids.count(grid) == 0 ||
        m_state.state != EAscendoModeState::LevelRunning) {
        return false;
    }
    // Restarting the timer here makes the level delay count from the moment of the pass.
    m_state.state = EAscendoModeState::BetweenLevels;
    m_elapsed = 0;
    // Either pointer is null when the level had no such trap or element.
    for (InteractiveMapElement* level : {m_levelTrap, m_levelElement}) {
        if (level != nullptr) {
            level->Hide();
            level->Disable();
        }
    }
    ++m_levelsPassed;
    m_state.levelsPassed = m_levelsPassed;
    // Replaces the BetweenLevels state set above, so Update starts no further level. With three
    // levels and endless 0, the third pass finishes; with endless set, the count just goes on.
    if (m_levelsPassed == LevelCount() && m_record->endless == 0) {
        m_state.state = EAscendoModeState::Finished;
        m_elapsed = 0;
    }
    if (unit != nullptr) {
        ++m_state.scores[m_units.GetClientID(unit)];
    }
    // Clients that have left lose their score. They are collected first because erasing inside the
    // range-for would invalidate its iterator.
    std::vector<uint32_t> gone;
    for (const auto& [client, score] : m_state.scores) {
        if (!m_units.HasClient(client)) {
            gone.push_back(client);
        }
    }
    for (uint32_t client : gone) {
        m_state.scores.erase(client);
    }
    return true;
}

// Back to SettingUp, so the next enabled Update hides the level elements again before the start
// delay runs. Scores stay until the first level starts.
void AscendoMode::Reset() {
    m_elapsed = 0;
    m_state.state = EAscendoModeState::SettingUp;
    m_levelsPassed = 0;
    m_state.levelsPassed = 1;
    m_levelIndex = 0;
}

// Replaces the shared state only; the timer, level index and private pass counter keep their
// values. A state of another type is ignored.
void AscendoMode::SetState(InteractiveMapElementState* state) {
    const auto* received = dynamic_cast<AscendoModeState*>(state);
    if (received != nullptr) {
        m_state = *received;
    }
}

// Does nothing in ordered play, which leaves the first level at index 0 after a Reset. A draw does
// not look at the previous index, so a level can repeat.
void AscendoMode::DrawRandomLevel() {
    if (m_record->randomOrder != 0) {
        m_levelIndex = static_cast<uint32_t>(
            Zavediduver::EasyRandom::RandInt(0, static_cast<int>(LevelCount()) - 1));
    }
}

void AscendoMode::Update(float seconds) {
    if (!m_enabled) {
        return;
    }
    m_elapsed += seconds;
    // At most one transition happens per call, and time beyond a delay is dropped: a delay of 3
    // reached at 3.2 starts the next state at 0.
    switch (m_state.state) {
    case EAscendoModeState::SettingUp:
        for (int32_t number : m_record->levelElementNumbers) {
            // Marks a level without an element; skipping it avoids a needless warning.
            if (number == kNoElement) {
                continue;
            }
            if (InteractiveMapElement* element = LevelElement(number)) {
                element->Disable();
                element->Hide();
            }
        }
        m_state.state = EAscendoModeState::WaitingForFirstLevel;
        m_elapsed = 0;
        break;
    case EAscendoModeState::WaitingForFirstLevel:
        if (m_elapsed >= m_record->startDelay) {
            m_state.state = EAscendoModeState::LevelRunning;
            m_elapsed = 0;
            DrawRandomLevel();
            ActivateCurrentLevel();
            m_state.scores.clear();
        }
        break;
    case EAscendoModeState::BetweenLevels:
        if (m_elapsed >= m_record->levelDelay) {
            m_state.state = EAscendoModeState::LevelRunning;
            m_elapsed = 0;
            if (m_record->randomOrder != 0) {
                DrawRandomLevel();
            } else {
                // Wraps for endless play: with three levels, index 2 is followed by 0.
                m_levelIndex = (m_levelIndex + 1) % LevelCount();
            }
            ActivateCurrentLevel();
        }
        break;
    case EAscendoModeState::Finished:
        if (m_elapsed >= kExitDelay) {
            m_units.ForAllUnitsDo([](unsigned int, SteerableUnit& unit) {
                unit.steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);
            });
            // Stops further updates, so the exit state is set once.
            Disable();
        }
        break;
    default:
        break;
    }
}

void AscendoMode::ActivateCurrentLevel() {
    const GeometryLib::FPoint start(static_cast<float>(m_record->resetPosition.x),
                                    static_cast<float>(m_record->resetPosition.y));
    m_units.ForAllUnitsDo(
        [&start](unsigned int, SteerableUnit& unit) { unit.steerable.SetPosition(start); });
    // Cleared first, so a level whose trap is missing does not keep the previous level's trap,
    // which the next pass would hide and disable.
    m_levelTrap = nullptr;
    if (m_levelIndex < LevelCount()) {
        const uint32_t number = m_record->levelNumbers[m_levelIndex];
        m_levelTrap = m_traps.GetElementByNumber(number);
        if (m_levelTrap == nullptr) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "Ascendo level trap " + std::to_string(number) + " not found, skipped");
        } else {
            m_levelTrap->Show();
            m_levelTrap->Enable();
        }
    }
    for (uint32_t number : m_record->scheduleTrapNumbers) {
        // Numbers that name no trap, or a trap of another type, give null and are passed over.
        if (auto* scheduled = dynamic_cast<MultiScheduledTrap*>(m_traps.GetTrapByNumber(number))) {
            scheduled->SetScheduleIndex(static_cast<int32_t>(m_levelIndex));
        }
    }
    m_levelElement = nullptr;
    const std::vector<int32_t>& elements = m_record->levelElementNumbers;
    // The element list may be shorter than the level list; levels beyond its end run without an
    // element.
    if (m_levelIndex < elements.size() && elements[m_levelIndex] != kNoElement) {
        m_levelElement = LevelElement(elements[m_levelIndex]);
        if (m_levelElement != nullptr) {
            m_levelElement->Show();
            m_levelElement->Enable();
        }
    }
}

} // namespace Zaro
