/*
 * Moves the three appearance bytes in the order kind, hat, colour. No value is checked on reading,
 * so a hat outside its enum is carried along unchanged.
 */
#include "core/session/records/Character.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

Character Character::Deserialize(Zavediduver::ByteReader& in) {
    Character character;
    character.characterType = in.Read<uint8_t>("character kind");
    character.hat = in.Read<Hat>("character hat");
    character.colour = in.Read<uint8_t>("character colour");
    return character;
}

void Character::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(characterType);
    stream.WriteValue(hat);
    stream.WriteValue(colour);
}

} // namespace Zaro
