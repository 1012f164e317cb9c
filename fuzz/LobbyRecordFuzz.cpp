// Reads every lobby record from arbitrary bytes, and plays arbitrary records from the lobby
// through a lobby client (its command factory, commands and answers). Nothing may crash, read
// out of bounds or escape the update: a bad record is a read error or a dropped command.
#include "foundation/commands/CommandManager.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/ClientStatus.h"
#include "online/CreateGameHeader.h"
#include "online/CreateGameSessionHeader.h"
#include "online/CreateRoomHeader.h"
#include "online/EnterSessionHeader.h"
#include "online/GameRoom.h"
#include "online/GameSession.h"
#include "online/JoinGameSessionHeader.h"
#include "online/JoinInstanceHeader.h"
#include "online/LobbyMessageQueue.h"
#include "online/PlayerReadyHeader.h"
#include "online/QuickJoinHeader.h"
#include "online/RoomEnteredHeader.h"
#include "online/VerifyMapHeader.h"
#include "online/ZaroLobbyClient.h"
#include "testsupport/online/RecordingGameLoader.h"

#include <cstdint>

namespace {

using Zavediduver::ByteReader;

template <typename Record> Zavediduver::Buffer Written(const Record& record) {
    Zavediduver::BinaryStream stream;
    record.Serialize(stream);
    if (stream.GetBuffer().size() != record.GetReadSize()) {
        __builtin_trap();
    }
    return stream.MoveBuffer();
}

template <typename Record> Zavediduver::Buffer ReadAndWrite(ByteReader& in) {
    if constexpr (requires { *Record::Deserialize(in); }) {
        return Written(*Record::Deserialize(in));
    } else {
        return Written(Record::Deserialize(in));
    }
}

// A record writes at most what its reader consumed (a repeated id in a set is kept once), and
// what it writes reads back to the same bytes.
template <typename Record> void ReadOne(ByteReader& in) {
    const std::size_t start = in.Position();
    const Zavediduver::Buffer bytes = ReadAndWrite<Record>(in);
    if (bytes.size() > in.Position() - start) {
        __builtin_trap();
    }
    ByteReader again(bytes.data(), bytes.size());
    if (ReadAndWrite<Record>(again) != bytes || !again.AtEnd()) {
        __builtin_trap();
    }
}

void ReadRecord(uint8_t kind, const uint8_t* data, size_t size) {
    using Reader = void (*)(ByteReader&);
    static constexpr Reader readers[] = {
        ReadOne<ZaroLobby::ClientStatus>,          ReadOne<ZaroLobby::GameRoom>,
        ReadOne<ZaroLobby::GameSession>,           ReadOne<ZaroLobby::CreateRoomHeader>,
        ReadOne<ZaroLobby::CreateGameHeader>,      ReadOne<ZaroLobby::CreateGameSessionHeader>,
        ReadOne<ZaroLobby::JoinGameSessionHeader>, ReadOne<ZaroLobby::ClientQuickJoinHeader>,
        ReadOne<ZaroLobby::JoinInstanceHeader>,    ReadOne<ZaroLobby::RoomEnteredHeader>,
        ReadOne<ZaroLobby::VerifyMapHeader>,       ReadOne<ZaroLobby::PlayerReadyHeader>,
        ReadOne<ZaroLobby::EnterSessionHeader>,    ReadOne<ZaroLobby::QuickJoinHeader>,
    };
    ByteReader in(data, size);
    try {
        readers[kind % std::size(readers)](in);
    } catch (const Zavediduver::ReadError&) {
    }
}

// Each record: u16 request id to queue first (0xFFFF for none), u32 destination, u16 length,
// then that many bytes of command (header and payload), as the transport would hand it over.
void Converse(const uint8_t* data, size_t size) {
    Zavediduver::ClientDataQueue incoming(256);
    Zavediduver::ClientDataQueue outgoing(256);
    Halvo::CommandManager commands;
    ZaroLobby::ZaroLobbyClient client(incoming, outgoing, commands);
    ZaroLobby::Testing::RecordingGameLoader loader;
    client.SetGameLoader(&loader);
    ByteReader in(data, size);
    try {
        while (!in.AtEnd()) {
            const uint16_t request = in.Read<uint16_t>("request");
            if (request != 0xFFFF) {
                client.InsertLocalCommand(ZaroLobby::CommandID{request},
                                          Zavediduver::Buffer{1, 2, 3});
                client.InsertLocalCommand(ZaroLobby::CommandID{request});
            }
            Zavediduver::ClientData record;
            record.destination = in.Read<uint32_t>("destination");
            const uint16_t length = in.Read<uint16_t>("length");
            const unsigned char* bytes = in.Take(length, "record");
            record.payload = Zavediduver::Buffer(bytes, bytes + length);
            incoming.push(record);
            client.Update();
            outgoing.consume_all([](const Zavediduver::ClientData&) {});
        }
    } catch (const Zavediduver::ReadError&) {
    }
    client.Update();
    ZaroLobby::g_lobbyMessageQueue.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    if (data[0] % 2 == 0) {
        ReadRecord(static_cast<uint8_t>(data[0] / 2), data + 1, size - 1);
    } else {
        Converse(data + 1, size - 1);
    }
    return 0;
}
