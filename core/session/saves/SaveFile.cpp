/*
 * Replaces and reads small files through POSIX calls and streams. Write fills a temporary file,
 * syncs and closes it, renames it over the target and then syncs the folder; the data must reach
 * the disk before the rename, or a power loss could leave the new name on incomplete contents.
 */
#include "core/session/saves/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <istream>
#include <unistd.h>

namespace Zaro {

namespace {

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size != 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
        // interrupted by a signal is repeated.
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced is no reason
// to call the save failed, since the file is already in place.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::filesystem::path SaveFile::TemporaryPath(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

bool SaveFile::Write(const std::filesystem::path& file, const Zavediduver::Buffer& bytes) {
    return Write(file, bytes.data(), bytes.size());
}

bool SaveFile::Write(const std::filesystem::path& file, const void* bytes, std::size_t size) {
    const std::filesystem::path temporary = TemporaryPath(file);
    // O_TRUNC empties a temporary file left by an interrupted save.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool written = WriteAll(fd, static_cast<const unsigned char*>(bytes), size);
    // The system call stands left of && so that it runs even after a failure; otherwise a failed
    // write would skip close and leak the descriptor.
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool SaveFile::Exists(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing. A folder also
    // gives false.
    return std::filesystem::is_regular_file(file, error);
}

Zavediduver::Buffer SaveFile::ReadUpTo(std::istream& in, uint32_t size) {
    constexpr std::size_t Chunk = 64 * 1024;
    Zavediduver::Buffer bytes;
    while (bytes.size() < size && in) {
        const std::size_t want = std::min<std::size_t>(Chunk, size - bytes.size());
        const std::size_t at = bytes.size();
        // Grows by one chunk, then shrinks to what arrived: 100000 bytes are read as 65536 and
        // 34464. A short read puts the stream in a failed state, which ends the loop.
        bytes.resize(at + want);
        in.read(reinterpret_cast<char*>(bytes.data() + at), static_cast<std::streamsize>(want));
        bytes.resize(at + static_cast<std::size_t>(in.gcount()));
    }
    return bytes;
}

} // namespace Zaro
