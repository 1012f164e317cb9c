#pragma once

#include <filesystem>
#include <ostream>
#include <sstream>

// An output stream whose bytes replace a file whole when it is closed (or destroyed): they
// gather in memory, then go to a temporary file that is flushed and renamed over the target,
// so a crash leaves the old file or the new one, never part of either. A file that cannot be
// written is logged once and left as it was, and the stream fails.
class SaveFileStream : public std::ostream {
public:
    explicit SaveFileStream(std::filesystem::path file);
    ~SaveFileStream() override;
    SaveFileStream(const SaveFileStream&) = delete;
    SaveFileStream& operator=(const SaveFileStream&) = delete;

    // Writes the file; later calls do nothing. False when it could not be written, or when
    // the stream had failed before.
    bool close();

private:
    std::filesystem::path m_file;
    std::stringbuf m_bytes;
    bool m_closed = false;
};
