#pragma once

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Zavediduver {

// How one item of a plain value list is written and read. The default is the value's raw
// bytes; a type with another item image (the 24-byte point) specialises it.
template <typename T> struct PlainValue {
    static_assert(std::is_trivially_copyable_v<T>);
    static constexpr uint32_t kSize = sizeof(T);
    static void Write(BinaryStream& stream, const T& value) { stream.WriteValue(value); }
    static T Read(ByteReader& in) { return in.Read<T>("list item"); }
};

// The fewest bytes a serialised record of type T can take; lets a list reader reject a count
// that the bytes left could never hold. Record classes may specialise it.
template <typename T> struct MinReadSize { static constexpr std::size_t kValue = 1; };

namespace detail {

template <typename T> struct IsUniquePtr : std::false_type {};
template <typename T, typename D> struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

template <typename Container, typename Value> void AddItem(Container& container, Value&& value) {
    if constexpr (requires { container.push_back(std::forward<Value>(value)); }) {
        container.push_back(std::forward<Value>(value));
    } else {
        container.insert(std::forward<Value>(value));
    }
}

} // namespace detail

// Writes a u32 item count and then each item at its own width; returns the bytes written.
template <typename Container>
uint32_t SerializeTypeIterable(BinaryStream& stream, const Container& items) {
    using Value = typename Container::value_type;
    const auto count = static_cast<uint32_t>(items.size());
    stream.WriteValue(count);
    for (const Value& item : items) {
        PlainValue<Value>::Write(stream, item);
    }
    return 4 + count * PlainValue<Value>::kSize;
}

inline uint32_t SerializeTypeIterable(BinaryStream& stream, const std::string& text) {
    const auto length = static_cast<uint32_t>(text.size());
    stream.WriteValue(length);
    stream.Write(text.data(), length);
    return 4 + length;
}

// Writes a u32 count and then each record's own bytes.
template <typename Container>
uint32_t SerializeSerializableIterable(BinaryStream& stream, const Container& records) {
    const auto count = static_cast<uint32_t>(records.size());
    stream.WriteValue(count);
    uint32_t written = 4;
    for (const auto& record : records) {
        record.Serialize(stream);
        written += record.GetReadSize();
    }
    return written;
}

// Writes a u32 pair count and each key and value at its own width.
template <typename Map>
uint32_t SerializePairedValueIterable(BinaryStream& stream, const Map& pairs) {
    const auto count = static_cast<uint32_t>(pairs.size());
    stream.WriteValue(count);
    for (const auto& [key, value] : pairs) {
        stream.WriteValue(key);
        stream.WriteValue(value);
    }
    return 4 + count * static_cast<uint32_t>(sizeof(typename Map::key_type) +
                                             sizeof(typename Map::mapped_type));
}

// Reads a u32 count and that many fixed-size items into the container. A set keeps a repeated
// item once, yet its bytes are still consumed. Returns the bytes consumed.
template <typename Container> uint32_t DeserializeValueIterable(ByteReader& in, Container& items) {
    using Value = typename Container::value_type;
    const std::size_t start = in.Position();
    const uint32_t count = in.ReadCount(PlainValue<Value>::kSize, "value list");
    for (uint32_t i = 0; i < count; ++i) {
        detail::AddItem(items, PlainValue<Value>::Read(in));
    }
    return static_cast<uint32_t>(in.Position() - start);
}

// Reads a u32 count and that many records with the record class's own Deserialize.
// Returns the bytes consumed.
template <typename Container>
uint32_t DeserializeValueSerializableIterable(ByteReader& in, Container& records) {
    using Value = typename Container::value_type;
    const std::size_t start = in.Position();
    const uint32_t count = in.ReadCount(MinReadSize<Value>::kValue, "record list");
    for (uint32_t i = 0; i < count; ++i) {
        detail::AddItem(records, Value::Deserialize(in));
    }
    return static_cast<uint32_t>(in.Position() - start);
}

// Reads a u32 pair count and that many (key, value) pairs; a repeated key keeps its first
// value. Returns the bytes consumed.
template <typename Map> uint32_t DeserializePairedValueIterable(ByteReader& in, Map& pairs) {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;
    const std::size_t start = in.Position();
    const uint32_t count = in.ReadCount(sizeof(Key) + sizeof(Mapped), "pair list");
    for (uint32_t i = 0; i < count; ++i) {
        const Key key = in.Read<Key>("pair key");
        const Mapped value = in.Read<Mapped>("pair value");
        pairs.emplace(key, value);
    }
    return static_cast<uint32_t>(in.Position() - start);
}

// Reads the base part of a derived record with the base class's own Deserialize and assigns
// it into the derived record; the derived reader continues from the cursor. Returns the bytes
// the base part took.
template <typename Derived, typename Base>
uint32_t BaseDeserialize(ByteReader& in, Derived& derived) {
    static_assert(std::is_base_of_v<Base, Derived>);
    const std::size_t start = in.Position();
    auto base = Base::Deserialize(in);
    if constexpr (detail::IsUniquePtr<decltype(base)>::value) {
        static_cast<Base&>(derived) = std::move(*base);
    } else {
        static_cast<Base&>(derived) = std::move(base);
    }
    return static_cast<uint32_t>(in.Position() - start);
}

} // namespace Zavediduver
