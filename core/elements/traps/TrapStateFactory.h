#pragma once

#include "foundation/utilities/ByteReader.h"

#include <memory>

namespace Zaro {

class InteractiveMapElementState;

// Reads a received trap state from the map state's bytes. The reader starts just after the
// trap's number and is the caller's to advance, by the returned record's GetReadSize.
class TrapStateFactory {
public:
    virtual ~TrapStateFactory() = default;
    virtual std::unique_ptr<InteractiveMapElementState> Create(unsigned int trapNumber,
                                                               Zavediduver::ByteReader bytes) = 0;
};

} // namespace Zaro
