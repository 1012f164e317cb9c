#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Zaro {

// Where the desktop programs keep the settings and the save files by default: "velmora"
// under $XDG_DATA_HOME when that is an absolute path, else under $HOME/.local/share.
class SaveFolder {
public:
    // None when neither is set.
    static std::optional<std::filesystem::path> Default(const char* xdgDataHome, const char* home);
    // The same from the process's environment.
    static std::optional<std::filesystem::path> FromEnvironment();

    // Creates the folder when it is missing and makes sure a save of `file` in it can be
    // written, so that a folder that cannot take the saves is found before a game rather than
    // after it; the check leaves nothing behind that a save would not. Throws
    // std::filesystem::filesystem_error when the folder cannot be made, std::system_error
    // ("cannot write in it") when it cannot be written in.
    static void MakeWritable(const std::filesystem::path& folder, const std::string& file);
};

} // namespace Zaro
