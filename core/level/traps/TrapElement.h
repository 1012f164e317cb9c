#pragma once

#include "core/level/elements/MapElement.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// The part every trap and trap-group record shares. Its fields follow the covered cells, so
// their offsets depend on how many cells the record covers.
class TrapElement : public GridCoverageElement {
public:
    static std::unique_ptr<TrapElement> Deserialize(Zavediduver::ByteReader& in);
    void ReadFields(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;
    virtual std::unique_ptr<TrapElement> Clone() const;

    // The trap's number in the trap manager; a group record's group number.
    uint32_t trapNumber = 0;
    // The group the trap belongs to; 0 for a trap that runs on its own.
    uint32_t groupNumber = 0;
    // Non-zero: a trap that is not running counts as on (harmful).
    uint8_t initiallyOn = 0;
    // The anchor cell: layer row, position key, first cell of a beam.
    GeometryLib::Point gridPosition;
};

// Gives a trap record class its static reader and its Clone.
template <typename Derived, typename Base> class TrapRecord : public RecordReader<Derived, Base> {
public:
    std::unique_ptr<TrapElement> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Zaro
