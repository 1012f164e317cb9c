/*
 * Defines the fixed-size input record that InputState holds in its list.
 */
#pragma once

#include "core/session/records/InputID.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// One input: its kind and a point whose meaning the kind gives. 9 bytes.
class InputData : public Zavediduver::Serializable {
public:
    // One byte of kind leaves 8 for the point. InputState::GetReadSize multiplies by this, so it
    // must match what Serialize writes.
    static constexpr uint32_t Size = 9;

    InputData() = default;
    InputData(InputID kind, GeometryLib::FPoint point) : kind(kind), point(point) {}

    static InputData Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return Size; }

    bool operator==(const InputData& other) const {
        return kind == other.kind && point == other.point;
    }

    // Value-initialised to 0, which is none of the kinds InputID lists.
    InputID kind{};
    GeometryLib::FPoint point;
};

} // namespace Zaro

// An input has no variable part, so its least size is its full size.
template <> struct Zavediduver::MinReadSize<Zaro::InputData> {
    static constexpr std::size_t kValue = Zaro::InputData::Size;
};
