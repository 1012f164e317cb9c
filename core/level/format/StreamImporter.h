#pragma once

#include "foundation/utilities/ByteReader.h"

namespace Zavediduver {

// A reader of one part of a map file. Each reads its part from the cursor and leaves the
// cursor at the next part; an input already at its end holds none of the part.
class StreamImporter {
public:
    virtual ~StreamImporter() = default;
    virtual void ImportFromStream(ByteReader& in) = 0;
};

} // namespace Zavediduver
