#pragma once

#include "core/level/format/StreamImporter.h"
#include "core/level/presentation/CameraRegions.h"

namespace Zaro {

// Reads the camera-region section: regions, each with its transition areas.
class CameraRegionImporter : public Zavediduver::StreamImporter {
public:
    explicit CameraRegionImporter(CameraRegions& cameraRegions) : m_cameraRegions(cameraRegions) {}

    void ImportFromStream(Zavediduver::ByteReader& in) override;

private:
    CameraRegions& m_cameraRegions;
};

} // namespace Zaro
