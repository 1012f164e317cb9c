#pragma once

namespace Zaro {

struct MapComponents;

// Refuses, with std::runtime_error, a map that the view cannot show: a tile size or map size
// of 0 (the view divides by them), or camera regions whose transition lists do not match them
// or lead to a region that does not exist (the camera indexes the regions by them).
void CheckMapForView(const MapComponents& map);

} // namespace Zaro
