#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <set>
#include <string>

namespace ZaroLobby {

// An online story session: its players and the story floors its level select marks.
class GameSession : public Zavediduver::Serializable {
public:
    // Number, carry flag and the three u32 counts of the password and the two sets.
    static constexpr uint32_t MinSize = 17;

    static GameSession Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    // The sets compare as sets, whatever order their ids arrived in.
    bool operator==(const GameSession& other) const {
        return number == other.number && password == other.password && carry == other.carry &&
               members == other.members && levelMarks == other.levelMarks;
    }

    // The screens call it the "building #".
    uint32_t number = 0;
    // 1 when created with "Carry (one win all win)" ticked.
    uint8_t carry = 0;
    // Empty for none. Never written to the log.
    std::string password;
    std::set<uint32_t> members;
    // Story map hashes (floor numbers) marked on the level buttons.
    std::set<uint32_t> levelMarks;
};

} // namespace ZaroLobby
