#include "core/session/snapshots/MapStateGenerator.h"

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/traps/Trap.h"
#include "core/level/traps/TrapElement.h"
#include "core/session/snapshots/DialogStateSource.h"

namespace Zaro {

MapState MapStateGenerator::Generate(uint32_t clientId) {
    m_working.trapStates.clear();
    m_working.elementStates.clear();
    m_working.baseTick = 0;
    if (m_traps != nullptr) {
        for (const std::unique_ptr<Trap>& trap : *m_traps) {
            m_working.trapStates.emplace(trap->GetTrapElement()->trapNumber,
                                         trap->GetState()->Clone());
        }
    }
    FillDialogState();
    if (m_elements != nullptr) {
        for (const auto& [number, element] : m_elements->GetElements()) {
            m_working.elementStates.emplace(number, element->GetState(clientId)->Clone());
        }
    }
    MapState result;
    result.dialoguePlaying = m_working.dialoguePlaying;
    result.dialogueNumber = m_working.dialogueNumber;
    result.trapStates = std::move(m_working.trapStates);
    result.elementStates = std::move(m_working.elementStates);
    m_working.trapStates.clear();
    m_working.elementStates.clear();
    return result;
}

void MapStateGenerator::FillDialogState() {
    if (m_dialogs == nullptr) {
        return;
    }
    m_working.dialoguePlaying = m_dialogs->IsDialogPlaying() ? 1 : 0;
    m_working.dialogueNumber = static_cast<uint32_t>(m_dialogs->GetLastPlayedDialogNumber());
}

} // namespace Zaro
