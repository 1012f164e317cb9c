/*
 * Turns a room into bytes and back and keeps its membership. Writing, sizing and listing all walk
 * the one map of status pointers, so a status registered from outside must stay alive until it is
 * removed. Reading a room adds members only by copying.
 */
#include "online/GameRoom.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/TextConversions.h"
#include "online/PlayerInfoFormatter.h"

#include <string>

namespace ZaroLobby {

std::unique_ptr<GameRoom> GameRoom::Deserialize(Zavediduver::ByteReader& in) {
    const auto roomNumber = in.Read<uint32_t>("room number");
    const auto maxPlayerCount = in.Read<uint32_t>("room max player count");
    const auto memberCount = in.Read<uint32_t>("room member count");
    const auto mapHash = in.Read<uint32_t>("room map hash");
    const auto host = in.Read<uint32_t>("room host");
    // A peer controls the count; it must fit in the bytes left before a member is read.
    if (memberCount > in.Remaining() / ClientStatus::MinSize) {
        // Dividing the bytes left, rather than multiplying the count, leaves no product that a
        // huge count could overflow.
        throw Zavediduver::ReadError(
            "bad count for room members: " + Zavediduver::ToString(memberCount) + ", " +
            Zavediduver::ToString(static_cast<unsigned long>(in.Remaining())) + " bytes left");
    }
    auto room = std::make_unique<GameRoom>(roomNumber);
    room->SetMaxPlayerCount(maxPlayerCount);
    room->SetMap(mapHash);
    room->SetHost(host);
    for (uint32_t i = 0; i < memberCount; ++i) {
        // A repeated id is dropped by the add, so the room may end up with fewer members than the
        // count it read.
        room->AddPlayerClientSide(ClientStatus::Deserialize(in));
    }
    return room;
}

void GameRoom::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(m_roomNumber);
    stream.WriteValue(m_maxPlayerCount);
    stream.WriteValue(GetPlayerCount());
    stream.WriteValue(m_mapHash);
    stream.WriteValue(m_host);
    for (const auto& [id, status] : m_members) {
        status->Serialize(stream);
    }
}

uint32_t GameRoom::GetReadSize() const {
    uint32_t size = FixedSize;
    for (const auto& [id, status] : m_members) {
        size += status->GetReadSize();
    }
    return size;
}

void GameRoom::AddPlayerServerSide(ClientStatus* status) {
    std::vector<Zaro::PlayerInfo> newcomer{status->player};
    PlayerInfoFormatter::Format(GetPlayerInfos(), newcomer);
    // The formatted player is written back into the caller's status even when the id turns out to
    // be registered already.
    status->player = newcomer.front();
    m_members.try_emplace(status->GetClientID(), status);
}

void GameRoom::AddPlayerClientSide(const ClientStatus& status) {
    const uint32_t id = status.GetClientID();
    // A map's elements stay put when others are added or removed, so the address taken here holds
    // until this id is erased.
    ClientStatus& copy = m_copies.try_emplace(id, status).first->second;
    m_members.try_emplace(id, &copy);
}

void GameRoom::RemovePlayer(uint32_t clientID) {
    // The pointer goes before the copy it refers to; for a member without a copy the second erase
    // does nothing.
    m_members.erase(clientID);
    m_copies.erase(clientID);
}

std::vector<Zaro::PlayerInfo> GameRoom::GetPlayerInfos() const {
    std::vector<Zaro::PlayerInfo> infos;
    infos.reserve(m_members.size());
    for (const auto& [id, status] : m_members) {
        infos.push_back(status->player);
    }
    return infos;
}

std::vector<uint32_t> GameRoom::GetClients() const {
    std::vector<uint32_t> clients;
    clients.reserve(m_members.size());
    for (const auto& [id, status] : m_members) {
        clients.push_back(id);
    }
    return clients;
}

} // namespace ZaroLobby
