#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

// Hashes an enumeration by its integer value, for the style tables keyed by button type.
struct EnumHash {
    template <typename Enum> std::size_t operator()(Enum value) const {
        using Underlying = std::underlying_type_t<Enum>;
        return std::hash<Underlying>()(static_cast<Underlying>(value));
    }
};
