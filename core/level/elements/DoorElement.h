#pragma once

#include "core/level/elements/CombinedElement.h"
#include "core/level/format/RecordFields.h"

#include <cstdint>

namespace Zaro {

using NumberedRectElement = CombinedElement<FreeNumberedMapElement, RectSubElement>;

// A door blocks the rectangle of its width and height at its position; the rectangle's offset
// does not apply to doors.
class DoorElement : public RecordReader<DoorElement, NumberedRectElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return NumberedRectElement::GetReadSize() + 1; }

    // 1: the door starts closed (blocking); 0: open.
    uint8_t closed = 0;
};

// A door that opens while a unit stands on one of its trigger cells.
class AutomaticDoorElement : public RecordReader<AutomaticDoorElement, DoorElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    PointSet triggerGrids;
};

} // namespace Zaro
