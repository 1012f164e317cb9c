/*
 * Checks the kind in a character record and makes the sprite for it. The two entry points differ
 * in their answer to an unknown kind, then end in the same call with the factory's z-order
 * manager.
 */
#include "game/characters/Character2DFactory.h"

#include "core/session/records/Character.h"
#include "foundation/utilities/Logger.h"
#include "game/characters/Vivav2D.h"

#include <stdexcept>
#include <string>

Character2D* Character2DFactory::Create(const Zaro::Character& character, Zaro::Steerable& unit,
                                        Character2DReplacer* replacer) {
    if (!IsKnownKind(character.characterType)) {
        throw std::runtime_error("no such character type");
    }
    return Vivav2D::create(character, unit, m_zOrders, replacer);
}

Character2D* Character2DFactory::CreateOrDefault(const Zaro::Character& character,
                                                 Zaro::Steerable& unit,
                                                 Character2DReplacer* replacer) {
    if (!IsKnownKind(character.characterType)) {
        // The record is passed on unchanged: kind 3 logs "Character kind 3 is not known; drawn as
        // kind 0" and still reads 3 afterwards.
        Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                  "Character kind " + std::to_string(character.characterType) +
                                      " is not known; drawn as kind 0");
    }
    return Vivav2D::create(character, unit, m_zOrders, replacer);
}
