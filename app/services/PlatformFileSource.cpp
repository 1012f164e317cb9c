/*
 * Fetches a saved file whole on construction and serves it from memory piece by piece. Copies of
 * the device share the bytes, but each keeps its own position.
 */
#include "app/services/PlatformFileSource.h"

#include "app/services/GameServices.h"
#include "app/services/SnapshotOpening.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ThirdParty {

PlatformFileSource::PlatformFileSource(GameServices& services, SnapshotMetadata metadata) {
    SnapshotReadResult read = services.ReadSnapshot(OpenedSnapshot(services, metadata));
    if (read.status != ServiceStatus::Valid) {
        throw std::runtime_error("invalid file read");
    }
    m_bytes = std::make_shared<const std::vector<char>>(std::move(read.bytes));
}

std::streamsize PlatformFileSource::read(char* destination, std::streamsize count) {
    // The position never passes the size, so this cannot wrap. Ten bytes read four at a time give
    // 4, 4, 2 and then -1; an empty file gives -1 at once.
    const std::size_t left = m_bytes->size() - m_position;
    if (left == 0) {
        return -1;
    }
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const std::size_t copied =
        std::min(left, static_cast<std::size_t>(std::max<std::streamsize>(count, 0)));
    std::memcpy(destination, m_bytes->data() + m_position, copied);
    m_position += copied;
    return static_cast<std::streamsize>(copied);
}

} // namespace ThirdParty
