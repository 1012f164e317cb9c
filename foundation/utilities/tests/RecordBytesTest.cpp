// Every record of the foundation against its exact bytes: written, read back, and refused
// cleanly when any strict prefix of its bytes is all there is.
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Uint32Serializable.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Zavediduver {
namespace {

using GeometryLib::FPoint;
using GeometryLib::FRect;
using GeometryLib::Point;
using GeometryLib::Rect;

// A small base and derived record pair, the shape of the map's record families.
struct BaseRecord : Serializable {
    uint32_t id = 0;
    static BaseRecord Deserialize(ByteReader& in) {
        BaseRecord r;
        r.id = in.Read<uint32_t>("base id");
        return r;
    }
    // Writes 4 bytes, which Deserialize and GetReadSize have to match: a field added here must be
    // added to all three.
    void Serialize(BinaryStream& s) const override { s.WriteValue(id); }
    uint32_t GetReadSize() const override { return 4; }
};

// The bytes are the base's 4, then 2 for extra. The last row of the table traces this: id 5 and
// extra 0x0102 give 5, 0, 0, 0, 2, 1.
struct DerivedRecord : BaseRecord {
    uint16_t extra = 0;
    static DerivedRecord Deserialize(ByteReader& in) {
        DerivedRecord r;
        // Fills the inherited part of r from the reader first, because Serialize writes the base
        // before extra. Swapping the two reads would take extra from the low bytes of id.
        BaseDeserialize<DerivedRecord, BaseRecord>(in, r);
        r.extra = in.Read<uint16_t>("derived extra");
        return r;
    }
    void Serialize(BinaryStream& s) const override {
        BaseRecord::Serialize(s);
        s.WriteValue(extra);
    }
    // Builds on the base's own size, 4 + 2 = 6, so that a change of the base carries over.
    uint32_t GetReadSize() const override { return BaseRecord::GetReadSize() + 2; }
};

// One table row, used by two tests. For the full bytes readsBack returns true; for any shorter
// prefix it has to throw ReadError, since returning false does not count as a refusal there.
struct RecordRow {
    const char* name;
    std::function<void(BinaryStream&)> write; // empty for rows that only read
    Buffer bytes;
    // Reads from the bytes and tells whether the value read is the expected one.
    std::function<bool(ByteReader&)> readsBack;
};

// Builds a row that goes both ways for a type with Serialize, a static Deserialize, GetReadSize
// and operator==. The lambdas capture the record by value because the row outlives this call's
// parameters.
template <typename Record> RecordRow RecordCase(const char* name, Record record, Buffer bytes) {
    return {name, [record](BinaryStream& s) { record.Serialize(s); }, std::move(bytes),
            [record](ByteReader& in) {
                // Deserialize is called on the static type Record, so the row checks that type's
                // own reader. The size is compared as well, since equality alone would not show a
                // GetReadSize that depends on how the object was made.
                const Record read = Record::Deserialize(in);
                return read == record && read.GetReadSize() == record.GetReadSize();
            }};
}

// The same two-way row for a container of plain values. The expected bytes start with a 4-byte
// count, low byte first, followed by the items in the container's iteration order, so for a set
// they are listed sorted.
template <typename Container>
RecordRow ValueListCase(const char* name, Container items, Buffer bytes) {
    return {name, [items](BinaryStream& s) { SerializeTypeIterable(s, items); }, std::move(bytes),
            [items](ByteReader& in) {
                Container read;
                DeserializeValueIterable(in, read);
                return read == items;
            }};
}

std::vector<RecordRow> Rows() {
    // Wraps a plain number so that RecordCase deduces a type that has the record methods; a bare
    // uint32_t has none.
    auto u32 = [](uint32_t v) { return Uint32Serializable(v); };
    return {
        {"empty string",
         [](BinaryStream& s) { SerializeTypeIterable(s, std::string()); },
         {0, 0, 0, 0},
         [](ByteReader& in) { return in.ReadString("text").empty(); }},
        {"string",
         [](BinaryStream& s) { SerializeTypeIterable(s, std::string("ab")); },
         {2, 0, 0, 0, 'a', 'b'},
         [](ByteReader& in) { return in.ReadString("text") == "ab"; }},
        ValueListCase("empty u32 set", std::set<uint32_t>{}, {0, 0, 0, 0}),
        ValueListCase("u32 set", std::set<uint32_t>{7, 0x01020304},
                      {2, 0, 0, 0, 7, 0, 0, 0, 4, 3, 2, 1}),
        {"u32 set with a repeat keeps it once and consumes both",
         {},
         {2, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0, 0xAA},
         [](ByteReader& in) {
             // Both 7s are read although the set keeps one: 4 count bytes + 2 * 4 = 12 used.
             // Reading 0xAA next shows that the reader stands right behind the repeat. It also
             // makes the 12-byte prefix throw, which would otherwise be a complete set.
             std::set<uint32_t> read{};
             const uint32_t used = DeserializeValueIterable(in, read);
             return read == std::set<uint32_t>{7} && used == 12 &&
                    in.Read<uint8_t>("after") == 0xAA;
         }},
        ValueListCase("point set as 24-byte images", std::set<Point>{Point(2, -1)},
                      {1,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 2, 0,
                       0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        {"24-byte point image rebuilds its key and ignores the stored one",
         {},
         {1, 0, 0,    0,    9,    9,    9, 9, 9, 9, 9, 9, 3, 0,
          5, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0, 9, 9, 9, 9},
         [](ByteReader& in) {
             // After the count, the image holds x = 3 at offset 8, y = 5 at offset 10 and a stored
             // key of 0xEE bytes at offset 12. The expected key has x in its high half and y in
             // its low half, 0x00030005, so it can only come from the coordinates. The 9s fill
             // bytes that must not matter.
             std::set<Point> read;
             DeserializeValueIterable(in, read);
             return read.size() == 1 && read.begin()->GetKey() == 0x00030005u;
         }},
        {"point set as 4-byte records with a repeat",
         {},
         {3, 0, 0, 0, 5, 0, 3, 0, 5, 0, 3, 0, 4, 0, 0xFF, 0xFF},
         [](ByteReader& in) {
             // In this form a point takes 4 bytes with y before x: 5, 0, 3, 0 is Point(3, 5) and
             // 4, 0, 0xFF, 0xFF is Point(-1, 4). The repeated point is dropped from the set but
             // still counted as read: 4 + 3 * 4 = 16.
             std::set<Point> read;
             const uint32_t used = DeserializeValueSerializableIterable(in, read);
             return read == std::set<Point>{Point(3, 5), Point(-1, 4)} && used == 16;
         }},
        {"record list",
         [](BinaryStream& s) {
             SerializeSerializableIterable(s, std::vector<Rect>{Rect(1, 2, Point(0, 0))});
         },
         {1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
         [](ByteReader& in) {
             // A rectangle takes 12 bytes, two 4-byte sizes and a 4-byte point, so one of them
             // after the count makes 16.
             std::vector<Rect> read;
             return DeserializeValueSerializableIterable(in, read) == 16 &&
                    read == std::vector<Rect>{Rect(1, 2, Point(0, 0))};
         }},
        {"empty record list",
         [](BinaryStream& s) { SerializeSerializableIterable(s, std::vector<Rect>{}); },
         {0, 0, 0, 0},
         [](ByteReader& in) {
             // An empty list still reads its count, hence 4 bytes used and not 0.
             std::vector<Rect> read;
             return DeserializeValueSerializableIterable(in, read) == 4 && read.empty();
         }},
        {"pair map",
         [](BinaryStream& s) {
             SerializePairedValueIterable(s, std::map<uint32_t, uint32_t>{{1, 10}});
         },
         {1, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0},
         [](ByteReader& in) {
             // Each pair is key then value, 4 bytes each: 4 + 8 = 12.
             std::map<uint32_t, uint32_t> read;
             return DeserializePairedValueIterable(in, read) == 12 &&
                    read == std::map<uint32_t, uint32_t>{{1, 10}};
         }},
        {"pair map with a repeated key keeps the first value",
         {},
         {2, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 11, 0, 0, 0},
         [](ByteReader& in) {
             // The second pair (1, 11) loses to (1, 10) but its 8 bytes are consumed, 4 + 2 * 8 =
             // 20, so that whatever follows the map would still be read from the right place.
             std::map<uint32_t, uint32_t> read;
             return DeserializePairedValueIterable(in, read) == 20 &&
                    read == std::map<uint32_t, uint32_t>{{1, 10}};
         }},
        RecordCase("u32 record", u32(0x01020304), {4, 3, 2, 1}),
        RecordCase("point (3, 5)", Point(3, 5), {5, 0, 3, 0}),
        RecordCase("point (2, -1)", Point(2, -1), {0xFF, 0xFF, 2, 0}),
        RecordCase("point (-1, 4)", Point(-1, 4), {4, 0, 0xFF, 0xFF}),
        RecordCase("float point", FPoint(1.0f, -2.0f), {0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}),
        RecordCase("rectangle 2 x 3 at (10, 20)", Rect(2, 3, Point(10, 20)),
                   {2, 0, 0, 0, 3, 0, 0, 0, 20, 0, 10, 0}),
        RecordCase("float rectangle", FRect(2.0f, 0.5f, FPoint(1.0f, 0.0f)),
                   {0, 0, 0, 0x40, 0, 0, 0, 0x3F, 0, 0, 0x80, 0x3F, 0, 0, 0, 0}),
        {"derived record after its base",
         [](BinaryStream& s) {
             DerivedRecord r;
             r.id = 5;
             r.extra = 0x0102;
             r.Serialize(s);
         },
         {5, 0, 0, 0, 2, 1},
         [](ByteReader& in) {
             const DerivedRecord r = DerivedRecord::Deserialize(in);
             return r.id == 5 && r.extra == 0x0102 && r.GetReadSize() == 6;
         }},
    };
}

TEST(RecordBytes, WriteExactBytesAndReadThemBack) {
    for (const RecordRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        // An empty std::function tests as false. The rows without a writer hold input that the
        // writers do not produce, such as repeats or a wrong stored key, so only their reading is
        // checked.
        if (row.write) {
            BinaryStream stream;
            row.write(stream);
            EXPECT_EQ(stream.GetBuffer(), row.bytes);
        }
        ByteReader in(row.bytes.data(), row.bytes.size());
        EXPECT_TRUE(row.readsBack(in));
    }
}

TEST(RecordBytes, EveryStrictPrefixIsRefused) {
    for (const RecordRow& row : Rows()) {
        // Starts at 0, the empty input, and stops one byte short of the whole. A new row must
        // therefore need its very last byte, or its longest prefix will read without a throw and
        // fail here.
        for (std::size_t length = 0; length < row.bytes.size(); ++length) {
            SCOPED_TRACE(std::string(row.name) + ", prefix of " + std::to_string(length));
            ByteReader in(row.bytes.data(), length);
            EXPECT_THROW(row.readsBack(in), ReadError);
        }
    }
}

TEST(RecordBytes, HugeCountsAreRefusedWithoutAllocating) {
    // The count reads as 4294967295 with only 8 bytes behind it. A reader that reserved memory for
    // the count first could fail with an allocation or length error, which EXPECT_THROW does not
    // accept in place of ReadError.
    const Buffer bytes{0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<std::pair<const char*, std::function<void(ByteReader&)>>> readers = {
        {"string", [](ByteReader& in) { in.ReadString("text"); }},
        {"u32 set",
         [](ByteReader& in) {
             std::set<uint32_t> s;
             DeserializeValueIterable(in, s);
         }},
        {"point images",
         [](ByteReader& in) {
             std::set<Point> s;
             DeserializeValueIterable(in, s);
         }},
        {"record vector",
         [](ByteReader& in) {
             std::vector<Rect> v;
             DeserializeValueSerializableIterable(in, v);
         }},
        {"pair map",
         [](ByteReader& in) {
             std::map<uint32_t, uint32_t> m;
             DeserializePairedValueIterable(in, m);
         }},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        // Each reader starts at the count again with a reader of its own, since a failed read may
        // leave the position anywhere.
        ByteReader in(bytes.data(), bytes.size());
        EXPECT_THROW(read(in), ReadError);
    }
}

} // namespace
} // namespace Zavediduver
