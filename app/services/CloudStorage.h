#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ThirdParty {

struct FileProperty {
    std::string name;
    uint32_t size = 0;
    // Milliseconds since the epoch.
    uint64_t modificationTime = 0;
};

struct StorageQuota {
    uint32_t totalBytes = 0;
    uint32_t availableBytes = 0;
};

// The game's small save files kept in the player's cloud space instead of the writable folder,
// by bare file name. Main thread only. Not owned through this interface.
class CloudStorage {
public:
    virtual bool IsCloudReady() = 0;
    virtual bool IsCloudEnabled() = 0;
    virtual uint32_t GetFileCount() = 0;
    virtual std::vector<FileProperty> GetFileList() = 0;
    virtual StorageQuota GetQuota() = 0;
    // The whole file; the bytes are stored once the stream is destroyed.
    virtual std::unique_ptr<std::istream> OpenFileRead(const std::string& name) = 0;
    virtual std::unique_ptr<std::ostream> OpenFileWrite(const std::string& name) = 0;
    virtual bool Delete(const std::string& name) = 0;
    virtual uint32_t GetFileSize(const std::string& name) = 0;
    // Milliseconds since the epoch.
    virtual uint64_t GetFileTimeStamp(const std::string& name) = 0;
    virtual bool Exists(const std::string& name) = 0;
    virtual bool Synced(const std::string& name) = 0;

protected:
    ~CloudStorage() = default;
};

} // namespace ThirdParty
