#pragma once

#include "core/level/events/DialogEntry.h"
#include "core/level/format/MapHeader.h"
#include "core/level/format/MapProperties.h"
#include "core/level/presentation/CameraRegions.h"
#include "core/level/presentation/ZOrder.h"
#include "foundation/geometry/Rect.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/Serializable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zaro {

// The parts of a map file in file order.
enum class MapSection : uint8_t {
    Header,
    Grid,
    Traps,
    MapEvents,
    MapElements,
    Dialogs,
    ZOrders,
    CameraRegions,
};
inline constexpr std::size_t kMapSectionCount = 8;

// A built map file and where each part's framing starts in it.
struct BuiltMap {
    Zavediduver::Buffer bytes;
    std::array<std::size_t, kMapSectionCount> sectionOffsets{};

    std::size_t SectionOffset(MapSection section) const {
        return sectionOffsets[static_cast<std::size_t>(section)];
    }
};

// Composes synthetic map files for tests, fuzz corpora, benchmarks and tools. Records are
// built by the caller and written through their own Serialize; each section gets the framing
// of the file format. A section's writer can be replaced, so a test can write a malformed
// section, and record kinds that need another framing can hook in.
class MapBuilder {
public:
    using Record = std::unique_ptr<Zavediduver::Serializable>;
    using SectionWriter = std::function<void(Zavediduver::BinaryStream&)>;

    // A 64 x 64 map of free 16-pixel tiles, no name, spawn (0, 0), every other section empty.
    MapBuilder();

    MapBuilder& SetHeader(MapHeader header);
    MapBuilder& SetName(std::string name);
    MapBuilder& SetSpawnPoint(GeometryLib::Point spawnPoint);

    // Resets every tile to free. Properties are written as given, even ones no reader takes.
    MapBuilder& SetGrid(MapProperties properties);
    // The file byte of the tile in that column and row; 1 is a wall.
    MapBuilder& SetTileByte(uint32_t column, uint32_t row, uint8_t byte);
    MapBuilder& Block(uint32_t column, uint32_t row) { return SetTileByte(column, row, 1); }
    // A free rectangle in cell units, corner at its low-x, low-y end.
    MapBuilder& AddFreeRectangle(GeometryLib::Rect rect);
    // Replaces the free rectangles by the maximal ones of the current tiles (small maps only).
    MapBuilder& ComputeFreeRectangles();

    // Records of the record sections, written in the order added. Traps, grouped traps and
    // map elements are size-framed; a map event writes its whole layout itself.
    MapBuilder& AddTrap(Record trap);
    MapBuilder& AddGroupedTrap(Record group);
    MapBuilder& AddMapEvent(Record event);
    MapBuilder& AddMapElement(Record element);

    MapBuilder& AddDialog(DialogEntry dialog);
    MapBuilder& AddZOrder(ZOrder zOrder);
    MapBuilder& AddCameraRegion(GeometryLib::Rect region,
                                std::vector<TransitionRegion> transitions = {});

    // Replaces how one part is written (its framing included).
    MapBuilder& SetSectionWriter(MapSection section, SectionWriter writer);
    // Ends the file after this part, as a file that stops between sections.
    MapBuilder& StopAfter(MapSection section);
    // Bytes written after the last part.
    MapBuilder& AppendTrailingBytes(Zavediduver::Buffer bytes);

    BuiltMap Build() const;
    Zavediduver::Buffer BuildBytes() const { return Build().bytes; }

    // A u32 record size, then the record.
    static void WriteFramed(Zavediduver::BinaryStream& stream,
                            const Zavediduver::Serializable& record);

    // The default writers; a replacement writer may call them.
    void WriteHeader(Zavediduver::BinaryStream& stream) const;
    void WriteGrid(Zavediduver::BinaryStream& stream) const;
    void WriteTraps(Zavediduver::BinaryStream& stream) const;
    void WriteMapEvents(Zavediduver::BinaryStream& stream) const;
    void WriteMapElements(Zavediduver::BinaryStream& stream) const;
    void WriteDialogs(Zavediduver::BinaryStream& stream) const;
    void WriteZOrders(Zavediduver::BinaryStream& stream) const;
    void WriteCameraRegions(Zavediduver::BinaryStream& stream) const;

private:
    void WriteSection(MapSection section, Zavediduver::BinaryStream& stream) const;

    MapHeader m_header;
    MapProperties m_properties;
    // Row by row, column 0 first within a row, as on file.
    std::vector<uint8_t> m_tiles;
    std::vector<GeometryLib::Rect> m_freeRectangles;
    std::vector<Record> m_traps;
    std::vector<Record> m_groupedTraps;
    std::vector<Record> m_mapEvents;
    std::vector<Record> m_mapElements;
    std::vector<DialogEntry> m_dialogs;
    std::vector<ZOrder> m_zOrders;
    CameraRegions m_cameraRegions;
    std::array<SectionWriter, kMapSectionCount> m_writers;
    std::optional<MapSection> m_lastSection;
    Zavediduver::Buffer m_trailing;
};

} // namespace Zaro
