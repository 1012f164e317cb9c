#include "core/session/saves/SaveFolder.h"

#include <cstdlib>

namespace Zaro {

std::optional<std::filesystem::path> SaveFolder::Default(const char* xdgDataHome,
                                                         const char* home) {
    // A relative data home is to be ignored, as if unset.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "velmora";
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> SaveFolder::FromEnvironment() {
    return Default(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace Zaro
