#pragma once

#include <filesystem>
#include <optional>

namespace Zaro {

// Where the desktop programs keep the settings and the save files by default: "velmora"
// under $XDG_DATA_HOME when that is an absolute path, else under $HOME/.local/share.
class SaveFolder {
public:
    // None when neither is set.
    static std::optional<std::filesystem::path> Default(const char* xdgDataHome, const char* home);
    // The same from the process's environment.
    static std::optional<std::filesystem::path> FromEnvironment();
};

} // namespace Zaro
