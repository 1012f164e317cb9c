#include "tools/MapPrinter.h"

#include "testsupport/level/MapBuilder.h"
#include "testsupport/level/MapLoading.h"

#include <gtest/gtest.h>
#include <sstream>

namespace Zaro {
namespace {

TEST(MapPrinter, TextsFromTheFileCannotReachTheTerminalAsControlBytes) {
    MapBuilder builder;
    builder.SetName("a\x1b[2Jb\"c\\")
        .AddDialog(DialogEntry("line\nnext\x7f", "\x1b]0;x\x07", 1, GeometryLib::Point()))
        .AddZOrder(ZOrder(0, "\t", 0, 0));
    MapComponents map;
    ImportMap(builder.BuildBytes(), map);
    std::ostringstream out;
    MapPrinter(out).Print(map);
    const std::string text = out.str();
    EXPECT_NE(text.find("name: \"a\\x1b[2Jb\\\"c\\\\\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 at (0, 0), \\x1b]0;x\\x07: \"line\\x0anext\\x7f\"\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"\\x09\" value 0"), std::string::npos) << text;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte != 0x7F)) << int{byte};
    }
}

} // namespace
} // namespace Zaro
