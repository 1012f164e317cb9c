#pragma once

#include "core/elements/states/InteractiveMapElementState.h"
#include "foundation/utilities/BinaryStream.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace Zaro {

// An element state that is one small enumeration after the hidden flag: two bytes on the
// wire. Records over different enumerations (or defaults) are different classes, so an
// on/off state never equals a door state holding the same two bytes.
template <typename E, E Default> class GenericIMEState : public InteractiveMapElementState {
public:
    static_assert(std::is_enum_v<E> && sizeof(E) == 1,
                  "a generic element state is stored in one byte");

    // A record with the default state, then the hidden byte and the state byte read in turn.
    // Every byte is a value of E, so a peer's byte never makes an invalid state.
    static std::unique_ptr<GenericIMEState> Deserialize(Zavediduver::ByteReader& in) {
        auto record = std::make_unique<GenericIMEState>();
        record->hidden = in.Read<uint8_t>("element hidden flag");
        record->state = static_cast<E>(in.Read<uint8_t>("element state"));
        return record;
    }

    void Serialize(Zavediduver::BinaryStream& stream) const override {
        InteractiveMapElementState::Serialize(stream);
        stream.WriteValue(static_cast<uint8_t>(state));
    }
    uint32_t GetReadSize() const override { return InteractiveMapElementState::GetReadSize() + 1; }

    bool operator==(const InteractiveMapElementState& other) const override {
        const auto* same = dynamic_cast<const GenericIMEState*>(&other);
        return same != nullptr && hidden == same->hidden && state == same->state;
    }
    bool operator!=(const InteractiveMapElementState& other) const override {
        return !(*this == other);
    }
    std::unique_ptr<InteractiveMapElementState> Clone() const override {
        return std::make_unique<GenericIMEState>(*this);
    }

    // The client's copy of a received record: the hidden byte, the second byte and the state.
    // Null and records of another class change nothing.
    void CopyFrom(const InteractiveMapElementState* received) {
        const auto* same = dynamic_cast<const GenericIMEState*>(received);
        if (same != nullptr) {
            hidden = same->hidden;
            visualState = same->visualState;
            state = same->state;
        }
    }

    E state = Default;
};

} // namespace Zaro
