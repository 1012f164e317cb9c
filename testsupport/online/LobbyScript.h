#pragma once

#include "foundation/commands/CommandHeader.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ClientData.h"
#include "online/LobbyCommandID.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ZaroLobby::Testing {

// The bytes a record writes.
template <typename Record> Zavediduver::Buffer BytesOf(const Record& record) {
    Zavediduver::BinaryStream stream;
    record.Serialize(stream);
    return stream.MoveBuffer();
}

// The version answer's payload: the text's u32 length and its bytes.
Zavediduver::Buffer VersionAnswer(const std::string& version);

// A record as the lobby server sends it: from id 0 (the id the client registers the gateway
// under), addressed to `destination`, flag 1, with `headerSource` in its command header.
Zavediduver::ClientData LobbyRecord(CommandID id, uint32_t number, uint32_t destination,
                                    const Zavediduver::Buffer& payload = {},
                                    uint32_t respondsTo = 0, uint32_t headerSource = 0);

// A record the client queued, split into its header and payload.
struct SentRecord {
    Zavediduver::ClientData data;
    Halvo::CommandHeader header;
    Zavediduver::Buffer payload;
};
SentRecord ReadSent(const Zavediduver::ClientData& data);

// The lobby server's side of one conversation, as a list of steps: each step waits for the
// client's next record, which must carry the step's command id, and answers it with the step's
// records (numbered from 0 across the conversation, responding to the record answered). The
// script knows nothing of how records travel: tests carry them over a pair of queues or the
// scripted peer over a socket. Not thread-safe.
class LobbyScript {
public:
    struct Reply {
        CommandID id;
        Zavediduver::Buffer payload;
        uint32_t destination = 0; // the id the lobby addresses the client by
    };

    // The client's next record must be `expected`; the lobby then sends `replies`.
    LobbyScript& Expect(CommandID expected, std::vector<Reply> replies = {});
    // Records the lobby sends before the client says anything.
    LobbyScript& Open(std::vector<Reply> replies);

    // The replies to send before anything was received.
    std::vector<Zavediduver::ClientData> TakeOpening();
    // Takes one record of the client; returns the lobby's answers to it. A record beyond the
    // script or of another id is a failure and gets no answer.
    std::vector<Zavediduver::ClientData> Receive(const Zavediduver::ClientData& record);

    bool Finished() const { return m_next == m_steps.size() && m_failures.empty(); }
    std::size_t StepsDone() const { return m_next; }
    const std::vector<std::string>& Failures() const { return m_failures; }
    const std::vector<SentRecord>& Received() const { return m_received; }

private:
    struct Step {
        CommandID expected;
        std::vector<Reply> replies;
    };

    std::vector<Zavediduver::ClientData> Number(const std::vector<Reply>& replies,
                                                uint32_t respondsTo);

    std::vector<Reply> m_opening;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    uint32_t m_number = 0;
    std::vector<SentRecord> m_received;
    std::vector<std::string> m_failures;
};

} // namespace ZaroLobby::Testing
