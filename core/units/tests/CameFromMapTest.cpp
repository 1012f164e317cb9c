/*
 * Tests CameFromMap against std::unordered_map, which serves as the model for insertion, lookup
 * and iteration, and then tests its equality. Both tests run through tables of rows, with
 * SCOPED_TRACE naming the row in a failure. A node keeps the first parent it was given, and later
 * links for it are refused.
 */
#include "core/units/CameFromMap.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using GeometryLib::Point;

// The links must behave as a hash map of them would, through every growth of the table and
// for points that differ only in their high or low half, or wrap at the 16-bit edges.
TEST(CameFromMap, BehavesAsAHashMapOfTheLinks) {
    struct Row {
        const char* name;
        int links;
        int range; // coordinates are drawn from [-range, range)
        bool reserved;
    };
    const std::vector<Row> rows = {
        {"empty", 0, 4, false},
        {"one link", 1, 4, false},
        {"few points, many repeats", 200, 3, false},
        {"grown link by link", 3000, 200, false},
        {"reserved up front", 3000, 200, true},
        {"the whole coordinate range", 2000, 32768, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The seed depends only on the row, so a failing row draws the same points when run again.
        std::mt19937 random(static_cast<unsigned>(row.links * 31 + row.range));
        std::uniform_int_distribution<int> coordinate(-row.range, row.range - 1);
        // Separate statements fix the order of the two draws, which function arguments would leave
        // unspecified.
        const auto draw = [&] {
            const auto x = static_cast<int16_t>(coordinate(random));
            const auto y = static_cast<int16_t>(coordinate(random));
            return Point(x, y);
        };
        Zaro::CameFromMap links;
        std::unordered_map<Point, Point> expected;
        if (row.reserved) {
            links.Reserve(static_cast<std::size_t>(row.links));
        }
        for (int i = 0; i < row.links; ++i) {
            const Point node = draw();
            const Point parent = draw();
            // Both sides report whether the node was new. A range of 3 has only 36 points, so 200
            // links must repeat nodes and meet the refusal.
            EXPECT_EQ(links.Insert(node, parent), expected.emplace(node, parent).second);
        }
        ASSERT_EQ(links.size(), expected.size());
        EXPECT_EQ(links.empty(), expected.empty());
        for (const auto& [node, parent] : expected) {
            // Asserted first, so that find is not dereferenced for an absent node.
            ASSERT_EQ(links.count(node), 1u);
            EXPECT_EQ(links.find(node)->first, node);
            EXPECT_EQ(links.at(node), parent);
        }
        for (int i = 0; i < 500; ++i) {
            // Random probes can also hit absent nodes, which the loop above cannot.
            const Point probe = draw();
            EXPECT_EQ(links.count(probe), expected.count(probe));
        }
        // Every link is listed once.
        std::unordered_map<Point, Point> listed(links.begin(), links.end());
        EXPECT_EQ(listed, expected);
    }
}

TEST(CameFromMap, EqualityIgnoresTheOrderOfTheLinks) {
    const Point a(1, 2), b(3, 4), c(-5, 6);
    // The link from c to itself counts like the others: a node may be its own parent.
    const Zaro::CameFromMap links{{a, b}, {b, c}, {c, c}};
    struct Row {
        const char* name;
        Zaro::CameFromMap other;
        bool equal;
    };
    const std::vector<Row> rows = {
        {"the same links in another order", {{c, c}, {a, b}, {b, c}}, true},
        {"a repeated node keeps its first link", {{a, b}, {b, c}, {c, c}, {a, c}}, true},
        {"one parent differs", {{a, b}, {b, a}, {c, c}}, false},
        {"a link less", {{a, b}, {b, c}}, false},
        {"a link more", {{a, b}, {b, c}, {c, c}, {Point(0, 0), a}}, false},
        {"as many links, another node", {{a, b}, {b, c}, {Point(5, -6), c}}, false},
        {"none", {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(links == row.other, row.equal);
        // Compared both ways, since a check that only looked for the left map's links in the right
        // one would accept a row with a link more.
        EXPECT_EQ(row.other == links, row.equal);
    }
    EXPECT_THROW(links.at(Point(0, 0)), std::out_of_range);
    // A map that has never held a link must answer lookups too.
    EXPECT_EQ(Zaro::CameFromMap().count(a), 0u);
}

} // namespace
