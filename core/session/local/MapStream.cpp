/*
 * Collects a stream in pieces of up to 4096 bytes, checking the limit before each piece is stored.
 */
#include "core/session/local/MapStream.h"

#include <stdexcept>

namespace Zaro {

Zavediduver::Buffer ReadMapStream(std::istream& in) {
    Zavediduver::Buffer bytes;
    char chunk[4096];
    // A short last piece makes read fail while gcount still holds its bytes: 5000 bytes arrive as
    // 4096, then 904, and a third read of 0 ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        if (bytes.size() + static_cast<std::size_t>(in.gcount()) > MaxMapBytes) {
            throw std::runtime_error("map stream too long");
        }
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
    return bytes;
}

} // namespace Zaro
