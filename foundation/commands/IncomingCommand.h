#pragma once

#include "foundation/commands/CommandHeader.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Command.h"

namespace Halvo {

// A command built from a received message. It keeps its own copy of the payload: the queue
// frees the message's buffer as soon as the scheduler has taken it.
class IncomingCommand : public Zavediduver::Command {
public:
    explicit IncomingCommand(const CommandHeader& header, Zavediduver::Buffer payload = {})
        : m_header(header), m_payload(std::move(payload)) {}

    const CommandHeader& GetHeader() const { return m_header; }
    // The bytes after the header.
    const Zavediduver::Buffer& GetPayload() const { return m_payload; }
    Zavediduver::ByteReader PayloadReader() const {
        return Zavediduver::ByteReader(m_payload.data(), m_payload.size());
    }

    // The payload of a received message: what follows the header the reader has just read.
    static Zavediduver::Buffer RestOf(const Zavediduver::ByteReader& in) {
        return Zavediduver::Buffer(in.Current(), in.Current() + in.Remaining());
    }

private:
    CommandHeader m_header;
    Zavediduver::Buffer m_payload;
};

} // namespace Halvo
