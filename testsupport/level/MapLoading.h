#pragma once

#include "core/level/format/MapComponents.h"
#include "foundation/utilities/Buffer.h"

namespace Zaro {

// Reads a whole map file from memory into `components`, as a game session does.
void ImportMap(const Zavediduver::Buffer& bytes, MapComponents& components);

} // namespace Zaro
