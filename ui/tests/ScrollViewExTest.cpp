/*
 * Checks when ScrollViewEx treats a finger as a drag and how far the mouse wheel moves it. Place
 * builds a 300 x 200 view, and the tests then send touches or wheel steps through the fixture's
 * input and read the inner container's position. A vertical list starts at 200 minus the inner
 * height, so 800 gives -600 for its top, and 0 is its bottom. A horizontal one starts at 0 and
 * goes negative.
 */
#include "ui/widgets/ScrollViewEx.h"

#include "engine/input/EventDispatcher.h"
#include "engine/widgets/Widget.h"
#include "ui/tests/UITestFixture.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace UITesting {
namespace {

using Direction = Scena::ScrollView::Direction;

class ScrollViewExTest : public UITest {
protected:
    // A 300 x 200 view at (100, 100) over a taller or wider container, showing its start.
    ScrollViewEx* Place(Direction direction, const Scena::Size& inner) {
        ScrollViewEx* view = ScrollViewEx::create();
        view->setDirection(direction);
        view->setContentSize({300, 200});
        view->setInnerContainerSize(inner);
        view->setPosition(100, 100);
        // Views placed in the same test share this counter, and it is never reset between drags,
        // so the expected values are running totals.
        view->SetOnMovedCallback([this] { ++m_moved; });
        m_scene->addChild(view);
        return view;
    }
    Scena::Vec2 Inner(const ScrollViewEx& view) const {
        return view.getInnerContainer()->getPosition();
    }

    int m_moved = 0;
};

// The points lie 6, 10, 10 and about 9.9 units from where the finger went down. Exactly ten still
// counts as staying, so the limit must be passed, not just reached.
TEST_F(ScrollViewExTest, AFingerThatStaysWithinTenUnitsScrollsNothing) {
    ScrollViewEx* view = Place(Direction::Vertical, {300, 800});
    const Scena::Vec2 top = Inner(*view);
    input().touchBegan(1, {250, 200});
    for (const Scena::Vec2& at : {Scena::Vec2(250, 206), {256, 208}, {250, 210}, {243, 207}}) {
        input().touchMoved(1, at);
        EXPECT_EQ(Inner(*view), top);
    }
    input().touchEnded(1, {250, 210});
    EXPECT_EQ(m_moved, 0);
    EXPECT_FALSE(view->HasMoved());
}

TEST_F(ScrollViewExTest, ADragBeyondTenUnitsReportsOnceAndScrollsFromThenOn) {
    ScrollViewEx* view = Place(Direction::Vertical, {300, 800});
    const float top = Inner(*view).y;
    input().touchBegan(1, {250, 200});
    input().touchMoved(1, {250, 205});
    input().touchMoved(1, {250, 215});
    EXPECT_EQ(m_moved, 1);
    // The finger went from 200 to 205 to 215. The list moves by the last stretch of 10, not by the
    // full 15, so it doesn't jump when the drag is recognised.
    EXPECT_FLOAT_EQ(Inner(*view).y, top + 10) << "from the last place the finger was";
    input().touchMoved(1, {250, 203});
    // The finger is now 3 units from its start, but the drag goes on. Moving down by 12 would give
    // top - 2, and the view stops at its end instead.
    EXPECT_FLOAT_EQ(Inner(*view).y, top) << "back within ten units it still scrolls";
    input().touchMoved(1, {250, 300});
    EXPECT_EQ(m_moved, 1);
    input().touchEnded(1, {250, 300});
    EXPECT_TRUE(view->isSwallowTouches()) << "a drag's end is not a tap for what lies behind";

    // The flag must be cleared at the beginning of a touch, not at its end, as the end of a drag
    // still has to be swallowed.
    input().touchBegan(1, {250, 200});
    EXPECT_FALSE(view->isSwallowTouches()) << "a fresh touch may still be a tap";
    input().touchMoved(1, {250, 260});
    EXPECT_EQ(m_moved, 2) << "once per drag";
    input().touchEnded(1, {250, 260});
}

// If the cancelled drag left its state behind, the 5-unit move of the second touch would already
// scroll. The second drag must pass ten units of its own and is then reported again, hence 2 in
// total.
TEST_F(ScrollViewExTest, ACancelledDragEndsItSoTheNextOneStartsAfresh) {
    ScrollViewEx* view = Place(Direction::Vertical, {300, 800});
    input().touchBegan(1, {250, 200});
    input().touchMoved(1, {250, 240});
    input().touchCancelled(1, {250, 240});
    EXPECT_FALSE(view->HasMoved());
    const Scena::Vec2 before = Inner(*view);
    input().touchBegan(1, {250, 200});
    input().touchMoved(1, {250, 205});
    EXPECT_EQ(Inner(*view), before);
    input().touchMoved(1, {250, 230});
    EXPECT_EQ(m_moved, 2);
    input().touchEnded(1, {250, 230});
}

TEST_F(ScrollViewExTest, TheWheelScrollsAVerticalList150UnitsAStepWithinItsEnds) {
    ScrollViewEx* view = Place(Direction::Vertical, {300, 800});
    ASSERT_FLOAT_EQ(Inner(*view).y, -600);
    struct Row {
        const char* name;
        Scena::Vec2 pointer;
        float scroll;
        float y;
    };
    // Each row starts where the one before it ended, so their order matters: -600 + 150 = -450,
    // then + 300 = -150. Five steps would reach 600 and stop at 0.
    const Row rows[] = {
        {"one step down", {250, 200}, 1, -450},
        {"two more", {250, 200}, 2, -150},
        {"past the bottom stops there", {250, 200}, 5, 0},
        {"back up", {250, 200}, -1, -150},
        {"past the top stops there", {250, 200}, -20, -600},
        {"with the pointer off the view nothing", {50, 200}, 1, -600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const float before = Inner(*view).y;
        input().mouseScroll(row.pointer, 0, row.scroll);
        runFrames(1, 0.1f);
        // The wheel scrolls with a short animation. Where a row moves the list, it must be
        // strictly between start and goal after 0.1 s and there after 0.2 s. A row that moves
        // nothing has no halfway point to check.
        if (row.y != before) {
            const float halfWay = Inner(*view).y;
            EXPECT_TRUE(halfWay > std::min(before, row.y) && halfWay < std::max(before, row.y))
                << "under way at 0.1 s: " << halfWay;
        }
        runFrames(1, 0.1f);
        EXPECT_NEAR(Inner(*view).y, row.y, 1e-3);
    }
}

TEST_F(ScrollViewExTest, TheWheelMovesAHorizontalListAsFarAsLiesBeyondTheView) {
    struct Row {
        const char* name;
        Direction direction;
        Scena::Size inner;
        float scroll;
        Scena::Vec2 innerPosition;
    };
    // Unlike the table above, each row gets a fresh view. With an inner width of 400 only 100
    // units lie beyond the view, so a step of 150 is cut to 100. The -600 in the last two rows is
    // simply the untouched start position.
    const Row rows[] = {
        {"a step along a long row", Direction::Horizontal, {900, 200}, 1, {-150, 0}},
        {"a short row goes only to its end", Direction::Horizontal, {400, 200}, 1, {-100, 0}},
        {"a row no wider than the view stays", Direction::Horizontal, {300, 200}, 1, {0, 0}},
        {"a vertical list not taller than the view stays",
         Direction::Vertical,
         {300, 200},
         -1,
         {0, 0}},
        {"no direction, no wheel", Direction::None, {900, 800}, 1, {0, -600}},
        {"both directions, no wheel", Direction::Both, {900, 800}, 1, {0, -600}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScrollViewEx* view = Place(row.direction, row.inner);
        input().mouseScroll({250, 200}, 0, row.scroll);
        runFrames(3, 0.1f);
        EXPECT_NEAR(Inner(*view).x, row.innerPosition.x, 1e-3);
        EXPECT_NEAR(Inner(*view).y, row.innerPosition.y, 1e-3);
        // The next view takes the same place, so the old one must not remain there to catch the
        // wheel.
        view->removeFromParent();
    }
}

} // namespace
} // namespace UITesting
