/*
 * Doubles a stream's storage and moves its bytes out, leaving the stream empty.
 */
#include "foundation/utilities/BinaryStream.h"

#include <utility>

namespace Zavediduver {

void BinaryStream::Grow() {
    m_capacity *= 2;
    m_bytes.reserve(m_capacity);
}

Buffer BinaryStream::MoveBuffer() {
    Buffer out = std::move(m_bytes);
    m_bytes = Buffer();
    return out;
}

} // namespace Zavediduver
