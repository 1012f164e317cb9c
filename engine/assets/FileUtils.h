#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Scena {

// Files of the application: read-only assets under an asset root, and a writable folder for
// settings and saves. Asset names are relative; a name that is absolute or steps out of the
// root with ".." is refused like a missing file, since names also come from asset files
// (a sheet names its picture). Main thread only.
class FileUtils {
public:
    static FileUtils& getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Defaults to the current directory.
    void setAssetRoot(const std::string& folder);
    const std::string& getAssetRoot() const { return m_assetRoot; }
    // Ends with a separator; created on first use. Defaults to "writable/" under the
    // current directory.
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;

    // The path of an asset, or empty when the name is refused.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file; empty when it is missing, unreadable or refused.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    // At most the first `maxBytes` bytes of the file, the same way.
    std::vector<uint8_t> getDataFromFile(const std::string& name, std::size_t maxBytes) const;
    std::string getStringFromFile(const std::string& name) const;

    static bool isSafeAssetName(const std::string& name);

private:
    FileUtils();

    std::string m_assetRoot;
    std::string m_writablePath;
};

} // namespace Scena
