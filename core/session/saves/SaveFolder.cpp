/*
 * Picks the default save folder from two environment values and tests that a folder can take a
 * save. Default chooses from plain arguments, FromEnvironment feeds it the process's variables,
 * and MakeWritable creates a folder and tries a write in it.
 */
#include "core/session/saves/SaveFolder.h"

#include "core/session/saves/SaveFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Zaro {

std::optional<std::filesystem::path> SaveFolder::Default(const char* xdgDataHome,
                                                         const char* home) {
    // A relative data home is to be ignored, as if unset.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "velmora";
    }
    // An empty home counts as unset; otherwise the result would be the relative path
    // .local/share/velmora, which depends on the working directory.
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> SaveFolder::FromEnvironment() {
    return Default(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void SaveFolder::MakeWritable(const std::filesystem::path& folder, const std::string& file) {
    std::filesystem::create_directories(folder);
    // The temporary file a save writes first, made and removed again.
    const std::filesystem::path probe = SaveFile::TemporaryPath(folder / file);
    // Without O_EXCL, a temporary file left by an earlier save does not fail the check; it is
    // opened and then removed below.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write in it");
    }
    ::close(fd);
    // The error_code overload does not throw, so a failed removal does not fail the check.
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
}

} // namespace Zaro
