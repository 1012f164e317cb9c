#pragma once

#include <stdexcept>

namespace Zaro {

// A record as the class its kind needs, else std::runtime_error with the message: the factories
// meet records whose kind and class a map file could make disagree.
template <typename Record, typename Base> Record& RecordAs(Base* record, const char* message) {
    auto* wanted = dynamic_cast<Record*>(record);
    if (wanted == nullptr) {
        throw std::runtime_error(message);
    }
    return *wanted;
}

} // namespace Zaro
