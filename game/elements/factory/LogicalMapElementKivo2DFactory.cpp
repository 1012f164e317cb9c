/*
 * Turns a logical map element into the HUD of its mode. The kind picks the branch, the record's
 * number finds the mode through the client, and a creator lent through LogicalHuds() builds the
 * node. The two slots are only passed on to that creator.
 */
#include "game/elements/factory/LogicalMapElementKivo2DFactory.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/modes/AscendoMode.h"
#include "core/elements/modes/RaceMode.h"
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/session/ZaroClientInterface.h"
#include "game/elements/factory/ElementHooks.h"

#include <stdexcept>

LogicalMapElementKivo2DFactory::LogicalMapElementKivo2DFactory(
    Zaro::ZaroClientInterface* client, MultiplayerInGameBaseHUD** hudSlot,
    MultiplayerSecondaryScoreManager** scoreSlot)
    : m_client(client), m_hudSlot(hudSlot), m_scoreSlot(scoreSlot) {}

Scena::Node* LogicalMapElementKivo2DFactory::CreateKivoOnly(Zaro::MapElement* element) {
    if (element == nullptr) {
        return nullptr;
    }
    switch (element->mapElementID) {
    case kAscendoKind:
        return CreateAscendoModeHUD(element);
    case kRaceKind:
        return CreateRaceHUD(element);
    default:
        return nullptr;
    }
}

Scena::Node* LogicalMapElementKivo2DFactory::CreateAscendoModeHUD(Zaro::MapElement* element) {
    // The kind alone does not prove the record's class; the cast does, before the number is read
    // from it.
    auto* record = dynamic_cast<Zaro::AscendoModeElement*>(element);
    if (record == nullptr) {
        throw std::runtime_error("not ascendo mode element");
    }
    auto* mode =
        m_client->GetNumberedElementManager().GetElement<Zaro::AscendoMode>(record->elementNumber);
    const auto& create = LogicalHuds().ascendo;
    return create ? create(*record, *mode, m_scoreSlot) : nullptr;
}

Scena::Node* LogicalMapElementKivo2DFactory::CreateRaceHUD(Zaro::MapElement* element) {
    auto* record = dynamic_cast<Zaro::RaceModeElement*>(element);
    if (record == nullptr) {
        throw std::runtime_error("not race mode element");
    }
    auto* mode =
        m_client->GetNumberedElementManager().GetElement<Zaro::RaceMode>(record->elementNumber);
    // An unset creator tests false, which gives null and leaves the slot alone, but only after the
    // record and the mode number have been looked up.
    const auto& create = LogicalHuds().race;
    return create ? create(*m_client, *mode, m_hudSlot) : nullptr;
}
