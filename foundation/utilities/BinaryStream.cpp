#include "foundation/utilities/BinaryStream.h"

#include <utility>

namespace Zavediduver {

void BinaryStream::Write(const void* src, unsigned int len) {
    if (m_bytes.size() + len > m_capacity) {
        m_capacity *= 2;
        m_bytes.reserve(m_capacity);
    }
    m_bytes.AddToBuffer(src, len);
}

Buffer BinaryStream::MoveBuffer() {
    Buffer out = std::move(m_bytes);
    m_bytes = Buffer();
    return out;
}

} // namespace Zavediduver
