// The arcade carousel's model on its own: where the items stand after laying out and picking,
// the steps and the drag held at both ends, the tie of a drag that ends between two items, and
// the flat slope that moves only y.
#include "core/view/menus/ArcadeButtonsMenu.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;

// Items 100 high (300 expanded), so the gaps show in round numbers.
std::vector<ArcadeMenuItem> Items(std::size_t count) {
    // The 3.0 scales the height of 100 to 300 when an item is expanded.
    return std::vector<ArcadeMenuItem>(count, ArcadeMenuItem{{0, 0}, {200, 100}, 3.0f, false});
}

// Returns copies, so a list taken before a step still shows the old places after the menu has
// moved the items.
std::vector<FPoint> Positions(const std::vector<ArcadeMenuItem>& items) {
    std::vector<FPoint> at;
    for (const ArcadeMenuItem& item : items) {
        at.push_back(item.position);
    }
    return at;
}

// One character per item in list order, so "-E--" means that only the second of four is expanded.
std::string Expanded(const std::vector<ArcadeMenuItem>& items) {
    std::string flags;
    for (const ArcadeMenuItem& item : items) {
        flags += item.expanded ? 'E' : '-';
    }
    return flags;
}

// The picked item stands at the origin. Vertical distances are half of each neighbour's height
// plus a gap of 150: 50 + 150 + 50 = 250 between collapsed items, 150 + 150 + 50 = 350 beside an
// expanded one. On both sides x falls by 300 per item, expanded or not.
TEST(ArcadeButtonsMenuTest, LayingOutAndPickingPlaceTheItemsByTheirSizesAndGaps) {
    const struct {
        const char* name;
        int pick;
        bool expand;
        std::vector<FPoint> positions;
        std::string expanded;
        int current;
    } rows[] = {
        {"laid out from the first item",
         -1,
         false,
         {{0, 0}, {-300, -250}, {-600, -500}, {-900, -750}},
         "----",
         0},
        {"the second picked and expanded, 300 high",
         1,
         true,
         {{-300, 350}, {0, 0}, {-300, -350}, {-600, -600}},
         "-E--",
         1},
        {"the last picked collapsed",
         3,
         false,
         {{-900, 750}, {-600, 500}, {-300, 250}, {0, 0}},
         "----",
         3},
        {"the first picked expanded",
         0,
         true,
         {{0, 0}, {-300, -350}, {-600, -600}, {-900, -850}},
         "E---",
         0},
        {"an index past the end changes nothing",
         4,
         true,
         {{0, 0}, {-300, -250}, {-600, -500}, {-900, -750}},
         "----",
         0},
        {"a negative index changes nothing",
         -2,
         true,
         {{0, 0}, {-300, -250}, {-600, -500}, {-900, -750}},
         "----",
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<ArcadeMenuItem> items = Items(4);
        ArcadeButtonsMenu menu;
        // The menu works on the test's own vector through this pointer, so the results are read
        // from items.
        menu.SetItems(&items);
        // In the table -1 stands for no pick at all, which is why the row for a negative index
        // uses -2.
        if (row.pick != -1) {
            menu.PickItem(row.pick, row.expand);
        }
        EXPECT_EQ(Positions(items), row.positions);
        EXPECT_EQ(Expanded(items), row.expanded);
        EXPECT_EQ(menu.GetCurIndex(), row.current);
    }
}

TEST(ArcadeButtonsMenuTest, PickingAnotherItemCollapsesTheOneBefore) {
    std::vector<ArcadeMenuItem> items = Items(3);
    ArcadeButtonsMenu menu;
    menu.SetItems(&items);
    menu.PickItem(0, true);
    menu.PickItem(2, true);
    EXPECT_EQ(Expanded(items), "--E");
    // The first item is at 350 + 250 = 600, which shows it is measured collapsed again; still
    // expanded, it would be at 350 + 350 = 700.
    EXPECT_EQ(Positions(items), (std::vector<FPoint>{{-600, 600}, {-300, 350}, {0, 0}}));
    menu.CollapseAll();
    EXPECT_EQ(Expanded(items), "---");
    // Collapsing changes the heights and distances but keeps the picked item.
    EXPECT_EQ(menu.GetCurIndex(), 2);
    EXPECT_EQ(items[1].position, FPoint(-300, 250));
}

TEST(ArcadeButtonsMenuTest, NextAndPrevStepAndStopAtBothEnds) {
    const struct {
        const char* name;
        int start;
        bool next;
        int current;
        std::string expanded;
    } rows[] = {
        {"next from the first", 0, true, 1, "-E-"},
        {"prev from the last", 2, false, 1, "-E-"},
        {"next at the last changes nothing", 2, true, 2, "---"},
        {"prev at the first changes nothing", 0, false, 0, "---"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<ArcadeMenuItem> items = Items(3);
        ArcadeButtonsMenu menu;
        menu.SetItems(&items);
        // Picked collapsed, so an expanded flag afterwards can only come from the step itself. At
        // an end the flags stay "---", so a refused step does not expand the current item either.
        menu.PickItem(row.start, false);
        const std::vector<FPoint> before = Positions(items);
        row.next ? menu.Next() : menu.Prev();
        EXPECT_EQ(menu.GetCurIndex(), row.current);
        EXPECT_EQ(Expanded(items), row.expanded);
        if (row.current == row.start) {
            EXPECT_EQ(Positions(items), before);
        }
    }
}

// Three collapsed items span 500, so the first item's y stays between 0, with the first at the
// origin, and 500, with the last there. From the first item a drag of 100 gives 100, -150 and
// -400; one of 5000 stops at 500, 250 and 0.
TEST(ArcadeButtonsMenuTest, ADragSlidesTheColumnAndStopsWithAnEndItemAtTheOrigin) {
    const struct {
        const char* name;
        int start;
        float delta;
        float firstY;
        float lastY;
        uint32_t nearest;
        bool moved;
    } rows[] = {
        {"up by a little", 0, 100, 100, -400, 0, true},
        {"up past the last item", 0, 5000, 500, 0, 2, true},
        {"down past the first item", 2, -5000, 0, -500, 0, true},
        {"down at the first changes nothing", 0, -10, 0, -500, 0, false},
        {"up at the last changes nothing", 2, 10, 500, 0, 2, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<ArcadeMenuItem> items = Items(3);
        ArcadeButtonsMenu menu;
        menu.SetItems(&items);
        // Picked expanded so that the drag start has something to collapse; the expected ends of
        // 500 and -500 hold only for collapsed distances of 250.
        menu.PickItem(row.start, true);
        menu.OnDragStart();
        EXPECT_EQ(Expanded(items), "---") << "the drag starts collapsed";
        EXPECT_EQ(menu.GetNearestIndex(), static_cast<uint32_t>(row.start));
        menu.OnDragChanged(row.delta);
        EXPECT_EQ(items.front().position.y, row.firstY);
        EXPECT_EQ(items.back().position.y, row.lastY);
        for (const ArcadeMenuItem& item : items) {
            // A drag that moves the column sets x from y, while the layout steps x by 300 for 250
            // in y. Rows that do not move keep the layout's x, so the slope is not checked for
            // them.
            if (row.moved) {
                EXPECT_EQ(item.position.x, -std::abs(item.position.y)) << "slope 1";
            }
        }
        EXPECT_EQ(menu.GetNearestIndex(), row.nearest);
    }
}

TEST(ArcadeButtonsMenuTest, ADragEndingExactlyBetweenTwoItemsPicksTheUpperOne) {
    std::vector<ArcadeMenuItem> items = Items(3);
    ArcadeButtonsMenu menu;
    menu.SetItems(&items);
    menu.OnDragStart();
    // Half of the 250 between two collapsed items, so both end 125 from the origin.
    menu.OnDragChanged(125);
    ASSERT_EQ(items[0].position.y, 125);
    ASSERT_EQ(items[1].position.y, -125);
    menu.OnDragEnd();
    EXPECT_EQ(menu.GetCurIndex(), 0);
    EXPECT_EQ(Expanded(items), "E--");
    EXPECT_EQ(Positions(items), (std::vector<FPoint>{{0, 0}, {-300, -350}, {-600, -600}}));

    // The second drag starts from the expanded first item; collapsing puts the column back at 0,
    // -250 and -500, and 126 then leaves the items at 126 and -124.
    menu.OnDragStart();
    menu.OnDragChanged(126);
    menu.OnDragEnd();
    EXPECT_EQ(menu.GetCurIndex(), 1) << "one unit further the lower one is nearer";
}

TEST(ArcadeButtonsMenuTest, AFlatSlopeMovesOnlyYAndKeepsTheNearestItem) {
    std::vector<ArcadeMenuItem> items = Items(3);
    ArcadeButtonsMenu menu;
    menu.SetItems(&items);
    menu.SetHorizontalGap(0);
    // A zero horizontal gap gives slope 0 and not a division by zero.
    EXPECT_EQ(menu.GetSlope(), 0.0f);
    menu.OnDragStart();
    menu.OnDragChanged(400);
    EXPECT_EQ(Positions(items), (std::vector<FPoint>{{0, 400}, {0, 150}, {0, -100}}))
        << "x as laid out with no horizontal gap";
    // By y alone the third item, at -100, would be nearest; with a flat slope the index stays
    // where the drag began.
    EXPECT_EQ(menu.GetNearestIndex(), 0u);

    menu.SetHorizontalGap(200);
    EXPECT_EQ(menu.GetSlope(), 0.75f) << "150 / 200";
    menu.SetVerticalGap(100);
    // The horizontal gap of 200 is still in force: 100 / 200.
    EXPECT_EQ(menu.GetSlope(), 0.5f);
}

TEST(ArcadeButtonsMenuTest, AnEmptyListChangesNothing) {
    std::vector<ArcadeMenuItem> items;
    ArcadeButtonsMenu menu;
    menu.SetItems(&items);
    menu.PickItem(0, true);
    menu.Next();
    menu.Prev();
    menu.CollapseAll();
    menu.OnDragStart();
    menu.OnDragChanged(10);
    // Index 0 is reported although no item stands behind it, so callers cannot take the index as
    // proof of an item.
    EXPECT_EQ(menu.GetCurIndex(), 0);
}

} // namespace
} // namespace Zaro
