/*
 * Collects a saved file's bytes in memory and sends them to the service in one commit on close.
 * The stream may hand over 10000 bytes in several writes; each appends to the same vector, and
 * close commits all 10000 together.
 */
#include "app/services/PlatformFileSink.h"

#include "app/services/GameServices.h"
#include "app/services/SnapshotOpening.h"

#include <algorithm>

namespace ThirdParty {

PlatformFileSink::PlatformFileSink(GameServices& services, SnapshotMetadata metadata)
    : m_file(
          std::make_shared<File>(File{&services, OpenedSnapshot(services, metadata), {}, {}, {}})) {
}

std::streamsize PlatformFileSink::write(const char* source, std::streamsize count) {
    // A negative count would give insert a reversed range, so it adds nothing and 0 is reported as
    // written.
    if (count > 0) {
        m_file->bytes.insert(m_file->bytes.end(), source, source + count);
    }
    return std::max<std::streamsize>(count, 0);
}

void PlatformFileSink::close() {
    // The commit happens even if nothing was written, then with an empty byte vector.
    const ServiceStatus status =
        m_file->services->CommitSnapshot(m_file->metadata, m_file->description, m_file->bytes);
    if (!IsSuccess(status)) {
        m_file->logger.Log(Zavediduver::Logger::ERROR,
                           "Could not store " + m_file->metadata.fileName + " in the cloud");
    }
}

} // namespace ThirdParty
