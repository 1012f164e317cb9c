/*
 * Metadata that is already open comes back without a service call; closed metadata is opened by
 * file name, and a failed open hands back the input.
 */
#include "app/services/SnapshotOpening.h"

#include "app/services/GameServices.h"

namespace ThirdParty {

SnapshotMetadata OpenedSnapshot(GameServices& services, const SnapshotMetadata& metadata) {
    if (metadata.open) {
        return metadata;
    }
    SnapshotOpenResult opened = services.OpenSnapshot(metadata.fileName);
    return IsSuccess(opened.status) ? opened.metadata : metadata;
}

} // namespace ThirdParty
