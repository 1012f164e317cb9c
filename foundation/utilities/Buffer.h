#pragma once

#include <cstring>
#include <initializer_list>
#include <vector>

namespace Zavediduver {

// Contiguous owning byte vector: the output of every stream and the payload of every queued
// message.
class Buffer : public std::vector<unsigned char> {
public:
    Buffer() = default;
    explicit Buffer(unsigned int n) : std::vector<unsigned char>(n, 0) {}
    Buffer(std::initializer_list<unsigned char> bytes) : std::vector<unsigned char>(bytes) {}
    Buffer(const unsigned char* first, const unsigned char* last)
        : std::vector<unsigned char>(first, last) {}

    void AddToBuffer(const void* src, unsigned int len) {
        const auto* bytes = static_cast<const unsigned char*>(src);
        insert(end(), bytes, bytes + len);
    }
};

} // namespace Zavediduver
