/*
 * Checks number-to-text and text-to-number conversion at the edges of the integer types. The
 * parsing table runs each text through both unsigned int and unsigned short, so one text can
 * succeed for one type and fail for the other.
 */
#include "foundation/utilities/TextConversions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Zavediduver {
namespace {

TEST(ToString, WritesDefaultDecimalText) {
    EXPECT_EQ(ToString(-5), "-5");
    EXPECT_EQ(ToString(0), "0");
    // The largest unsigned values would come out as -1 if they passed through a signed type of the
    // same width.
    EXPECT_EQ(ToString(4294967295u), "4294967295");
    EXPECT_EQ(ToString(18446744073709551615ul), "18446744073709551615");
    EXPECT_EQ(ToString(static_cast<unsigned short>(65535)), "65535");
}

// "70000" shows why there are two results: it fits unsigned int but exceeds 65535.
struct ParseRow {
    const char* name;
    std::string text;
    std::optional<unsigned int> asUnsigned; // nullopt: extraction fails
    std::optional<unsigned short> asShort;
};

TEST(StringToType, ParsesLikeStreamExtraction) {
    const ParseRow rows[] = {
        {"leading space is skipped", " 42", 42u, 42},
        {"trailing text is ignored", "12abc", 12u, 12},
        {"letters fail", "abc", std::nullopt, std::nullopt},
        {"empty text fails", "", std::nullopt, std::nullopt},
        {"too large for unsigned short", "70000", 70000u, std::nullopt},
        {"largest unsigned int", "4294967295", 4294967295u, std::nullopt},
        {"past unsigned int", "4294967296", std::nullopt, std::nullopt},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.name);
        unsigned int u = 0;
        EXPECT_EQ(StringToType(row.text, u), row.asUnsigned.has_value());
        // The output is compared only after an expected success; what a failed parse leaves in it
        // is not pinned down.
        if (row.asUnsigned) {
            EXPECT_EQ(u, *row.asUnsigned);
        }
        unsigned short s = 0;
        EXPECT_EQ(StringToType(row.text, s), row.asShort.has_value());
        if (row.asShort) {
            EXPECT_EQ(s, *row.asShort);
        }
    }
}

} // namespace
} // namespace Zavediduver
