/*
 * Checks how RLM turns a window size into a screen ratio, a design size and scales, and how it
 * then runs a layout pass over the registered Layoutables. SetResolution does both, so most tests
 * call it and then read either the numbers or a journal that the registered objects write to. The
 * registry and the ratio are global. The fixture resets them around each test, which also drops
 * the pointers to layoutables that lived on a test's stack.
 */
#include "ui/layout/RLM.h"

#include "app/ScreenLayout.h"
#include "app/ZUISettings.h"
#include "ui/layout/Layoutable.h"
#include "ui/tests/UITestFixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace UITesting {
namespace {

using ::testing::ElementsAre;

class RLMTest : public UITest {};

// Writes its name into a shared journal on every layout pass.
class JournalLayoutable : public Layoutable {
public:
    // The journal is held by reference so that several layoutables can write to one list and
    // reveal their order. It must therefore outlive them.
    JournalLayoutable(std::vector<std::string>& journal, std::string name)
        : m_journal(journal), m_name(std::move(name)) {}
    void Layout() override { m_journal.push_back(m_name); }

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

TEST_F(RLMTest, TheWindowsShapeGivesTheRatioTheDesignSizeAndTheScales) {
    struct Row {
        const char* name;
        int width, height;
        float ratio, designWidth, standardScale, standardAssetScale;
        bool wider;
    };
    // The ratio is the longer side over the shorter, and the design width is 576 times it. For
    // 1024 x 768 that is 1.3333 and 768. The standard scale is the ratio over 1.7778 but at most
    // 1, here 0.75, and the asset scale is 0.4 times that, 0.3. At 2340 x 1080 the scale stays at
    // 1 and only the width grows, to 1248.
    const Row rows[] = {
        {"portrait 16:9 counts as landscape", 1080, 1920, 1.7778f, 1024, 1.0f, 0.4f, false},
        {"landscape 16:9 is the design", 1920, 1080, 1.7778f, 1024, 1.0f, 0.4f, false},
        {"4:3 narrows the width and the scale", 1024, 768, 1.3333f, 768, 0.75f, 0.3f, false},
        {"19.5:9 widens the width only", 2340, 1080, 2.1667f, 1248, 1.0f, 0.4f, true},
        {"a square window", 800, 800, 1.0f, 576, 0.5625f, 0.225f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        director().setFrameSize(Scena::Size(float(row.width), float(row.height)));
        RLM::SetResolution(row.width, row.height);
        EXPECT_NEAR(RLM::GetScreenRatio(), row.ratio, 1e-4);
        EXPECT_NEAR(director().getWinSize().width, row.designWidth, 0.01);
        // Compared exactly, because the height stays at 576 whatever the shape; only the width
        // varies.
        EXPECT_EQ(director().getWinSize().height, 576.0f);
        EXPECT_NEAR(RLM::GetStandardScaleRatio(1.0f), row.standardScale, 1e-4);
        EXPECT_NEAR(RLM::GetStandardAssetScale(), row.standardAssetScale, 1e-4);
        EXPECT_EQ(RLM::IsScreenWiderThanDesignRatio(), row.wider);
    }
}

// With the ratio still at its reset value of 1, the scale is 1 / 1.7778 = 0.5625, and the argument
// multiplies it. The scaled sizes divide the design size by the scale: 1024 / 0.4 = 2560 and 1024
// / 0.5 = 2048.
TEST_F(RLMTest, BeforeAnyResolutionTheScreenIsSquareAndTheFixedSizesHold) {
    EXPECT_EQ(RLM::GetScreenRatio(), 1.0f);
    EXPECT_FLOAT_EQ(RLM::GetStandardScaleRatio(1.0f), 0.5625f);
    EXPECT_FLOAT_EQ(RLM::GetStandardScaleRatio(2.0f), 1.125f);
    EXPECT_EQ(RLM::GetDesignResolution(), Scena::Size(1024, 576));
    EXPECT_FLOAT_EQ(RLM::GetScreenDesignRatio(), 1024.0f / 576.0f);
    EXPECT_EQ(RLM::GetAssetScale(), 0.4f);
    EXPECT_EQ(RLM::GetStandardScaleDesignResolution(), Scena::Size(2560, 1440));
    EXPECT_EQ(RLM::GetStandardScaledVisibleSize(), Scena::Size(2560, 1440));
    EXPECT_EQ(RLM::GetScaledVisibleSize(0.5f), Scena::Size(2048, 1152));
    // The monitor size follows the frame at once, with no call to SetResolution.
    director().setFrameSize(Scena::Size(2340, 1080));
    EXPECT_EQ(RLM::GetMonitorSize(), Scena::Size(2340, 1080));
}

TEST_F(RLMTest, TheVisibleSizeFollowsTheScreenOnceTheFrameAndTheResolutionAgree) {
    director().setFrameSize(Scena::Size(2340, 1080));
    RLM::SetResolution(2340, 1080);
    // The wider design width is divided by the asset scale: 1248 / 0.4 = 3120. The height stays at
    // 576 / 0.4 = 1440.
    EXPECT_NEAR(RLM::GetStandardScaledVisibleSize().width, 3120.0f, 0.05f);
    EXPECT_NEAR(RLM::GetStandardScaledVisibleSize().height, 1440.0f, 0.05f);
}

TEST_F(RLMTest, AFrameSideUnderOnePixelLeavesTheLayoutAsItWas) {
    std::vector<std::string> journal;
    JournalLayoutable panel(journal, "panel");
    RLM::AddLayoutable(&panel);
    RLM::SetResolution(1024, 768);
    // Drops the entry written by the valid resolution above, so anything in the journal afterwards
    // comes from the rejected sizes.
    journal.clear();
    // One bad side is enough to reject the pair, whether it is zero or negative. The 4:3 ratio and
    // the 768 x 576 design size set before must survive.
    for (const auto& [width, height] : {std::pair{0, 768}, {1024, 0}, {0, 0}, {-5, 768}}) {
        RLM::SetResolution(width, height);
        EXPECT_NEAR(RLM::GetScreenRatio(), 1.3333f, 1e-4) << width << " x " << height;
        EXPECT_EQ(director().getWinSize(), Scena::Size(768, 576));
    }
    EXPECT_TRUE(journal.empty()) << "no layout pass for an empty side";
}

TEST_F(RLMTest, ALayoutPassVisitsEachRegisteredLayoutableOnceInRegistrationOrder) {
    std::vector<std::string> journal;
    JournalLayoutable hud(journal, "hud"), menu(journal, "menu"), panel(journal, "panel");
    RLM::AddLayoutable(&hud);
    RLM::AddLayoutable(&menu);
    // Adding hud a second time neither repeats it in the pass nor moves it behind menu.
    RLM::AddLayoutable(&hud);
    RLM::AddLayoutable(&panel);
    RLM::SetResolution(1920, 1080);
    EXPECT_THAT(journal, ElementsAre("hud", "menu", "panel"));

    journal.clear();
    RLM::RemoveLayoutable(&menu);
    // Removing something no longer registered must do nothing.
    RLM::RemoveLayoutable(&menu);
    // The size is the same as before, yet a pass still runs: SetResolution doesn't skip an
    // unchanged size.
    RLM::SetResolution(1920, 1080);
    EXPECT_THAT(journal, ElementsAre("hud", "panel")) << "removal keeps the others' order";

    journal.clear();
    RLM::ClearLayoutable();
    RLM::SetResolution(1920, 1080);
    EXPECT_TRUE(journal.empty());
}

// Goes through GlobalSettings instead of calling RLM directly. The default windowed mode costs two
// passes per ApplySettings, while the full-screen path runs one, and only when the resolution is
// set.
TEST_F(RLMTest, TheSettingsLayTheScreenOutThroughIt) {
    std::vector<std::string> journal;
    JournalLayoutable panel(journal, "panel");
    RLM::AddLayoutable(&panel);
    director().setFrameSize(Scena::Size(1024, 768));
    GlobalSettings.ApplySettings();
    EXPECT_NEAR(RLM::GetScreenRatio(), 1.3333f, 1e-4);
    EXPECT_EQ(director().getWinSize(), Scena::Size(768, 576));
    EXPECT_THAT(journal, ElementsAre("panel", "panel")) << "windowed: laid out twice";

    journal.clear();
    director().setFrameSize(Scena::Size(2340, 1080));
    GlobalSettings.SetWindowMode(2);
    EXPECT_TRUE(journal.empty()) << "full screen changes nothing here";
    GlobalSettings.SetResolution(7);
    // The width follows the frame set above: 576 * 2340 / 1080 = 1248.
    EXPECT_EQ(director().getWinSize(), Scena::Size(1248, 576));
    EXPECT_THAT(journal, ElementsAre("panel"));
}

// A screen that opens another one while it is laid out.
class OpeningLayoutable : public Layoutable {
public:
    explicit OpeningLayoutable(Layoutable& next) : m_next(next) {}
    void Layout() override {
        ++passes;
        // Both changes to the registry happen while RLM is in the middle of a pass, which is the
        // situation under test.
        RLM::AddLayoutable(&m_next);
        RLM::RemoveLayoutable(this);
    }
    int passes = 0;

private:
    Layoutable& m_next;
};

// The first pass must neither visit the newcomer nor trip over the removal. The second visits only
// the newcomer, so passes stays at 1.
TEST_F(RLMTest, ALayoutThatChangesTheRegistryTakesEffectFromTheNextPass) {
    std::vector<std::string> journal;
    JournalLayoutable next(journal, "next");
    OpeningLayoutable opener(next);
    RLM::AddLayoutable(&opener);
    RLM::SetResolution(1920, 1080);
    EXPECT_EQ(opener.passes, 1);
    EXPECT_TRUE(journal.empty()) << "added during the pass";
    RLM::SetResolution(1920, 1080);
    EXPECT_EQ(opener.passes, 1);
    EXPECT_THAT(journal, ElementsAre("next"));
}

} // namespace
} // namespace UITesting
