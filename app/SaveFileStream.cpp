/*
 * Gathers everything written in a string buffer and hands it to SaveFile::Write in one piece on
 * close, which the destructor also calls.
 */
#include "app/SaveFileStream.h"

#include "core/session/saves/SaveFile.h"
#include "foundation/utilities/Logger.h"

#include <string>

SaveFileStream::SaveFileStream(std::filesystem::path file)
    : std::ostream(nullptr), m_file(std::move(file)), m_bytes(std::ios::out | std::ios::binary) {
    // The base is constructed before m_bytes exists, so the buffer is attached here; this also
    // clears the bad state that a null buffer sets.
    rdbuf(&m_bytes);
}

SaveFileStream::~SaveFileStream() {
    close();
}

bool SaveFileStream::close() {
    if (m_closed) {
        return !fail();
    }
    m_closed = true;
    if (fail()) {
        return false;
    }
    const std::string bytes = m_bytes.str();
    if (!Zaro::SaveFile::Write(m_file, bytes.data(), bytes.size())) {
        Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                  "cannot write " + m_file.string() + ", it stays as it was");
        setstate(std::ios::failbit);
        return false;
    }
    return true;
}
