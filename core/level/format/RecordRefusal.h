#pragma once

#include "foundation/utilities/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Zaro {

// Where a record stands in a map: its section's word for it ("element", "trap", "trap group",
// "event"), its place among the section's records (from 0, in file order) and its kind, when
// the bytes got as far as that.
struct RecordPlace {
    const char* section = "";
    std::size_t index = 0;
    std::optional<uint32_t> kind;
    // Events are of the kind of their trigger.
    const char* kindWord = "kind";

    // "element 7 (kind 10045)", or "event 3" without a kind.
    std::string Name() const;
};

// Reads or builds one record. A refusal comes out of it with the record's name before its text,
// as in "element 7 (kind 10045): note sequence without notes", and of its type: a record whose
// bytes are short or malformed still throws a Zavediduver::ReadError. A map that names the
// record it fails at tells its author where to look.
template <typename Work> decltype(auto) NamingTheRecord(const RecordPlace& place, Work&& work) {
    try {
        return work();
    } catch (const Zavediduver::ReadError& error) {
        throw Zavediduver::ReadError(place.Name() + ": " + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(place.Name() + ": " + error.what());
    }
}

// The kind of the framed record at the reader (a u32 size, then the record, which starts with
// its u32 kind), without moving the reader; none when the frame is too short to hold a kind.
std::optional<uint32_t> PeekFramedKind(const Zavediduver::ByteReader& in);

} // namespace Zaro
