/*
 * Compares the map metadata sent by the lobby with the local catalogue's entry for the same hash,
 * and answers either way while the client is InRoom. A match moves the state to MapVerified; a
 * mismatch leaves it, so another map can still be checked.
 */
#include "online/VerifyMapCommand.h"

#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

// The payload is parsed here and the reader is not kept, so Execute works from the stored record.
VerifyMapCommand::VerifyMapCommand(const Halvo::CommandHeader& header,
                                   Zavediduver::ByteReader& payload, ClientStatus& status,
                                   const Halvo::CommandPusher& pusher)
    : Halvo::IncomingCommand(header), m_received(VerifyMapHeader::Deserialize(payload)),
      m_status(status), m_pusher(pusher) {}

void VerifyMapCommand::Execute() {
    if (m_status.state != LobbyState::InRoom) {
        m_logger.Log(Zavediduver::Logger::ERROR, "Client cannot verify map if not in a room");
        return;
    }
    const Zaro::MapMetadata& map = m_received.map;
    // The hash is looked up first so that metadata is fetched for a known map; the full comparison
    // then catches entries that differ despite an equal hash.
    const bool same =
        m_catalogue.HashExists(map.mapHash) && m_catalogue.GetMapMetadata(map.mapHash) == map;
    const Halvo::CommandHeader& received = GetHeader();
    if (same) {
        m_status.state = LobbyState::MapVerified;
        PushLobbyCommand(m_pusher, CommandID::MapVerifiedReply,
                         {received.source, received.number, 0, 0, 0});
    } else {
        PushLobbyCommand(m_pusher, CommandID::MapError,
                         {received.source, received.number, 1, 0, 0});
    }
}

} // namespace ZaroLobby
