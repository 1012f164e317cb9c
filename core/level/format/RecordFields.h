#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"

#include <cstdint>
#include <memory>
#include <set>

namespace Zaro {

// A set of grid cells in a record. Ordered, so that writing a record and registering its cells
// happen in the same order on every machine. A file that repeats a cell consumes its bytes
// but keeps the cell once.
using PointSet = std::set<GeometryLib::Point>;

// A map record's reader: builds the record and lets it read its fields, its bases' first.
// Records that hold nested records take the factory of those as context.
template <typename Record, typename... Context>
std::unique_ptr<Record> ReadRecord(Zavediduver::ByteReader& in, const Context&... context) {
    auto record = std::make_unique<Record>();
    record->ReadFields(in, context...);
    return record;
}

// Gives a record class its static reader; the class reads its own fields in ReadFields, after
// calling its base's.
template <typename Derived, typename Base> class RecordReader : public Base {
public:
    template <typename... Context>
    static std::unique_ptr<Derived> Deserialize(Zavediduver::ByteReader& in,
                                                const Context&... context) {
        return ReadRecord<Derived>(in, context...);
    }
};

// Cell sets and cell lists in the 4-byte point form: a u32 count, then the points.
template <typename Points> void ReadPoints(Zavediduver::ByteReader& in, Points& points) {
    Zavediduver::DeserializeValueSerializableIterable(in, points);
}

template <typename Points>
void WritePoints(Zavediduver::BinaryStream& stream, const Points& points) {
    Zavediduver::SerializeSerializableIterable(stream, points);
}

// Cells in the 24-byte point image form: a u32 count, then the images. A repeated image
// consumes its bytes and keeps the cell once.
inline void ReadPointImages(Zavediduver::ByteReader& in, PointSet& cells) {
    Zavediduver::DeserializeValueIterable(in, cells);
}

// Writes the images in key order. The image's kept word is written as 0, whatever priority a
// cell carries.
inline void WritePointImages(Zavediduver::BinaryStream& stream, const PointSet& cells) {
    stream.WriteValue(static_cast<uint32_t>(cells.size()));
    for (GeometryLib::Point cell : cells) {
        cell.priority = 0;
        Zavediduver::PlainValue<GeometryLib::Point>::Write(stream, cell);
    }
}

inline uint32_t PointImagesSize(const PointSet& cells) {
    return 4 +
           static_cast<uint32_t>(cells.size()) * Zavediduver::PlainValue<GeometryLib::Point>::kSize;
}

// Bytes of a counted list of fixed-size items.
template <typename Items> uint32_t ListSize(const Items& items, uint32_t itemSize) {
    return 4 + static_cast<uint32_t>(items.size()) * itemSize;
}

} // namespace Zaro
