#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Scena {

// A value of an XML property list, the form of the sprite sheets' frame lists: a dictionary,
// an array, a string (also for <data> and <date>), a number or a bool.
struct PropertyListValue {
    enum class Kind { Dictionary, Array, String, Number, Bool };

    Kind kind = Kind::String;
    std::string text;
    double number = 0.0;
    bool flag = false;
    // Dictionary entries and array items in file order; array items have empty keys.
    std::vector<std::string> keys;
    std::vector<PropertyListValue> values;

    // The value under a key of a dictionary, or null.
    const PropertyListValue* find(std::string_view key) const;
};

// Reads an XML property list. Asset files are outside input: any malformed text, nesting
// deeper than 64 levels or document larger than 64 MiB gives null, never a crash.
std::unique_ptr<PropertyListValue> parsePropertyList(std::string_view xml);

// The numbers of a geometry string such as "{{1,2},{3,4}}", in order (at most `max`).
std::vector<float> parseNumberList(std::string_view text, std::size_t max = 8);

} // namespace Scena
