#pragma once

#include "foundation/utilities/ByteReader.h"

#include <memory>

namespace Zaro {

class InteractiveMapElementState;

// Reads a received trap state from the map state's bytes. The reader starts just after the
// trap's number and is left just past the bytes the state took, which may be more than the
// record writes back (a state can read a list that repeats a key).
class TrapStateFactory {
public:
    virtual ~TrapStateFactory() = default;
    virtual std::unique_ptr<InteractiveMapElementState> Create(unsigned int trapNumber,
                                                               Zavediduver::ByteReader& bytes) = 0;
    // Over bytes that hold nothing after the state.
    std::unique_ptr<InteractiveMapElementState> Create(unsigned int trapNumber,
                                                       Zavediduver::ByteReader&& bytes) {
        return Create(trapNumber, bytes);
    }
};

} // namespace Zaro
