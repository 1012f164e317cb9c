#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Scena {

// Files of the application: read-only assets under an asset root, and a writable folder for
// settings and saves. Asset names are relative to the root. A full path is taken when it
// lies under the writable folder or the asset root, as the paths this class hands out do
// (`getWritablePath() + name`, `fullPathForFilename`). Any other full path, and a name that
// steps out with "..", is refused like a missing file, since names also come from asset files
// (a sheet names its picture). Main thread only.
class FileUtils {
public:
    static FileUtils& getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Defaults to the current directory. A relative folder is taken from the current
    // directory and kept as a full path.
    void setAssetRoot(const std::string& folder);
    const std::string& getAssetRoot() const { return m_assetRoot; }
    // A full path that ends with a separator; created on first use. A relative folder is
    // taken from the current directory; defaults to "writable/" there.
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;

    // The path of an asset, a full path under the writable folder or the asset root as it
    // is, or empty when the name is refused.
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

    // Whether `path` names something inside `folder` (a full path ending with a separator)
    // without stepping out of it.
    static bool isInside(const std::string& path, const std::string& folder);

    std::string m_assetRoot;
    std::string m_writablePath;
};

} // namespace Scena
