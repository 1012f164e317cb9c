#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// The state of an interactive element as the clients receive it in the map state. The base
// record carries only the hidden flag; each element kind with more to say derives from it and
// writes its own fields after the base's.
class InteractiveMapElementState : public Zavediduver::Serializable {
public:
    // Reads the hidden byte; the visual state stays 0.
    static std::unique_ptr<InteractiveMapElementState> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 1; }

    // The base compares the hidden flags only, whatever the other record's type; derived
    // records first require the other to be of their own class.
    virtual bool operator==(const InteractiveMapElementState& other) const;
    virtual bool operator!=(const InteractiveMapElementState& other) const;
    virtual std::unique_ptr<InteractiveMapElementState> Clone() const;

    // 0 shown, 1 hidden: the presentation does not show a hidden element.
    uint8_t hidden = 0;
    // The visual-state number of elements whose state is this plain record. Never sent,
    // never compared, copied by Clone.
    uint8_t visualState = 0;
};

} // namespace Zaro
