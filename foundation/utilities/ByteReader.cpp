/*
 * Holds the reader's checked count and string reads and the error text for short reads.
 */
#include "foundation/utilities/ByteReader.h"

namespace Zavediduver {

uint32_t ByteReader::ReadCount(std::size_t minItemSize, const char* what) {
    const auto count = Read<uint32_t>(what);
    // Dividing avoids the overflow a product could have: with 10 bytes left and 4-byte items, a
    // count of 3 exceeds 2 and throws.
    if (minItemSize != 0 && count > Remaining() / minItemSize) {
        throw ReadError(std::string("bad count for ") + what + ": " + std::to_string(count) +
                        " items of at least " + std::to_string(minItemSize) + " bytes, " +
                        std::to_string(Remaining()) + " bytes left");
    }
    return count;
}

std::string ByteReader::ReadString(const char* what) {
    // An item size of 1 bounds the length by the bytes left.
    const auto length = ReadCount(1, what);
    const unsigned char* at = Take(length, what);
    return std::string(reinterpret_cast<const char*>(at), length);
}

void ByteReader::Fail(const char* what, std::size_t needed) const {
    throw ReadError(std::string("short read of ") + what + ": needs " + std::to_string(needed) +
                    " bytes, " + std::to_string(Remaining()) + " left");
}

} // namespace Zavediduver
