#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"
#include "online/LobbyState.h"

#include <cstdint>

namespace ZaroLobby {

// One lobby member: where it stands, the number of its room or session, and who it is. The
// member's client id is its player info's client id; there is no second copy of it.
class ClientStatus : public Zavediduver::Serializable {
public:
    // State, number and an empty player info.
    static constexpr uint32_t MinSize = 5 + Zaro::PlayerInfo::FixedSize;

    ClientStatus() = default;
    ClientStatus(LobbyState state, uint32_t number, const Zaro::PlayerInfo& player)
        : state(state), number(number), player(player) {}

    static ClientStatus Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 5 + player.GetReadSize(); }

    uint32_t GetClientID() const { return player.clientId; }
    void SetClientID(uint32_t clientId) { player.clientId = clientId; }

    bool operator==(const ClientStatus& other) const {
        return player == other.player && state == other.state && number == other.number;
    }
    bool operator!=(const ClientStatus& other) const { return !(*this == other); }

    LobbyState state = LobbyState::Idle;
    // The room number while in a room, the session number while in a session, else 0.
    uint32_t number = 0;
    Zaro::PlayerInfo player;
};

} // namespace ZaroLobby
