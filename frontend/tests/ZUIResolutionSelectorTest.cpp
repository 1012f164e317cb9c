/*
 * Drives a resolution and window mode selector through taps on its arrows and checks the indices,
 * labels, visibility and layout that result. The fixture sets the director's frame size to stand
 * for a monitor, builds a selector and adds it to the scene; Click then turns an arrow's position
 * into a world tap. GlobalSettings is the state shared between test and selector, so a test that
 * needs a certain start writes it before calling Open. Tapping a mode arrow changes the stored
 * window mode, while tapping a resolution arrow leaves the stored index alone.
 */
#include "frontend/settings/ZUIResolutionSelector.h"

#include "app/ZUISettings.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "engine/widgets/Button.h"
#include "frontend/tests/FrontendTestFixture.h"
#include "ui/layout/RLM.h"

#include <functional>
#include <gmock/gmock.h>
#include <sstream>
#include <string>
#include <vector>

namespace FrontendTesting {
namespace {

class ZUIResolutionSelectorTest : public FrontendTest {
protected:
    void TearDown() override {
        // Open changes the director's frame size, so it is put back here, where it runs even after
        // a failed ASSERT has ended the test early.
        director().setFrameSize({1024, 576});
        FrontendTest::TearDown();
    }
    // The frame size is set before create so that the selector is built under the requested
    // monitor. A null selector is reported with EXPECT because ASSERT cannot be used in a function
    // that returns a value; callers therefore repeat the check with ASSERT before using the
    // pointer.
    ZUIResolutionSelector* Open(const Scena::Size& monitor) {
        director().setFrameSize(monitor);
        ZUIResolutionSelector* selector = ZUIResolutionSelector::create();
        EXPECT_NE(selector, nullptr);
        if (selector != nullptr) {
            selector->setScale(RLM::GetAssetScale());
            // The midpoint of a 1024 x 576 area, used whatever monitor size was passed in.
            selector->setPosition(512, 288);
            m_scene->addChild(selector);
        }
        return selector;
    }
    // The position is relative to the arrow's parent, so the parent, which must not be null,
    // converts it. Going through input instead of calling a handler means that hidden or disabled
    // arrows are put to the test as well.
    void Click(Scena::Button& arrow) {
        input().tap(0, arrow.getParent()->convertToWorldSpace(arrow.getPosition()));
    }
};

TEST_F(ZUIResolutionSelectorTest, SteppingFollowsTheMonitorAndTheEndsOfBothLists) {
    using Step = std::function<void(ZUIResolutionSelector&)>;
    // The steps take the selector as a parameter because the table is built before any selector
    // exists; they capture this only to reach Click.
    const Step left = [this](ZUIResolutionSelector& s) { Click(*s.GetResolutionLeftArrow()); };
    const Step right = [this](ZUIResolutionSelector& s) { Click(*s.GetResolutionRightArrow()); };
    const Step prevMode = [this](ZUIResolutionSelector& s) { Click(*s.GetWindowModeLeftArrow()); };
    const Step nextMode = [this](ZUIResolutionSelector& s) { Click(*s.GetWindowModeRightArrow()); };
    struct Case {
        const char* name;
        Scena::Size monitor;
        int32_t resIndex;
        int32_t windowMode;
        std::vector<Step> steps;
        // Index of the last entry that fits the monitor, or -1 when none does. It limits steps to
        // the right but does not pull down a stored index that is already above it.
        int32_t highest;
        int32_t endIndex;
        int32_t endMode;
        // Expected text of either the resolution label or the window mode label; the check below
        // tells them apart by the text itself.
        std::string shown;
    };
    // With a 1920 x 1080 monitor the highest index is 11, so three right taps from 10 give 11, 11,
    // 11. With 1280 x 720 the highest is 1 but the stored index is 5: the right tap is refused,
    // and the left tap moves to 4, not to 1. Neither list wraps round: left at 0 stays 0, and mode
    // 2 stays 2.
    const std::vector<Case> cases{
        {"a 1920 x 1080 monitor",
         {1920, 1080},
         10,
         0,
         {right, right, right},
         11,
         11,
         0,
         "1920 x 1080"},
        {"every entry fits", {3840, 2160}, 16, 0, {right, right}, 17, 17, 0, "3840 x 2160"},
        {"a monitor smaller than the first entry",
         {800, 600},
         1,
         0,
         {right, left, left},
         -1,
         0,
         0,
         "1024 x 576"},
        {"a stored index above the highest",
         {1280, 720},
         5,
         0,
         {right, left},
         1,
         4,
         0,
         "1280 x 960"},
        {"the left arrow at the first entry", {1920, 1080}, 0, 0, {left}, 11, 0, 0, "1024 x 576"},
        {"the left mode arrow at windowed", {1920, 1080}, 1, 0, {prevMode}, 11, 1, 0, "Windowed"},
        {"the right mode arrow at full screen",
         {1920, 1080},
         1,
         2,
         {nextMode},
         11,
         1,
         2,
         "Full Screen"},
        {"windowed to full screen",
         {1920, 1080},
         1,
         0,
         {nextMode, nextMode},
         11,
         1,
         2,
         "Full Screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values must be in place before Open, since the expected end indices count from
        // them.
        GlobalSettings.resIndex = c.resIndex;
        GlobalSettings.windowMode = c.windowMode;
        ZUIResolutionSelector* selector = Open(c.monitor);
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->GetHighestResolutionIndex(), c.highest);
        // The static function must agree with the instance when given the same size directly.
        EXPECT_EQ(ZUIResolutionSelector::HighestResolutionIndex(c.monitor), c.highest);
        for (const Step& step : c.steps) {
            step(*selector);
        }
        EXPECT_EQ(selector->GetResolutionIndex(), c.endIndex);
        EXPECT_EQ(selector->GetWindowModeIndex(), c.endMode);
        EXPECT_EQ(GlobalSettings.windowMode, c.endMode);
        EXPECT_EQ(GlobalSettings.resIndex, c.resIndex) << "the resolution index is not stored";
        // Resolution texts such as "1280 x 960" contain " x " with its spaces; none of the three
        // mode names does, so the expected text alone picks the label to read.
        const std::string value = c.shown.find(" x ") != std::string::npos
                                      ? selector->GetResolutionLabel()->getString()
                                      : selector->GetWindowModeLabel()->getString();
        EXPECT_EQ(value, c.shown);
        // Every case puts its selector at the same point, so one left behind would lie where the
        // next case taps.
        selector->removeFromParentAndCleanup(true);
    }
}

TEST_F(ZUIResolutionSelectorTest, FullScreenHidesTheResolutionRowAndBorderlessHalvesTheName) {
    GlobalSettings.windowMode = 0;
    ZUIResolutionSelector* selector = Open({1920, 1080});
    ASSERT_NE(selector, nullptr);
    struct Look {
        const char* name;
        std::string label;
        bool rowShown;
        float scale;
    };
    // Checks the whole look after each mode change. Visibility and enabling are separate flags on
    // an arrow, so both are compared.
    const auto expect = [selector](const Look& look) {
        SCOPED_TRACE(look.name);
        EXPECT_EQ(selector->GetWindowModeLabel()->getString(), look.label);
        EXPECT_FLOAT_EQ(selector->GetWindowModeLabel()->getScale(), look.scale);
        for (Scena::Button* arrow :
             {selector->GetResolutionLeftArrow(), selector->GetResolutionRightArrow()}) {
            EXPECT_EQ(arrow->isVisible(), look.rowShown);
            EXPECT_EQ(arrow->isEnabled(), look.rowShown);
        }
        EXPECT_EQ(selector->GetResolutionLabel()->isVisible(), look.rowShown);
        EXPECT_EQ(selector->GetResolutionTitle()->isVisible(), look.rowShown);
    };
    expect({"windowed", "Windowed", true, 1.0f});
    Click(*selector->GetWindowModeRightArrow());
    expect({"windowed full screen", "Windowed Full Screen", false, 0.5f});
    // The start index is not set in this test, so the value before the tap is what the index is
    // compared with.
    const int32_t index = selector->GetResolutionIndex();
    Click(*selector->GetResolutionRightArrow());
    EXPECT_EQ(selector->GetResolutionIndex(), index) << "a hidden arrow does not step";
    Click(*selector->GetWindowModeRightArrow());
    expect({"full screen", "Full Screen", false, 1.0f});
    // Two steps back, from mode 2 through 1 to 0, show that the row and the full label scale
    // return.
    Click(*selector->GetWindowModeLeftArrow());
    Click(*selector->GetWindowModeLeftArrow());
    expect({"windowed again", "Windowed", true, 1.0f});
}

TEST_F(ZUIResolutionSelectorTest, ItsRowsArePlacedBesideTheirTitles) {
    ZUIResolutionSelector* selector = Open({1920, 1080});
    ASSERT_NE(selector, nullptr);
    // The order matters: the position of a name is the window mode value it stands for, 0 to 2.
    EXPECT_EQ(ZUIResolutionSelector::m_windowStrings,
              (std::array<std::string, 3>{"Windowed", "Windowed Full Screen", "Full Screen"}));
    const Scena::Label* title = selector->GetResolutionTitle();
    EXPECT_EQ(title->getString(), "Resolution");
    EXPECT_EQ(title->getPosition(),
              Scena::Vec2(title->getContentSize().width / 2, title->getContentSize().height / 2));
    const Scena::Button* left = selector->GetResolutionLeftArrow();
    const Scena::Button* right = selector->GetResolutionRightArrow();
    // Positions are in the selector's own space, so its scale plays no part. With a title 200 wide
    // and arrows 60 wide, the title sits at 100, the left arrow at 100 + 100 + 30 + 70 = 300, the
    // label at 675 and the right arrow at 300 + 30 + 770 = 1100.
    EXPECT_FLOAT_EQ(left->getPositionX(), title->getPositionX() +
                                              title->getContentSize().width / 2 +
                                              left->getContentSize().width / 2 + 70);
    EXPECT_FLOAT_EQ(selector->GetResolutionLabel()->getPositionX(), left->getPositionX() + 375);
    EXPECT_FLOAT_EQ(right->getPositionX(),
                    left->getPositionX() + right->getContentSize().width / 2 + 770);
    EXPECT_TRUE(right->isFlippedX());
    EXPECT_FALSE(left->isFlippedX());
    const Scena::Label* mode = selector->GetWindowModeTitle();
    EXPECT_EQ(mode->getString(), "Window Mode");
    EXPECT_FLOAT_EQ(mode->getPositionY(), title->getPositionY() +
                                              title->getContentSize().height / 2 +
                                              mode->getContentSize().height / 2 + 50);
    EXPECT_FLOAT_EQ(selector->GetWindowModeLeftArrow()->getPositionY(), mode->getPositionY());
    // The width adds a full arrow width to the right arrow's position, not half: 1100 + 60 = 1160
    // in the example above. The height ends at the top of the mode title.
    EXPECT_EQ(selector->getContentSize(),
              Scena::Size(right->getPositionX() + right->getContentSize().width,
                          mode->getPositionY() + mode->getContentSize().height / 2));
    EXPECT_EQ(selector->getAnchorPoint(), Scena::Vec2(0.5f, 0.5f));
}

} // namespace
} // namespace FrontendTesting
