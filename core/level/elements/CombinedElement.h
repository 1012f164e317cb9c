#pragma once

#include "core/level/elements/FreeMapElement.h"

#include <bit>
#include <cstdint>
#include <memory>

namespace Zaro {

// A rectangle appended to a free element; map units, offset relative to the element's position.
class RectSubElement : public Zavediduver::Serializable {
public:
    static constexpr uint32_t kSize = 12;

    void ReadFields(Zavediduver::ByteReader& in);
    void WriteFields(Zavediduver::BinaryStream& stream) const;
    void Serialize(Zavediduver::BinaryStream& stream) const override { WriteFields(stream); }
    uint32_t GetReadSize() const override { return kSize; }

    uint32_t width = 0;
    uint32_t height = 0;
    GeometryLib::Point offset;
};

// A circle appended to a free element.
class CircleSubElement : public Zavediduver::Serializable {
public:
    static constexpr uint32_t kSize = 8;

    void ReadFields(Zavediduver::ByteReader& in);
    void WriteFields(Zavediduver::BinaryStream& stream) const;
    void Serialize(Zavediduver::BinaryStream& stream) const override { WriteFields(stream); }
    uint32_t GetReadSize() const override { return kSize; }

    // The runtime reads the radius field as an f32 in map units, so the file's four bytes are
    // kept as they are and read through this.
    float GetRadius() const { return std::bit_cast<float>(radius); }
    void SetRadius(float value) { radius = std::bit_cast<uint32_t>(value); }

    // The raw bytes of the radius field.
    uint32_t radius = 0;
    GeometryLib::Point offset;
};

// A free element E followed by a shape S. Written through either base, it writes the whole
// record.
template <typename E, typename S> class CombinedElement : public E, public S {
public:
    static std::unique_ptr<CombinedElement> Deserialize(Zavediduver::ByteReader& in) {
        return ReadRecord<CombinedElement>(in);
    }

    void ReadFields(Zavediduver::ByteReader& in) {
        E::ReadFields(in);
        S::ReadFields(in);
    }

    void Serialize(Zavediduver::BinaryStream& stream) const override {
        E::Serialize(stream);
        S::WriteFields(stream);
    }

    uint32_t GetReadSize() const override { return E::GetReadSize() + S::kSize; }
};

// Props that block.
using BlockingPropElement = CombinedElement<FreeMapElement, RectSubElement>;
// Cakes, overtake pick-ups and hats.
using CircleNumberedElement = CombinedElement<FreeNumberedMapElement, CircleSubElement>;

} // namespace Zaro
