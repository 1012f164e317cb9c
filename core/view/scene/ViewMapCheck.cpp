/*
 * Checks the tile and map sizes first and the camera tables second, throwing at the first rule
 * broken, so a normal return means that each check passed.
 */
#include "core/view/scene/ViewMapCheck.h"

#include "core/level/format/MapComponents.h"

#include <stdexcept>

namespace Zaro {

void CheckMapForView(const MapComponents& map) {
    const MapProperties& properties = map.gridMapComponents.gridMap.GetProperties();
    if (properties.tileSize == 0) {
        throw std::runtime_error("map tile size is 0");
    }
    if (properties.width == 0 || properties.height == 0) {
        throw std::runtime_error("map size is 0");
    }
    const CameraRegions& camera = map.cameraRegions;
    if (camera.transitions.size() != camera.regions.size()) {
        throw std::runtime_error("camera regions and their transition lists differ in number");
    }
    for (const std::vector<TransitionRegion>& transitions : camera.transitions) {
        for (const TransitionRegion& transition : transitions) {
            // Targets are indices into the regions: with 3 regions, 0 to 2 pass and 3 throws.
            if (transition.targetRegion >= camera.regions.size()) {
                throw std::runtime_error("camera transition leads to no region");
            }
        }
    }
}

} // namespace Zaro
