/*
 * Maps file names to the service's saved games and opens them as standard streams. Init's listing
 * fills m_files from a queued closure; a name missing there is opened on demand by
 * GetSnapshotMetadata and remembered. Reading, writing, deleting and sizing all pass through that
 * lookup, then hand the metadata to the service or to a stream device. Without a connection these
 * calls throw from Services().
 */
#include "app/services/PlatformCloudStorage.h"

#include "app/services/ClosureQueue.h"
#include "app/services/GameServices.h"
#include "app/services/PlatformFileSink.h"
#include "app/services/PlatformFileSource.h"
#include "app/services/SnapshotOpening.h"

#include <boost/iostreams/stream.hpp>
#include <stdexcept>

namespace ThirdParty {

namespace {

constexpr uint32_t g_quotaBytes = 1048576;
// The output stream's buffer; files of any size reach the sink whole.
constexpr std::streamsize g_writeBufferSize = 4096;

GameServices& Services() {
    if (g_gameServices == nullptr) {
        throw std::runtime_error("invalid file");
    }
    return *g_gameServices;
}

} // namespace

PlatformCloudStorage::PlatformCloudStorage(ClosureQueue& queue) : m_queue(queue) {}

void PlatformCloudStorage::Init() {
    if (g_gameServices == nullptr) {
        return;
    }
    ClosureQueue* queue = &m_queue;
    g_gameServices->FetchAllSnapshots(
        [this, queue](ServiceStatus status, const std::vector<SnapshotMetadata>& listed) {
            // After a failed listing m_ready and the known files stay as they were.
            if (status != ServiceStatus::Valid) {
                return;
            }
            std::map<std::string, SnapshotMetadata> files;
            for (const SnapshotMetadata& metadata : listed) {
                // If the listing names a file twice, the first entry wins.
                files.try_emplace(metadata.fileName, metadata);
            }
            queue->Push([this, files = std::move(files)] {
                // Replaces the whole map: references obtained earlier from GetSnapshotMetadata
                // must not be used after this, and entries learnt by opening a file are dropped
                // unless listed too.
                m_files = files;
                m_ready = true;
            });
        });
}

uint32_t PlatformCloudStorage::GetFileCount() {
    return static_cast<uint32_t>(m_files.size());
}

std::vector<FileProperty> PlatformCloudStorage::GetFileList() {
    std::vector<FileProperty> list;
    for (const auto& [name, metadata] : m_files) {
        list.push_back(FileProperty{metadata.fileName, 0, metadata.lastModifiedTime});
    }
    return list;
}

StorageQuota PlatformCloudStorage::GetQuota() {
    // Both figures are the same fixed number; neither the service nor the stored files are
    // consulted.
    return StorageQuota{g_quotaBytes, g_quotaBytes};
}

std::unique_ptr<std::istream> PlatformCloudStorage::OpenFileRead(const std::string& name) {
    const SnapshotMetadata& metadata = GetSnapshotMetadata(name);
    // The device reads the whole file while it is constructed, so a failed read throws here and
    // not from the returned stream.
    return std::make_unique<boost::iostreams::stream<PlatformFileSource>>(
        PlatformFileSource(Services(), metadata));
}

std::unique_ptr<std::ostream> PlatformCloudStorage::OpenFileWrite(const std::string& name) {
    const SnapshotMetadata& metadata = GetSnapshotMetadata(name);
    return std::make_unique<boost::iostreams::stream<PlatformFileSink>>(
        PlatformFileSink(Services(), metadata), g_writeBufferSize);
}

bool PlatformCloudStorage::Delete(const std::string& name) {
    const SnapshotMetadata& metadata = GetSnapshotMetadata(name);
    Services().DeleteSnapshot(metadata);
    // DeleteSnapshot returns no status, so true says only that the request was made.
    return true;
}

uint32_t PlatformCloudStorage::GetFileSize(const std::string& name) {
    // A listed file is not open yet, and can be read only once it is.
    GameServices& services = Services();
    // The whole contents are fetched just to be counted, so this costs as much as a read.
    const SnapshotReadResult read =
        services.ReadSnapshot(OpenedSnapshot(services, GetSnapshotMetadata(name)));
    return IsSuccess(read.status) ? static_cast<uint32_t>(read.bytes.size()) : 0;
}

uint64_t PlatformCloudStorage::GetFileTimeStamp(const std::string& name) {
    // Opened afresh, for the time of the newest copy, whatever the open answered.
    return Services().OpenSnapshot(name).metadata.lastModifiedTime;
}

bool PlatformCloudStorage::Exists(const std::string& name) {
    return m_files.count(name) != 0;
}

SnapshotMetadata& PlatformCloudStorage::GetSnapshotMetadata(const std::string& name) {
    const auto known = m_files.find(name);
    if (known != m_files.end()) {
        return known->second;
    }
    SnapshotOpenResult opened = Services().OpenSnapshot(name);
    // Thrown before anything is stored, so a name that failed to open stays unknown and is tried
    // afresh next time.
    if (!IsSuccess(opened.status)) {
        throw std::runtime_error("invalid file");
    }
    return m_files.emplace(name, std::move(opened.metadata)).first->second;
}

} // namespace ThirdParty
