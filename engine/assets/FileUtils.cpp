#include "engine/assets/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Scena {

namespace {

std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

// A folder as a full path with a separator at its end, so that the paths built from it are
// told apart from asset names. Empty stays empty: names are then taken as they are.
std::string fullFolder(const std::string& folder) {
    if (folder.empty()) {
        return folder;
    }
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(folder, ignored);
    return withSeparator(full.empty() ? folder : full.lexically_normal().string());
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils files;
    return files;
}

FileUtils::FileUtils() : m_assetRoot("") {
    setWritablePath("writable/");
}

void FileUtils::setAssetRoot(const std::string& folder) {
    m_assetRoot = fullFolder(folder);
}

void FileUtils::setWritablePath(const std::string& folder) {
    m_writablePath = fullFolder(folder);
}

std::string FileUtils::getWritablePath() const {
    std::error_code ignored;
    std::filesystem::create_directories(m_writablePath, ignored);
    return m_writablePath;
}

bool FileUtils::isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool FileUtils::isInside(const std::string& path, const std::string& folder) {
    return !folder.empty() && folder.front() == '/' && path.size() > folder.size() &&
           path.compare(0, folder.size(), folder) == 0 &&
           isSafeAssetName(path.substr(folder.size()));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!name.empty() && name.front() == '/') {
        return isInside(name, m_writablePath) || isInside(name, m_assetRoot) ? name : std::string();
    }
    return isSafeAssetName(name) ? m_assetRoot + name : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    if (!isFileExist(name)) {
        return {};
    }
    std::ifstream in(fullPathForFilename(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name,
                                                std::size_t maxBytes) const {
    if (!isFileExist(name)) {
        return {};
    }
    const std::string path = fullPathForFilename(name);
    std::ifstream in(path, std::ios::binary);
    // The buffer grows with what is read, so that a limit far above the file's size costs
    // nothing: a buffer of the limit, zeroed, would be resident memory of its whole size. A
    // file of known size is read in one go, with room for the byte that shows its end.
    constexpr std::size_t kChunkBytes = 1u << 20;
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    std::vector<uint8_t> data;
    data.reserve(unknown ? std::min(maxBytes, kChunkBytes)
                         : std::size_t(std::min<std::uintmax_t>(size + 1, maxBytes)));
    while (in && data.size() < maxBytes) {
        const std::size_t at = data.size();
        const std::size_t room = data.capacity() > at ? data.capacity() - at : kChunkBytes;
        const std::size_t wanted = std::min(room, maxBytes - at);
        data.resize(at + wanted);
        in.read(reinterpret_cast<char*>(data.data() + at), static_cast<std::streamsize>(wanted));
        data.resize(at + static_cast<std::size_t>(in.gcount()));
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::vector<uint8_t> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

} // namespace Scena
