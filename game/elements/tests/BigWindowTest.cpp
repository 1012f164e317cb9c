// The big window: each phase's frame, layers and props, and the fall-back of other phases.
#include "game/elements/decor/BigWindow.h"

#include "engine/assets/SpriteFrame.h"
#include "game/elements/tests/ElementTestFixture.h"

namespace {

class BigWindowTest : public ElementTesting::ElementTest {};

TEST_F(BigWindowTest, EachPhaseHasItsFrameAndLayers) {
    // Phases 0 and 7 stand for numbers below and above the known ones; both are expected to fall
    // back to phase 1's frame and its four layers.
    const struct {
        int phase;
        const char* frame;
        std::size_t layers;
    } rows[] = {{1, "big_window.png", 4},    {2, "p2_big_window.png", 2},
                {3, "p3_big_window.png", 2}, {4, "p4_big_window.png", 2},
                {0, "big_window.png", 4},    {7, "big_window.png", 4}};
    for (const auto& row : rows) {
        BigWindow* window = BigWindow::create(row.phase);
        // An assertion rather than an expectation, because the lines below dereference the window.
        ASSERT_NE(window, nullptr) << row.phase;
        m_map->addChild(window);
        EXPECT_EQ(window->GetFrame()->getSpriteFrame()->getName(), row.frame) << row.phase;
        EXPECT_EQ(window->GetLayers().size(), row.layers) << row.phase;
        EXPECT_EQ(window->getContentSize(), window->GetFrame()->getContentSize()) << row.phase;
        EXPECT_NE(window->GetMediator(), nullptr);
    }
    // A minute of its own motion.
    EXPECT_NO_THROW(runFor(60.0f, 0.1f));
}

} // namespace
