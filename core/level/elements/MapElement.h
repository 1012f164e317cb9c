#pragma once

#include "core/level/format/RecordFields.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// The 9 bytes that start every map element and trap record.
class MapElement : public Zavediduver::Serializable {
public:
    static std::unique_ptr<MapElement> Deserialize(Zavediduver::ByteReader& in);
    void ReadFields(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 9; }

    // The element kind: picks the record class and the kind's dictionary row.
    uint32_t mapElementID = 0;
    // Added to the kind's z offset when the element's node is layered.
    int32_t zOrderOffset = 0;
    // Non-zero: the element starts hidden.
    uint8_t hidden = 0;
};

// An element that covers a set of grid cells; the base of every trap record.
class GridCoverageElement : public MapElement {
public:
    static std::unique_ptr<GridCoverageElement> Deserialize(Zavediduver::ByteReader& in);
    void ReadFields(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    PointSet coveredGrids;
};

// The element count at the head of the map-elements section.
class MapElementsHeader : public Zavediduver::Serializable {
public:
    static MapElementsHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 4; }

    uint32_t elementCount = 0;
};

} // namespace Zaro
