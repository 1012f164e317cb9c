#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"
#include "online/ClientStatus.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace ZaroLobby {

// The players who will start one game together. The lobby server registers statuses it owns
// elsewhere (server side); the lobby client keeps its own copies (client side), each member
// pointer then referring to the room's copy under the same id. Members are kept in client-id
// order, so a room always writes the same bytes. Not copied: the members point into it.
class GameRoom : public Zavediduver::Serializable {
public:
    using Members = std::map<uint32_t, ClientStatus*>;

    // Room number, max player count, member count, map hash and host.
    static constexpr uint32_t FixedSize = 20;
    static constexpr uint32_t DefaultMaxPlayerCount = 4;

    explicit GameRoom(uint32_t roomNumber) : m_roomNumber(roomNumber) {}
    GameRoom(const GameRoom&) = delete;
    GameRoom& operator=(const GameRoom&) = delete;

    // Reads the five numbers and adds every status that follows client-side.
    static std::unique_ptr<GameRoom> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    // Names the newcomer against the members, then registers the pointer (not owned) unless
    // its id is registered already. Does not look at the player limit.
    void AddPlayerServerSide(ClientStatus* status);
    // Keeps a copy unless one is kept under that id, and registers it unless the id is
    // registered already.
    void AddPlayerClientSide(const ClientStatus& status);
    void RemovePlayer(uint32_t clientID);

    std::vector<Zaro::PlayerInfo> GetPlayerInfos() const;
    std::vector<uint32_t> GetClients() const;
    Members& GetClientStatuses() { return m_members; }
    const Members& GetClientStatusesReadOnly() const { return m_members; }
    uint32_t GetPlayerCount() const { return static_cast<uint32_t>(m_members.size()); }
    bool CanAddMorePlayer() const { return GetPlayerCount() < m_maxPlayerCount; }

    void SetHost(uint32_t host) { m_host = host; }
    uint32_t GetHost() const { return m_host; }
    void SetMaxPlayerCount(uint32_t count) { m_maxPlayerCount = count; }
    uint32_t GetMaxPlayerCount() const { return m_maxPlayerCount; }
    void SetMap(uint32_t mapHash) { m_mapHash = mapHash; }
    uint32_t GetMapHash() const { return m_mapHash; }
    uint32_t GetRoomNumber() const { return m_roomNumber; }

private:
    uint32_t m_roomNumber;
    uint32_t m_mapHash = 0;
    uint32_t m_maxPlayerCount = DefaultMaxPlayerCount;
    uint32_t m_host = 0;
    Members m_members;
    std::map<uint32_t, ClientStatus> m_copies; // client side only
};

} // namespace ZaroLobby
