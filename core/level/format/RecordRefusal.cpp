/*
 * Builds the name that a refused record carries in its error, and looks ahead at a record's kind
 * for that name.
 */
#include "core/level/format/RecordRefusal.h"

namespace Zaro {

std::string RecordPlace::Name() const {
    std::string name = std::string(section) + " " + std::to_string(index);
    if (kind) {
        name += " (" + std::string(kindWord) + " " + std::to_string(*kind) + ")";
    }
    return name;
}

std::optional<uint32_t> PeekFramedKind(const Zavediduver::ByteReader& in) {
    // The copy has its own cursor, so the caller's reader stays before the size.
    Zavediduver::ByteReader peek = in;
    // A size of 3 gives no kind even when more bytes follow, since the kind would lie outside the
    // record.
    if (peek.Remaining() < 2 * sizeof(uint32_t) ||
        peek.Read<uint32_t>("record size") < sizeof(uint32_t)) {
        return std::nullopt;
    }
    return peek.Read<uint32_t>("record kind");
}

} // namespace Zaro
