#pragma once

#include "core/level/CameraRegionImporter.h"
#include "core/level/DialogImporter.h"
#include "core/level/GridMapImporter.h"
#include "core/level/MapComponents.h"
#include "core/level/SequencedMapImporter.h"
#include "core/level/UnreadSectionImporter.h"
#include "core/level/ZOrderImporter.h"

namespace Zaro {

// Reads a whole map file into one MapComponents: the header, then the sections in their
// fixed order (grid, traps, map events, map elements, dialogs, z-orders, camera regions).
// Bytes after the last section are ignored; a file that stops between sections leaves the
// later sections empty.
class MapComponentsImporter : public Zavediduver::StreamImporter {
public:
    explicit MapComponentsImporter(MapComponents& components);

    MapComponentsImporter(const MapComponentsImporter&) = delete;
    MapComponentsImporter& operator=(const MapComponentsImporter&) = delete;

    void ImportFromStream(Zavediduver::ByteReader& in) override;

private:
    MapComponents& m_components;
    GridMapImporter m_gridImporter;
    UnreadSectionImporter m_trapImporter{"traps", 2};
    UnreadSectionImporter m_mapEventImporter{"map events", 1};
    UnreadSectionImporter m_mapElementImporter{"map elements", 1};
    DialogImporter m_dialogImporter;
    SequencedMapImporter m_sequence;
    CameraRegionImporter m_cameraRegionImporter;
    ZOrderImporter m_zOrderImporter;
};

} // namespace Zaro
