#pragma once

#include "foundation/utilities/ByteReader.h"

#include <memory>

namespace Zaro {

class InteractiveMapElementState;

// Reads a received numbered-element state from the map state's bytes. The reader starts just
// after the element's number and is the caller's to advance, by the returned record's
// GetReadSize.
class NumberedElementStateFactory {
public:
    virtual ~NumberedElementStateFactory() = default;
    virtual std::unique_ptr<InteractiveMapElementState> Create(unsigned int number,
                                                               Zavediduver::ByteReader& bytes) = 0;
    // Over bytes that hold nothing after the state.
    std::unique_ptr<InteractiveMapElementState> Create(unsigned int number,
                                                       Zavediduver::ByteReader&& bytes) {
        return Create(number, bytes);
    }
};

} // namespace Zaro
