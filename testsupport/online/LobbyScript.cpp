/*
 * Plays the lobby's half of a conversation from steps that Expect appends and an opening that Open
 * sets. Receive compares each client record with the step at m_next and returns that step's
 * answers; a mismatch is written to m_failures and leaves m_next where it was. TakeOpening and
 * Receive both number their records from the shared m_number, so the opening has to be taken
 * before the first Receive if it is to start at 0.
 */
#include "testsupport/online/LobbyScript.h"

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/TextConversions.h"

namespace ZaroLobby::Testing {

Zavediduver::Buffer VersionAnswer(const std::string& version) {
    Zavediduver::BinaryStream stream;
    Zavediduver::SerializeTypeIterable(stream, version);
    return stream.MoveBuffer();
}

Zavediduver::ClientData LobbyRecord(CommandID id, uint32_t number, uint32_t destination,
                                    const Zavediduver::Buffer& payload, uint32_t respondsTo,
                                    uint32_t headerSource) {
    Zavediduver::BinaryStream stream;
    Halvo::CommandHeader(headerSource, ToWire(id), number, respondsTo, 1).Serialize(stream);
    stream.Write(payload.data(), static_cast<unsigned int>(payload.size()));
    Zavediduver::ClientData data;
    data.source = 0;
    data.destination = destination;
    data.reliable = 1;
    data.payload = stream.MoveBuffer();
    return data;
}

// The header is read through `in` first, so what remains in the reader is the payload. Needs at
// least CommandHeader::Size bytes, which Receive checks before calling.
SentRecord ReadSent(const Zavediduver::ClientData& data) {
    Zavediduver::ByteReader in(data.payload.data(), data.payload.size());
    SentRecord sent{data, Halvo::CommandHeader::DeserializeReceived(data, in), {}};
    sent.payload = Zavediduver::Buffer(in.Current(), in.Current() + in.Remaining());
    return sent;
}

LobbyScript& LobbyScript::Expect(CommandID expected, std::vector<Reply> replies) {
    m_steps.push_back({expected, std::move(replies)});
    return *this;
}

LobbyScript& LobbyScript::Open(std::vector<Reply> replies) {
    m_opening = std::move(replies);
    return *this;
}

std::vector<Zavediduver::ClientData> LobbyScript::TakeOpening() {
    // Opening records answer nothing, so they carry 0 as the number responded to. Clearing the
    // list makes a second call return no records.
    std::vector<Zavediduver::ClientData> records = Number(m_opening, 0);
    m_opening.clear();
    return records;
}

std::vector<Zavediduver::ClientData> LobbyScript::Receive(const Zavediduver::ClientData& record) {
    if (record.payload.size() < Halvo::CommandHeader::Size) {
        m_failures.push_back(
            "a record of " +
            Zavediduver::ToString(static_cast<unsigned int>(record.payload.size())) +
            " bytes has no command header");
        return {};
    }
    const SentRecord sent = ReadSent(record);
    // Kept before the checks below, so Received() also shows records that fail them; one too short
    // for a header is not kept.
    m_received.push_back(sent);
    if (m_next == m_steps.size()) {
        m_failures.push_back("unexpected command " + Zavediduver::ToString(sent.header.commandId) +
                             " after the script ended");
        return {};
    }
    const Step& step = m_steps[m_next];
    if (sent.header.commandId != ToWire(step.expected)) {
        m_failures.push_back("expected command " + Zavediduver::ToString(ToWire(step.expected)) +
                             ", got " + Zavediduver::ToString(sent.header.commandId));
        return {};
    }
    ++m_next;
    return Number(step.replies, sent.header.number);
}

std::vector<Zavediduver::ClientData> LobbyScript::Number(const std::vector<Reply>& replies,
                                                         uint32_t respondsTo) {
    std::vector<Zavediduver::ClientData> records;
    for (const Reply& reply : replies) {
        // With two opening records numbered 0 and 1, the first reply of the first step gets 2,
        // whatever number the client's own record had.
        records.push_back(
            LobbyRecord(reply.id, m_number++, reply.destination, reply.payload, respondsTo));
    }
    return records;
}

} // namespace ZaroLobby::Testing
