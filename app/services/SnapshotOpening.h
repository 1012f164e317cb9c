#pragma once

#include "app/services/GameServiceRecords.h"

namespace ThirdParty {

class GameServices;

// The metadata opened, when it is not open yet and the service can open the file; as it was
// otherwise.
SnapshotMetadata OpenedSnapshot(GameServices& services, const SnapshotMetadata& metadata);

} // namespace ThirdParty
