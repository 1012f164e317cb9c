#pragma once

#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ByteReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>

namespace Zaro {

// Whole-file access for the small save files. A save goes to a temporary file beside the
// target (its name plus ".tmp"), is flushed to the disk and then renamed over the target, so
// a crash or power loss at any moment leaves either the old file or the new one, whole.
class SaveFile {
public:
    // False when the file could not be written; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, const Zavediduver::Buffer& bytes);
    static bool Write(const std::filesystem::path& file, const void* bytes, std::size_t size);

    static bool Exists(const std::filesystem::path& file);

    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);

    // Reads up to `size` bytes, growing the buffer only as bytes arrive, so a size field that
    // claims more than the file holds costs no more memory than the file itself.
    static Zavediduver::Buffer ReadUpTo(std::istream& in, uint32_t size);

    // A record of fixed size from the first Record::Size bytes of the stream; bytes a short
    // or failed stream lacks read as zero.
    template <typename Record> static Record ReadFixedSize(std::istream& in) {
        std::array<unsigned char, Record::Size> bytes{};
        in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
        Zavediduver::ByteReader reader(bytes.data(), bytes.size());
        return Record::Deserialize(reader);
    }
};

} // namespace Zaro
