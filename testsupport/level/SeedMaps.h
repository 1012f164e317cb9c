#pragma once

#include "content/floors/MapBuilder.h"

#include <vector>

namespace Zaro {

// Small builder maps that start a fuzzer off on every section and on the ways a file can end.
std::vector<BuiltMap> BuildSeedMaps();

} // namespace Zaro
