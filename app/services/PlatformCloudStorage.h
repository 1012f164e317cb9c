#pragma once

#include "app/services/CloudStorage.h"
#include "app/services/GameServiceRecords.h"

#include <map>
#include <string>

namespace ThirdParty {

class ClosureQueue;

// The save files as saved games of the platform's service, one per file name, over the
// connection in g_gameServices. The list of files arrives once after Init; apart from the
// listing every call blocks on the service.
class PlatformCloudStorage final : public CloudStorage {
public:
    // The queue is not owned and outlives the storage.
    explicit PlatformCloudStorage(ClosureQueue& queue);

    // Asks for the list of files; the storage is ready once it arrived.
    void Init();

    bool IsCloudReady() override { return m_ready; }
    bool IsCloudEnabled() override { return true; }
    uint32_t GetFileCount() override;
    // By name; the sizes are not known and are 0.
    std::vector<FileProperty> GetFileList() override;
    StorageQuota GetQuota() override;
    // Both throw std::runtime_error "invalid file" for a file that is neither listed nor
    // can be opened; reading throws "invalid file read" when the contents cannot be had.
    std::unique_ptr<std::istream> OpenFileRead(const std::string& name) override;
    std::unique_ptr<std::ostream> OpenFileWrite(const std::string& name) override;
    // The name stays known.
    bool Delete(const std::string& name) override;
    // 0 when the contents cannot be read.
    uint32_t GetFileSize(const std::string& name) override;
    uint64_t GetFileTimeStamp(const std::string& name) override;
    // Only files listed or opened count; false for every name before the list arrived.
    bool Exists(const std::string& name) override;
    bool Synced(const std::string&) override { return true; }

    // The known file's metadata; a file not known yet is opened, and known from then on.
    SnapshotMetadata& GetSnapshotMetadata(const std::string& name);

private:
    ClosureQueue& m_queue;
    bool m_ready = false;
    std::map<std::string, SnapshotMetadata> m_files;
};

} // namespace ThirdParty
