/*
 * Runs a table of addresses through DesktopOpenerArguments and compares the whole argument list,
 * then checks that OpenUrlOnDesktop returns false for an address the table shows refused.
 */
#include "app/desktop/DesktopUrlOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(DesktopUrlOpener, AWebAddressIsHandedOnAsOneArgumentAndAnythingElseIsRefused) {
    struct Case {
        const char* name;
        std::string url;
        std::vector<std::string> arguments;
    };
    // An empty list means refused. The NUL row passes its length, 20, because a string built from
    // the literal alone would stop after the 18 characters before the NUL.
    const std::vector<Case> cases{
        {"a secure page",
         "https://velmora.example.org/",
         {"xdg-open", "https://velmora.example.org/"}},
        {"a plain page",
         "http://velmora.example.org/blog",
         {"xdg-open", "http://velmora.example.org/blog"}},
        {"shell words stay inside the one argument",
         "https://a.example/?q=1; rm -rf ~ $(id)",
         {"xdg-open", "https://a.example/?q=1; rm -rf ~ $(id)"}},
        {"an option", "--help", {}},
        {"a file", "file:///etc/passwd", {}},
        {"a bare path", "/usr/bin/xterm", {}},
        {"an empty address", "", {}},
        {"a NUL inside", std::string("https://a.example/\0x", 20), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesktopOpenerArguments(c.url), c.arguments);
    }
    EXPECT_FALSE(OpenUrlOnDesktop("--help")) << "a refused address starts nothing";
}

} // namespace
