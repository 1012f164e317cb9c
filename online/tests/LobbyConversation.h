#pragma once

#include "core/session/records/GameInstance.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "online/ClientStatus.h"
#include "online/EnterSessionHeader.h"
#include "online/GameRoom.h"
#include "online/GameSession.h"
#include "online/LobbyMessageQueue.h"
#include "online/QuickJoinHeader.h"
#include "online/VerifyMapHeader.h"
#include "online/ZaroLobbyClient.h"
#include "testsupport/online/LobbyScript.h"
#include "testsupport/online/RecordingGameLoader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ZaroLobby::Testing {

// A lobby client between two queues, as the networked client holds it, with the test thread
// playing both the main thread and the lobby: it delivers the lobby's records to the incoming
// queue, runs the client's update and reads what the client queued. Lobby records carry a
// header source and a credited record source of their own, so answers show which they copy.
class LobbyConversation {
public:
    static constexpr uint32_t kOwnID = 7;
    static constexpr uint32_t kLobbyHeaderSource = 900;
    static constexpr uint32_t kLobbyRecordSource = 55;
    static constexpr uint32_t kRoomNumber = 3;

    LobbyConversation() {
        client.SetClient(0);
        client.SetGameLoader(&loader);
        g_lobbyMessageQueue.clear();
    }
    ~LobbyConversation() { g_lobbyMessageQueue.clear(); }

    // Queues one record as the lobby sends it and returns its command number.
    uint32_t Deliver(CommandID id, const Zavediduver::Buffer& payload = {},
                     uint32_t destination = kOwnID) {
        const uint32_t number = m_number++;
        Zavediduver::ClientData record =
            LobbyRecord(id, number, destination, payload, 0, kLobbyHeaderSource);
        record.source = kLobbyRecordSource;
        incoming.push(record);
        return number;
    }

    // One frame: the client's update, then what it queued.
    std::vector<SentRecord> Update() {
        client.Update();
        return Sent();
    }
    std::vector<SentRecord> Sent() {
        std::vector<SentRecord> sent;
        outgoing.consume_all(
            [&](const Zavediduver::ClientData& record) { sent.push_back(ReadSent(record)); });
        return sent;
    }

    // Drains the lobby message queue.
    static std::vector<std::string> Messages() {
        std::vector<std::string> messages;
        while (!g_lobbyMessageQueue.empty()) {
            messages.push_back(g_lobbyMessageQueue.front());
            g_lobbyMessageQueue.pop();
        }
        return messages;
    }

    // Plays the lobby's side from a script until it ends or `frames` updates have run.
    void Converse(LobbyScript& script, int frames = 20,
                  const std::function<void(int frame)>& eachFrame = {}) {
        for (const Zavediduver::ClientData& record : script.TakeOpening()) {
            incoming.push(record);
        }
        for (int frame = 0; frame < frames && !script.Finished(); ++frame) {
            if (eachFrame) {
                eachFrame(frame);
            }
            client.Update();
            outgoing.consume_all([&](const Zavediduver::ClientData& record) {
                for (const Zavediduver::ClientData& reply : script.Receive(record)) {
                    incoming.push(reply);
                }
            });
        }
    }

    LobbyState State() const { return client.GetClientStatus().state; }

    Zavediduver::ClientDataQueue incoming{256};
    Zavediduver::ClientDataQueue outgoing{256};
    Halvo::CommandManager commands;
    ZaroLobbyClient client{incoming, outgoing, commands};
    RecordingGameLoader loader;

private:
    uint32_t m_number = 0;
};

inline Zaro::PlayerInfo Player(uint32_t id, const std::string& nickname) {
    Zaro::PlayerInfo player(id, 5, nickname);
    player.character = Zaro::Character(0, Zaro::Hat{2}, 1);
    return player;
}

// A room as the lobby sends it, with the given members.
inline Zavediduver::Buffer RoomBytes(uint32_t number, const std::vector<ClientStatus>& members,
                                     uint32_t mapHash = 1337) {
    GameRoom room(number);
    room.SetMap(mapHash);
    room.SetHost(members.empty() ? 0 : members.front().GetClientID());
    for (const ClientStatus& member : members) {
        room.AddPlayerClientSide(member);
    }
    return BytesOf(room);
}

inline Zaro::GameInstance Instance(uint32_t id) {
    Zaro::GameInstance instance;
    instance.instanceId = id;
    instance.hostId = 1000;
    instance.serverAddress = "127.0.0.1:4000";
    instance.clientIds = {LobbyConversation::kOwnID, 12};
    instance.properties.mapHash = 40;
    instance.properties.password = "instance-pw";
    return instance;
}

inline Zavediduver::Buffer QuickLoadBytes(const Zaro::PlayerInfo& player, uint32_t instance) {
    QuickJoinHeader header;
    header.player = player;
    header.text = "kept";
    header.instance = Instance(instance);
    return BytesOf(header);
}

inline GameSession Session(uint32_t number) {
    GameSession session;
    session.number = number;
    session.password = "session-pw";
    session.members = {LobbyConversation::kOwnID};
    session.levelMarks = {2, 5};
    return session;
}

inline Zavediduver::Buffer EnterSessionBytes(const Zaro::PlayerInfo& player, uint32_t number) {
    EnterSessionHeader header;
    header.player = player;
    header.session = Session(number);
    return BytesOf(header);
}

inline Zavediduver::Buffer MapBytes(uint32_t hash, uint32_t a, uint32_t b) {
    VerifyMapHeader header;
    header.map = Zaro::MapMetadata(hash, a, b);
    return BytesOf(header);
}

inline Zavediduver::Buffer U32Bytes(uint32_t value) {
    Zavediduver::BinaryStream stream;
    stream.WriteValue(value);
    return stream.MoveBuffer();
}

} // namespace ZaroLobby::Testing
