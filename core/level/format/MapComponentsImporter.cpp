/*
 * Wires one importer per section to its part of a MapComponents, then runs them over the file
 * after the header. The importers write through references and pointers into components, which
 * must therefore outlive this object.
 */
#include "core/level/format/MapComponentsImporter.h"

namespace Zaro {

MapComponentsImporter::MapComponentsImporter(MapComponents& components)
    : m_components(components), m_elementFactory(components.gridMapComponents.gridMap),
      m_gridImporter(&components.gridMapComponents.gridMap,
                     &components.gridMapComponents.maximalRectangles),
      m_trapImporter(components.trapElements, components.groupedTrapElements),
      m_mapEventImporter(components.mapEvents),
      m_mapElementImporter(m_elementFactory, components.mapElements),
      m_dialogImporter(components.dialogs), m_cameraRegionImporter(components.cameraRegions),
      m_zOrderImporter(components.zOrders) {
    // The order of these calls is the order of the sections in the file; the z-orders come before
    // the camera regions.
    m_sequence.AddImporter(&m_gridImporter);
    m_sequence.AddImporter(&m_trapImporter);
    m_sequence.AddImporter(&m_mapEventImporter);
    m_sequence.AddImporter(&m_mapElementImporter);
    m_sequence.AddImporter(&m_dialogImporter);
    m_sequence.AddImporter(&m_zOrderImporter);
    m_sequence.AddImporter(&m_cameraRegionImporter);
    m_elementFactory.SetBlockableManager(&components.blockableManager);
    // Must be set before an import: without a manager the grid importer creates no walls.
    m_gridImporter.SetBlockableManager(&components.blockableManager);
}

void MapComponentsImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    MapHeader header = MapHeader::ReadIStream(in);
    // ReadIStream throws on a bad header, so components is unchanged up to here.
    m_components.header.reserved = header.reserved;
    m_components.header.spawnPoint = header.spawnPoint;
    m_components.header.mapName = std::move(header.mapName);
    m_sequence.ImportFromStream(in);
}

} // namespace Zaro
