#pragma once

#include "core/session/records/Character.h"
#include "core/units/PlayerState.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// One player unit in a game state. On the wire the player-state list comes first, so the
// client id sits after it.
class ClientState : public Zavediduver::Serializable {
public:
    // The u32 state count, client id, overtake state, three points and the character.
    static constexpr uint32_t FixedSize = 39;
    // Coordinates closer than this (map pixels) count as the same.
    static constexpr float Tolerance = 0.2f;

    static ClientState Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override {
        return FixedSize + 4 * static_cast<uint32_t>(playerStates.size());
    }

    // Id, overtake state and character exactly, the points within the tolerance; the
    // player-state list takes no part.
    bool operator==(const ClientState& other) const;

    uint32_t clientId = 0;
    PlayerState overtakeState = PlayerState::None;
    std::vector<PlayerState> playerStates; // ascending
    GeometryLib::FPoint position;          // map pixels
    GeometryLib::FPoint velocity;
    GeometryLib::FPoint steering;
    Character character;
};

} // namespace Zaro

template <> struct Zavediduver::MinReadSize<Zaro::ClientState> {
    static constexpr std::size_t kValue = Zaro::ClientState::FixedSize;
};
