/*
 * Pins down the draw order numbers, where a higher z is drawn further in front. Each map row has a
 * band of 500, rows higher up the map get lower bands, and elements and players lie 1000000 above
 * the floor. Within a band the position in the row shifts the value, and modifiers tied to a cell
 * may replace a player's z. The tests cover the bands, that shift, positions far off the map, and
 * the order in which modifiers are asked.
 */
#include "core/level/grid/GridMap.h"
#include "core/view/zorder/PlayerZOrderModifier.h"
#include "core/view/zorder/ZOffset.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "testsupport/view/TestPrinters.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Zaro {
namespace {

// A map of 10 rows of 32-pixel tiles.
class ZOrderFixture : public ::testing::Test {
protected:
    // 320 / 32 gives 10 rows, so row r starts at (9 - r) * 500: row 9 at 0, row 2 at 3500 and row
    // 0 at 4500. Base, middle and upper add 0, 250 and 499.
    GridMap grid{MapProperties(64, 320, 32)};
    ZOrderCalculator zOrders{grid};
};

TEST_F(ZOrderFixture, EachOperationGivesItsRowsBandInItsLayer) {
    struct Row {
        const char* name;
        std::function<int()> query;
        int expected;
    };
    // y = 80 lies in row 2, half-way up it.
    const Row rows[] = {
        {"floor base of the top row", [&] { return zOrders.GetFloorBaseZOrderFromGridY(9); }, 0},
        {"floor base of row 0", [&] { return zOrders.GetFloorBaseZOrderFromGridY(0); }, 4500},
        {"floor of row 0", [&] { return zOrders.GetFloorZOrderFromGridY(0); }, 4750},
        {"floor upper of row 0", [&] { return zOrders.GetFloorUpperZOrderFromGridY(0); }, 4999},
        {"element base of row 0", [&] { return zOrders.GetIMEBaseZOrderFromGridY(0); }, 1004500},
        {"element of row 0", [&] { return zOrders.GetIMEZOrderFromGridY(0); }, 1004750},
        {"element upper of row 0", [&] { return zOrders.GetIMEUpperZOrderFromGridY(0); }, 1004999},
        {"floor base at y 80", [&] { return zOrders.GetFloorBaseZOrderFromPosY(80); }, 3500},
        {"floor at y 80", [&] { return zOrders.GetFloorZOrderFromPosY(80); }, 3750},
        {"floor upper at y 80", [&] { return zOrders.GetFloorUpperZOrderFromPosY(80); }, 3999},
        {"element base at y 80", [&] { return zOrders.GetIMEBaseZOrderFromPosY(80); }, 1003500},
        {"element at y 80, ordered within the row",
         [&] { return zOrders.GetIMEZOrderFromPosY(80); }, 1003750 - 142},
        {"element upper at y 80", [&] { return zOrders.GetIMEUpperZOrderFromPosY(80); }, 1003999},
        {"player at y 80, 125 above the elements",
         [&] { return zOrders.GetPlayerZ(GeometryLib::FPoint(10, 80)); }, 1003750 + 125 - 142},
    };
    // The player row works out as 1000000 + 3500 + 250 + 125 - 142 = 1003733, which is still
    // inside the band of row 2.
    for (const Row& row : rows) {
        EXPECT_EQ(row.query(), row.expected) << row.name;
    }
}

TEST(ZOffsetTest, PositionsHigherUpTheirRowAreDrawnFurtherBack) {
    struct Row {
        const char* name;
        float y;
        int tileSize;
        int expected;
    };
    // The figures fit a span of 285 over one row, cut towards zero: half-way up is 142.5, giving
    // -142, and 31.9 / 32 of the row is about 284.1, giving -284. A NaN position or a zero tile
    // size gives no shift.
    const Row rows[] = {
        {"the bottom of a row", 64.0f, 32, 0},
        {"half-way up", 80.0f, 32, -142},
        {"just under the next row", 95.9f, 32, -284},
        {"no number", std::numeric_limits<float>::quiet_NaN(), 32, 0},
        {"no tile size", 80.0f, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetZOffset(row.y, row.tileSize), row.expected) << row.name;
    }
}

// Positions come from snapshots: far-off and non-number ones still order sensibly, with no
// arithmetic overflow, and a record's z-order offset saturates.
TEST_F(ZOrderFixture, PositionsFarOffTheMapStillOrderWithoutOverflow) {
    const float inf = std::numeric_limits<float>::infinity();
    const int onMap = zOrders.GetPlayerZ(GeometryLib::FPoint(10, 80));
    // Converting a float outside the range of int is undefined in C++, so huge and infinite
    // positions need handling before the conversion. Up must still sort behind the map and down in
    // front of it.
    for (const float up : {1.0e30f, inf}) {
        EXPECT_LT(zOrders.GetPlayerZ(GeometryLib::FPoint(10, up)), onMap) << up;
        EXPECT_GT(zOrders.GetPlayerZ(GeometryLib::FPoint(10, -up)), onMap) << -up;
        EXPECT_LE(std::abs(GetZOffset(up, 32)), 285) << up;
        EXPECT_LE(std::abs(GetZOffset(-up, 32)), 285) << -up;
    }
    // A position that is no number is ordered as if it stood at y = 0.
    EXPECT_EQ(zOrders.GetPlayerZ(GeometryLib::FPoint(10, std::numeric_limits<float>::quiet_NaN())),
              zOrders.GetDefaultPlayerZ(0));
    // 1004500 plus the largest int32 does not fit an int, so the sum stops at the maximum.
    EXPECT_EQ(AddZOrderOffset(1004500, std::numeric_limits<int32_t>::max()),
              std::numeric_limits<int>::max());
    // A positive base plus the smallest int32 still fits, so this sum is exact and not clamped.
    EXPECT_EQ(AddZOrderOffset(4500, std::numeric_limits<int32_t>::min()),
              std::numeric_limits<int>::min() + 4500);
    EXPECT_EQ(AddZOrderOffset(4500, -10), 4490);
}

// Answers with a fixed value, or with the z it is given, and notes that it was asked.
class ScriptedModifier : public PlayerZOrderModifier {
public:
    // A negative answer means passing the given z back, so a negative z cannot be scripted. The
    // list of names is held by reference and must outlive the modifier.
    ScriptedModifier(std::string name, int key, std::vector<std::string>& asked, int answer = -1)
        : PlayerZOrderModifier(key, {GeometryLib::Point(1, 2)}), m_name(std::move(name)),
          m_asked(asked), m_answer(answer) {}

    int GetZOrder(const GeometryLib::FPoint&, int z) override {
        m_asked.push_back(m_name);
        return m_answer < 0 ? z : m_answer;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_asked;
    int m_answer;
};

TEST_F(ZOrderFixture, ModifiersAreAskedFromTheHighestKeyAndTheLastAddedFirst) {
    std::vector<std::string> asked;
    ScriptedModifier low("low", 10, asked);
    // Shares key 20 with the next one, so the order of adding decides between them. Its answer of
    // 7 ends the search before key 10 is reached.
    ScriptedModifier firstHigh("first high", 20, asked, 7);
    ScriptedModifier secondHigh("second high", 20, asked);
    zOrders.AddPlayerModifier(&low);
    zOrders.AddPlayerModifier(&firstHigh);
    zOrders.AddPlayerModifier(&secondHigh);
    // Cell (1, 2) spans x 32-63, y 64-95.
    EXPECT_EQ(zOrders.GetPlayerZ(GeometryLib::FPoint(40, 70)), 7);
    EXPECT_EQ(asked, (std::vector<std::string>{"second high", "first high"}));

    // A modifier that gives back the z it was given does not end the search.
    asked.clear();
    ScriptedModifier onlyLow("only low", 5, asked, 3);
    ScriptedModifier passing("passing", 30, asked);
    GridMap other(MapProperties(64, 320, 32));
    // A separate calculator keeps the three modifiers added above out of this search.
    ZOrderCalculator second(other);
    second.AddPlayerModifier(&onlyLow);
    second.AddPlayerModifier(&passing);
    EXPECT_EQ(second.GetPlayerZ(GeometryLib::FPoint(40, 70)), 3);
    EXPECT_EQ(asked, (std::vector<std::string>{"passing", "only low"}));

    // Another cell keeps the default without asking any.
    asked.clear();
    // Position (10, 80) is in row 2 as well but in column 0, so a modifier is bound to its cell
    // and not to its whole row.
    EXPECT_EQ(zOrders.GetPlayerZ(GeometryLib::FPoint(10, 80)), zOrders.GetDefaultPlayerZ(80));
    EXPECT_TRUE(asked.empty());
}

} // namespace
} // namespace Zaro
