#pragma once

#include "core/level/elements/GenericMapElementFactory.h"
#include "core/level/format/CameraRegionImporter.h"
#include "core/level/format/DialogImporter.h"
#include "core/level/format/GridMapImporter.h"
#include "core/level/format/MapComponents.h"
#include "core/level/format/MapElementsImporter.h"
#include "core/level/format/MapEventDataImporter.h"
#include "core/level/format/SequencedMapImporter.h"
#include "core/level/format/TrapElementImporter.h"
#include "core/level/format/ZOrderImporter.h"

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
    GenericMapElementFactory m_elementFactory;
    GridMapImporter m_gridImporter;
    TrapElementImporter m_trapImporter;
    MapEventDataImporter m_mapEventImporter;
    MapElementsImporter m_mapElementImporter;
    DialogImporter m_dialogImporter;
    SequencedMapImporter m_sequence;
    CameraRegionImporter m_cameraRegionImporter;
    ZOrderImporter m_zOrderImporter;
};

} // namespace Zaro
