#pragma once

#include <cstdint>

namespace Zavediduver {

class BinaryStream;

// Interface of every record that goes to a file, the wire or a queue. GetReadSize() always
// equals the number of bytes Serialize() writes for the same record.
class Serializable {
public:
    virtual ~Serializable() = default;
    virtual void Serialize(BinaryStream& stream) const = 0;
    virtual uint32_t GetReadSize() const = 0;
};

} // namespace Zavediduver
