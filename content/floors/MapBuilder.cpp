/*
 * Collects the parts of a map and writes them as one byte stream, section by section in the order
 * of MapSection. The setters and adders only store; Build is const and does the writing, going
 * through WriteSection for each section. A section can be replaced by a custom writer, the output
 * can stop early, and extra bytes can follow the end. The stream holds counts and byte sizes ahead
 * of the data they describe, so the order of writes in each section is part of the format.
 */
#include "content/floors/MapBuilder.h"

#include "content/floors/MaximalRectangles.h"

#include <stdexcept>

namespace Zaro {

namespace {

// Writes the body into a scratch stream so its byte count can go first.
void WriteSized(Zavediduver::BinaryStream& stream,
                const std::function<void(Zavediduver::BinaryStream&)>& body) {
    // The size written counts only the body, not its own four bytes.
    Zavediduver::BinaryStream inner;
    body(inner);
    const Zavediduver::Buffer& bytes = inner.GetBuffer();
    stream.WriteValue(static_cast<uint32_t>(bytes.size()));
    stream.Write(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

// Writes no count; the callers put theirs in front. Each record is dereferenced, so none may be
// null.
void WriteFramedList(Zavediduver::BinaryStream& stream,
                     const std::vector<MapBuilder::Record>& records) {
    for (const MapBuilder::Record& record : records) {
        MapBuilder::WriteFramed(stream, *record);
    }
}

} // namespace

// Starts with a grid of 4 x 4 tiles, all zero, so a builder whose grid is not set still has one to
// write.
MapBuilder::MapBuilder() {
    SetGrid(MapProperties(64, 64, 16));
}

MapBuilder& MapBuilder::SetHeader(MapHeader header) {
    m_header = std::move(header);
    return *this;
}

MapBuilder& MapBuilder::SetName(std::string name) {
    m_header.mapName = std::move(name);
    return *this;
}

MapBuilder& MapBuilder::SetSpawnPoint(GeometryLib::Point spawnPoint) {
    m_header.spawnPoint = spawnPoint;
    return *this;
}

// Drops all tile bytes set before. Partial tiles are not counted: a width of 100 with tiles of 16
// gives 6 columns. A tile size of 0 gives an empty grid instead of a division by zero, and the
// 64-bit product keeps large grids from wrapping. Free rectangles already stored stay as they are.
MapBuilder& MapBuilder::SetGrid(MapProperties properties) {
    m_properties = properties;
    const uint64_t tiles = properties.tileSize == 0
                               ? 0
                               : uint64_t{properties.width / properties.tileSize} *
                                     (properties.height / properties.tileSize);
    m_tiles.assign(tiles, 0);
    return *this;
}

MapBuilder& MapBuilder::SetTileByte(uint32_t column, uint32_t row, uint8_t byte) {
    if (m_properties.tileSize == 0) {
        throw std::out_of_range("the builder's grid has no tiles");
    }
    const uint32_t columns = m_properties.width / m_properties.tileSize;
    const uint64_t index = uint64_t{row} * columns + column;
    // The column needs its own test: in a 4 x 4 grid, column 5 of row 0 has index 5, which is in
    // range but is really column 1 of row 1. A row that is too high is caught by the index.
    if (column >= columns || index >= m_tiles.size()) {
        throw std::out_of_range("tile outside the builder's grid");
    }
    m_tiles[index] = byte;
    return *this;
}

MapBuilder& MapBuilder::AddFreeRectangle(GeometryLib::Rect rect) {
    m_freeRectangles.push_back(rect);
    return *this;
}

// Replaces the whole list, so rectangles from AddFreeRectangle survive only if added afterwards.
// The result is not refreshed when tiles change later.
MapBuilder& MapBuilder::ComputeFreeRectangles() {
    const uint32_t columns =
        m_properties.tileSize == 0 ? 0 : m_properties.width / m_properties.tileSize;
    const uint32_t rows =
        m_properties.tileSize == 0 ? 0 : m_properties.height / m_properties.tileSize;
    std::vector<uint8_t> blocked(m_tiles.size());
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        // Only the byte 1 blocks; a tile with another value counts as free.
        blocked[i] = m_tiles[i] == 1 ? 1 : 0;
    }
    m_freeRectangles = FindMaximalFreeRectangles(blocked, columns, rows);
    return *this;
}

MapBuilder& MapBuilder::AddTrap(Record trap) {
    m_traps.push_back(std::move(trap));
    return *this;
}

MapBuilder& MapBuilder::AddGroupedTrap(Record group) {
    m_groupedTraps.push_back(std::move(group));
    return *this;
}

MapBuilder& MapBuilder::AddMapEvent(Record event) {
    m_mapEvents.push_back(std::move(event));
    return *this;
}

MapBuilder& MapBuilder::AddMapElement(Record element) {
    m_mapElements.push_back(std::move(element));
    return *this;
}

MapBuilder& MapBuilder::AddDialog(DialogEntry dialog) {
    m_dialogs.push_back(std::move(dialog));
    return *this;
}

MapBuilder& MapBuilder::AddZOrder(ZOrder zOrder) {
    m_zOrders.push_back(std::move(zOrder));
    return *this;
}

MapBuilder& MapBuilder::AddCameraRegion(GeometryLib::Rect region,
                                        std::vector<TransitionRegion> transitions) {
    // Regions and transitions are parallel lists, so both grow together; WriteCameraRegions pairs
    // them by index.
    m_cameraRegions.regions.push_back(region);
    m_cameraRegions.transitions.push_back(std::move(transitions));
    return *this;
}

// The writer stands in for the whole section, so it must also write the sizes and counts that the
// built-in one would.
MapBuilder& MapBuilder::SetSectionWriter(MapSection section, SectionWriter writer) {
    m_writers[static_cast<std::size_t>(section)] = std::move(writer);
    return *this;
}

MapBuilder& MapBuilder::StopAfter(MapSection section) {
    m_lastSection = section;
    return *this;
}

// A second call replaces the bytes of the first.
MapBuilder& MapBuilder::AppendTrailingBytes(Zavediduver::Buffer bytes) {
    m_trailing = std::move(bytes);
    return *this;
}

BuiltMap MapBuilder::Build() const {
    Zavediduver::BinaryStream stream;
    BuiltMap map;
    // Without StopAfter the last section is CameraRegions, so all are written.
    const std::size_t last =
        static_cast<std::size_t>(m_lastSection.value_or(MapSection::CameraRegions));
    for (std::size_t i = 0; i < kMapSectionCount; ++i) {
        // Taken before the section is written, so it marks the section's first byte. Sections
        // after the last one written still get an offset: the end of the written sections, ahead
        // of trailing bytes.
        map.sectionOffsets[i] = stream.GetBuffer().size();
        if (i <= last) {
            WriteSection(static_cast<MapSection>(i), stream);
        }
    }
    if (!m_trailing.empty()) {
        stream.Write(m_trailing.data(), static_cast<unsigned int>(m_trailing.size()));
    }
    // Moves the bytes out of the stream, so it comes after the last offset and write.
    map.bytes = stream.MoveBuffer();
    return map;
}

void MapBuilder::WriteSection(MapSection section, Zavediduver::BinaryStream& stream) const {
    if (const SectionWriter& writer = m_writers[static_cast<std::size_t>(section)]) {
        writer(stream);
        return;
    }
    switch (section) {
    case MapSection::Header:
        WriteHeader(stream);
        break;
    case MapSection::Grid:
        WriteGrid(stream);
        break;
    case MapSection::Traps:
        WriteTraps(stream);
        break;
    case MapSection::MapEvents:
        WriteMapEvents(stream);
        break;
    case MapSection::MapElements:
        WriteMapElements(stream);
        break;
    case MapSection::Dialogs:
        WriteDialogs(stream);
        break;
    case MapSection::ZOrders:
        WriteZOrders(stream);
        break;
    case MapSection::CameraRegions:
        WriteCameraRegions(stream);
        break;
    }
}

// The size comes from the record and is not measured here, so GetReadSize must agree with what
// Serialize writes.
void MapBuilder::WriteFramed(Zavediduver::BinaryStream& stream,
                             const Zavediduver::Serializable& record) {
    stream.WriteValue(record.GetReadSize());
    record.Serialize(stream);
}

void MapBuilder::WriteHeader(Zavediduver::BinaryStream& stream) const {
    WriteFramed(stream, m_header);
}

void MapBuilder::WriteGrid(Zavediduver::BinaryStream& stream) const {
    WriteSized(stream, [&](Zavediduver::BinaryStream& section) {
        m_properties.Serialize(section);
        // The tile bytes go out without a count; their number follows from the properties just
        // written.
        section.Write(m_tiles.data(), static_cast<unsigned int>(m_tiles.size()));
        section.WriteValue(uint32_t{0});
        Zavediduver::SerializeSerializableIterable(section, m_freeRectangles);
    });
}

void MapBuilder::WriteTraps(Zavediduver::BinaryStream& stream) const {
    // Both counts come before both lists, so the grouped traps' count stands ahead of the first
    // plain trap.
    stream.WriteValue(static_cast<uint32_t>(m_traps.size()));
    stream.WriteValue(static_cast<uint32_t>(m_groupedTraps.size()));
    WriteFramedList(stream, m_traps);
    WriteFramedList(stream, m_groupedTraps);
}

// Unlike traps and elements, events are written without a size added here.
void MapBuilder::WriteMapEvents(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(static_cast<uint32_t>(m_mapEvents.size()));
    for (const Record& event : m_mapEvents) {
        event->Serialize(stream);
    }
}

void MapBuilder::WriteMapElements(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(static_cast<uint32_t>(m_mapElements.size()));
    WriteFramedList(stream, m_mapElements);
}

void MapBuilder::WriteDialogs(Zavediduver::BinaryStream& stream) const {
    // Entries are gathered first because their total size leads the section. That size leaves out
    // the dialog count written after it, which is why WriteSized does not fit here.
    Zavediduver::BinaryStream entries;
    for (const DialogEntry& dialog : m_dialogs) {
        dialog.Serialize(entries);
    }
    stream.WriteValue(static_cast<uint32_t>(entries.GetBuffer().size()));
    stream.WriteValue(static_cast<uint32_t>(m_dialogs.size()));
    stream.Write(entries.GetBuffer().data(), static_cast<unsigned int>(entries.GetBuffer().size()));
}

void MapBuilder::WriteZOrders(Zavediduver::BinaryStream& stream) const {
    // A z-order record writes its own size prefix.
    stream.WriteValue(static_cast<uint32_t>(m_zOrders.size()));
    for (const ZOrder& zOrder : m_zOrders) {
        zOrder.Serialize(stream);
    }
}

void MapBuilder::WriteCameraRegions(Zavediduver::BinaryStream& stream) const {
    WriteSized(stream, [&](Zavediduver::BinaryStream& section) {
        section.WriteValue(static_cast<uint32_t>(m_cameraRegions.regions.size()));
        for (std::size_t i = 0; i < m_cameraRegions.regions.size(); ++i) {
            m_cameraRegions.regions[i].Serialize(section);
            Zavediduver::SerializeSerializableIterable(section, m_cameraRegions.transitions[i]);
        }
    });
}

} // namespace Zaro
