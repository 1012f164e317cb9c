/*
 * Drives the limited-lives panel and its trophy through the fixture's simulated touches and clock.
 * The panel's tests go from its resting layout to the trophy display, then to opening and closing
 * by touch and to the switch. The trophy's own tests play one animation at a time and check the
 * state it ends in. Animations advance only while a test runs the clock, so end states are read
 * after a `runFor` long enough to finish them.
 */
#include "frontend/medals/LimitedLivesTogglePanel.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "frontend/medals/TrophyKivo2D.h"
#include "frontend/tests/FrontendTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/widgets/ZUIToggleButton.h"

#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace FrontendTesting {
namespace {

using Scena::Vec2;

class LimitedLivesTogglePanelTest : public FrontendTest {
protected:
    // Placed at (512, 300), 12 above the middle of the 1024 x 576 screen, so a trophy that merely
    // stayed at the panel's position would miss the expected (512, 288). A null panel is reported
    // here and returned, hence the callers' own assertions.
    LimitedLivesTogglePanel* Open() {
        LimitedLivesTogglePanel* panel = LimitedLivesTogglePanel::create();
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) {
            panel->setPosition(512, 300);
            m_scene->addChild(panel);
        }
        return panel;
    }
    // The strip's position is relative to the panel, while touches are given in world coordinates.
    Vec2 Strip(const LimitedLivesTogglePanel& panel) const {
        return panel.convertToWorldSpace(panel.GetMessageStrip()->getPosition());
    }
};

TEST_F(LimitedLivesTogglePanelTest, ItIsASwitchOverAnOrangeStripWithAPlaceholderMessage) {
    LimitedLivesTogglePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ZUIToggleButton* toggle = panel->GetToggleButton();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(ShowsFrame(toggle, "Toggle_Off.png"));
    EXPECT_TRUE(ShowsFrame(toggle->GetThumb(), "Limited_Lives_Thumb.png"));
    // With both nodes placed by their centres, the switch's lower edge lies 5 above the panel's
    // origin and the text's upper edge 5 below it, which leaves 10 between them.
    EXPECT_FLOAT_EQ(toggle->getPositionY(), toggle->getContentSize().height / 2 + 5);
    const Scena::Label* label = panel->GetMessageLabel();
    EXPECT_EQ(label->getString(), "LOLWTF");
    const Scena::Size& text = label->getContentSize();
    EXPECT_FLOAT_EQ(label->getPositionY(), -text.height / 2 - 5);
    // The strip follows the text: a 200 x 40 message would give a strip of 180 x 50.
    EXPECT_EQ(panel->GetMessageStrip()->getContentSize(),
              Scena::Size(text.width - 20, text.height + 10));
    // The 15 added to the two heights is the gap of 10 plus the 5 by which a strip centred on its
    // text reaches below it.
    EXPECT_EQ(panel->getContentSize(),
              Scena::Size(toggle->getContentSize().width,
                          toggle->getContentSize().height + text.height + 15));
    // These are the listener's values while no trophy is shown; closing the trophy must bring them
    // back.
    EXPECT_EQ(panel->GetTouchListener()->getFixedPriority(), 10);
    EXPECT_FALSE(panel->GetTouchListener()->isSwallowTouches());

    // The label pointer fetched above is read again, so a new message has to change that same
    // label rather than replace it.
    panel->ShowLivesRemainingMessage(3);
    EXPECT_EQ(label->getString(), "3 lives remaining");
    panel->ShowCustomMessage("Limited lives off");
    EXPECT_EQ(label->getString(), "Limited lives off");
}

TEST_F(LimitedLivesTogglePanelTest, EachRecordShowsItsTrophyAndText) {
    struct Case {
        uint32_t record;
        const char* frame;
        std::string caption;
    };
    // Records 1 to 3 choose gold, silver and bronze, and 0 falls back to the plain symbol. The
    // captions are compared letter for letter, so a change to the panel's wording has to be made
    // here too.
    const std::vector<Case> cases{
        {1, "LimitedLives_Gold.png", "12 Deaths! Amazing!"},
        {2, "LimitedLives_Silver.png", "21 Death! Great Job!"},
        {3, "LimitedLives_Bronze.png", "3Zero Death! God Level!"},
        {0, "LimitedLives_Symbol.png", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // A fresh panel for each record, removed at the end of the round, keeps one trophy from
        // affecting the next.
        LimitedLivesTogglePanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        panel->SetLivesRecord(c.record);
        panel->ShowTrophies();
        TrophyKivo2D* trophy = panel->GetTrophy();
        ASSERT_NE(trophy, nullptr);
        EXPECT_EQ(trophy->GetBigFrameName(), c.frame);
        EXPECT_EQ(trophy->GetSmallFrameName(), "LimitedLives_Symbol_Small.png");
        // About 18 steps of 1/60 s, enough for the trophy to finish growing before its scale and
        // place are read.
        runFor(0.3f, 1.0f / 60.0f);
        EXPECT_TRUE(ShowsFrame(trophy, c.frame));
        EXPECT_FLOAT_EQ(trophy->getScale(), 1.0f);
        // Converting the middle of the content gives the trophy's centre on the screen whatever
        // its parent and anchor are.
        EXPECT_EQ(trophy->convertToWorldSpace(Vec2(trophy->getContentSize().width / 2,
                                                   trophy->getContentSize().height / 2)),
                  Vec2(512, 288))
            << "grown into the visible centre";
        ASSERT_EQ(trophy->getChildrenCount(), 1u) << "its caption";
        const Scena::Node* caption = trophy->getChildren().front();
        EXPECT_EQ(caption->getPosition(), Vec2(trophy->getContentSize().width / 2, -15));
        // The caption node's last child has to be the text; anything else in the caption must be
        // added before it.
        const auto* text = dynamic_cast<const Scena::Label*>(caption->getChildren().back());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.caption);
        // One below the 10 that a grown trophy has in the animation test, so the layer darkens the
        // menu but not the trophy. Its corner must also land on the screen's corner although its
        // panel stands elsewhere.
        EXPECT_FLOAT_EQ(panel->GetDimmingLayer()->getGlobalZOrder(), 9.0f);
        EXPECT_EQ(panel->GetDimmingLayer()->convertToWorldSpace({0, 0}), Vec2(0, 0));
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(LimitedLivesTogglePanelTest, TheStripOpensTheTrophyAndAnyTouchEndClosesIt) {
    LimitedLivesTogglePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* listener = panel->GetTouchListener();

    input().tap(0, Strip(*panel) + Vec2(0, 200));
    EXPECT_FALSE(panel->IsShowingTrophies()) << "a touch away from the strip does nothing";
    input().touchBegan(0, Strip(*panel));
    // The touch begins on the strip and ends 300 to the right, which must be more than half the
    // strip's width for this check to mean anything.
    input().touchEnded(0, Strip(*panel) + Vec2(300, 0));
    EXPECT_FALSE(panel->IsShowingTrophies()) << "ending outside the strip does nothing";
    EXPECT_EQ(panel->GetTrophy(), nullptr);

    input().tap(0, Strip(*panel));
    ASSERT_TRUE(panel->IsShowingTrophies());
    EXPECT_NE(panel->GetTrophy(), nullptr);
    // While the trophy is up the listener moves from priority 10 to -1000 and swallows touches, so
    // that the closing touch does not also work something beneath.
    EXPECT_EQ(listener->getFixedPriority(), -1000);
    EXPECT_TRUE(listener->isSwallowTouches());
    panel->ShowTrophies();
    // The three children of the closed panel plus the trophy and the dimming layer; a repeated
    // `ShowTrophies` must not add a second pair.
    EXPECT_EQ(panel->getChildrenCount(), 5u) << "shown once";

    // Near the screen's corner, far from the strip: once open, the panel no longer asks where the
    // touch lands.
    input().tap(0, {5, 5});
    EXPECT_FALSE(panel->IsShowingTrophies()) << "a touch anywhere closes it";
    EXPECT_EQ(panel->GetTrophy(), nullptr);
    EXPECT_EQ(panel->GetDimmingLayer(), nullptr);
    EXPECT_EQ(panel->getChildrenCount(), 3u);
    EXPECT_EQ(listener->getFixedPriority(), 10);
    EXPECT_FALSE(listener->isSwallowTouches());
    // Closing again with nothing open must leave the three resting children alone.
    panel->CloseTrophies();
    EXPECT_EQ(panel->getChildrenCount(), 3u);
}

TEST_F(LimitedLivesTogglePanelTest, TheSwitchFlipsOnATapAndReportsItsState) {
    LimitedLivesTogglePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ZUIToggleButton* toggle = panel->GetToggleButton();
    std::vector<bool> states;
    toggle->SetCallback([&states](bool on) { states.push_back(on); });
    const Vec2 centre = toggle->convertToWorldSpace(
        Vec2(toggle->getContentSize().width / 2, toggle->getContentSize().height / 2));
    input().tap(0, centre);
    // Gives the thumb time to slide, since its position is compared with its resting place just
    // below.
    runFor(0.2f, 1.0f / 60.0f);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(ShowsFrame(toggle, "Toggle_On.png"));
    EXPECT_EQ(toggle->GetThumb()->getPosition(), toggle->ThumbRest(true));
    EXPECT_GT(toggle->ThumbRest(true).x, toggle->ThumbRest(false).x);
    input().touchBegan(0, centre);
    input().touchEnded(0, centre + Vec2(0, 300));
    EXPECT_TRUE(toggle->IsOn()) << "a touch that ends off the switch flips nothing";
    input().tap(0, centre);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // The two entries come from the two taps; a state set by code must not add a third.
    toggle->SetOn(true);
    EXPECT_EQ(states.size(), 2u) << "setting the state runs no callback";
}

} // namespace
} // namespace FrontendTesting

namespace FrontendTesting {
namespace {

class TrophyKivo2DTest : public FrontendTest {};

TEST_F(TrophyKivo2DTest, EachAnimationEndsOnItsPictureScaleAndPlace) {
    // One animation with the time it needs and the state expected afterwards. `globalZ` is 10 for
    // a grown trophy and 0 for a small one; `children` counts the caption, if there is one.
    struct Case {
        const char* name;
        std::function<void(TrophyKivo2D&)> play;
        float seconds;
        const char* frame;
        float scale;
        Scena::Vec2 position;
        float globalZ;
        std::size_t children;
    };
    const std::vector<Case> cases{
        {"grown big with its caption",
         [](TrophyKivo2D& t) {
             t.PlayShowBigVersionAnimation({300, 200}, "2 lives left");
         },
         0.3f,
         "LimitedLives_Gold.png",
         1.0f,
         {300, 200},
         10.0f,
         1},
        {"grown big without a caption",
         [](TrophyKivo2D& t) {
             t.PlayShowBigVersionAnimation({300, 200}, "");
         },
         0.3f,
         "LimitedLives_Gold.png",
         1.0f,
         {300, 200},
         10.0f,
         0},
        {"shrunk to the corner",
         [](TrophyKivo2D& t) {
             // A caption is made first so that there is something to lose; the expected 0 children
             // then show that shrinking removes it.
             t.CreateMessage("gone when it shrinks");
             t.PlayShowSmallVersionAnimation({40, 30}, 0.5f);
         },
         0.3f,
         "LimitedLives_Symbol_Small.png",
         0.5f,
         {40, 30},
         0.0f,
         0},
        {"acquired in the elevator",
         [](TrophyKivo2D& t) {
             t.PlayAquiredElevatorAnim({900, 500});
         },
         2.1f,
         "LimitedLives_Symbol_Small.png",
         1.0f,
         {900, 500},
         0.0f,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrophyKivo2D* trophy =
            TrophyKivo2D::create("LimitedLives_Gold.png", "LimitedLives_Symbol_Small.png");
        ASSERT_NE(trophy, nullptr);
        m_scene->addChild(trophy);
        // The start differs from the target of each case, so the final position proves that the
        // trophy moved.
        trophy->setPosition(512, 288);
        c.play(*trophy);
        // The elevator animation gets 2.1 s, the others 0.3 s. An animation made longer than its
        // time here would be checked in mid-course.
        runFor(c.seconds, 1.0f / 60.0f);
        EXPECT_TRUE(ShowsFrame(trophy, c.frame));
        EXPECT_NEAR(trophy->getScale(), c.scale, 1e-4f);
        EXPECT_EQ(trophy->getPosition(), c.position);
        EXPECT_FLOAT_EQ(trophy->getGlobalZOrder(), c.globalZ);
        EXPECT_EQ(trophy->getChildrenCount(), c.children);
        trophy->removeFromParentAndCleanup(true);
    }
}

} // namespace
} // namespace FrontendTesting
