// The arcade page's leaderboard over the scripted platform layer, whose answers come on
// threads of their own and reach the page through the account system's per-frame update: the
// requests it makes and when, the pages it shows or ignores, the friends-only box, and the
// page as drawn at two screen shapes.
#include "app/ZUISettings.h"
#include "app/services/PlatformLeaderboard.h"
#include "app/services/ServiceGlobals.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "engine/widgets/Button.h"
#include "frontend/screens/arcade/ZUIArcadePanel.h"
#include "frontend/screens/arcade/ZUILeaderboard.h"
#include "frontend/screens/arcade/ZUIRotateButtonMenu.h"
#include "frontend/screens/arcade/ZUISkewedExpandableButton.h"
#include "frontend/screens/tests/ArcadeTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "testsupport/services/ScriptedConnection.h"

#include <gmock/gmock.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ScreensTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ThirdParty::ScorePage;
using ThirdParty::ServiceScore;
using ThirdParty::ServiceStatus;

// The platform's leaderboard as launch makes it, noting every request the page hands it.
class NotedLeaderboard final : public ThirdParty::PlatformLeaderboard {
public:
    using PlatformLeaderboard::PlatformLeaderboard;
    // Notes the request in the same text form Request builds, then passes it on to the real
    // implementation, so answers still travel the whole way back.
    void RequestOrCreateLeaderboard(const ThirdParty::LeaderboardFindOrCreateRequest& r) override {
        const ThirdParty::LeaderboardFindRequest& f = r.find;
        std::ostringstream line;
        line << "(\"" << f.leaderboardName << "\", " << f.rangeStart << ", " << f.rangeEnd
             << ", kind " << f.pageKind << ", span " << f.timeSpan << ", " << r.createOption << ", "
             << r.secondCreateOption << ")";
        requests.push_back(line.str());
        PlatformLeaderboard::RequestOrCreateLeaderboard(r);
    }
    std::vector<std::string> requests;
};

// The text expected for a request. Name and page kind vary, while the range of -5 to 4, the span
// and the two options are the same for each mode.
std::string Request(const std::string& name, int kind) {
    std::ostringstream line;
    line << "(\"" << name << "\", -5, 4, kind " << kind << ", span 0, 2, 0)";
    return line.str();
}

// Built by appending: GCC 12 warns wrongly about a literal plus a number's text.
std::string Numbered(const char* prefix, uint64_t number) {
    std::string text = prefix;
    text += std::to_string(number);
    return text;
}

// Scores by players "p<rank>", whom the service names "Player <rank>".
ScorePage Page(const std::string& id, uint64_t first, int count) {
    // Ranks run upwards from the first and a score is 5000 less 100 for each rank, so a page of 3
    // from rank 7 holds 4300, 4200 and 4100.
    ScorePage page{true, id, {}};
    for (int i = 0; i < count; ++i) {
        const uint64_t rank = first + static_cast<uint64_t>(i);
        page.scores.push_back(
            ServiceScore{Numbered("p", rank), rank, 5000 - 100 * static_cast<int64_t>(rank)});
    }
    return page;
}

// Owns the scripted platform and a real leaderboard on top of it. The leaderboard works on the
// platform's queue, so the platform is made first and destroyed last.
class ArcadePanelThreadedTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        m_world = std::make_unique<ThirdParty::testing::ScriptedConnection>();
        m_leaderboard = std::make_unique<NotedLeaderboard>(m_world->queue);
        // Names players p1 to p39. A page scripted by a test should stay within these ranks for
        // its rows to read "Player" and a number.
        for (uint64_t rank = 1; rank < 40; ++rank) {
            m_world->factory.SetPlayer(Numbered("p", rank), Numbered("Player ", rank));
        }
        g_tpLeaderboard = m_leaderboard.get();
        g_tpAccountSystem = &m_world->system;
    }
    void TearDown() override {
        director().end();
        // Answers run on threads of their own, so all of them must have finished before the
        // objects they use are destroyed below.
        m_world->factory.WaitForAnswers();
        g_tpLeaderboard = nullptr;
        g_tpAccountSystem = nullptr;
        m_leaderboard.reset();
        m_world.reset();
        ArcadeTest::TearDown();
    }
    // Every answer has come; the next frame delivers them, as the menu scene's update does.
    void Settle() {
        // Waiting first makes the result independent of thread timing: the answers are all queued
        // by the time the frame that delivers them runs.
        m_world->factory.WaitForAnswers();
        runFrames(1, kFrame);
    }
    // Two texts for each row, the name and then the score, so a page of three rows gives six. It
    // needs an open panel.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (Scena::Node* node : Panel()->GetLeaderboard()->GetRowLabels()) {
            texts.push_back(dynamic_cast<Scena::Label*>(node)->getString());
        }
        return texts;
    }

    std::unique_ptr<ThirdParty::testing::ScriptedConnection> m_world;
    std::unique_ptr<NotedLeaderboard> m_leaderboard;
};

TEST_F(ArcadePanelThreadedTest, TheFirstRequestGoesOutWhenTheColumnOpensAndItsPageFillsThePane) {
    // Answers are scripted before the page opens, because the request goes out as soon as the
    // column does.
    m_world->factory.ScriptScorePage(ServiceStatus::Valid,
                                     Page("velmora.leaderboard.ascendo_easy", 7, 3));
    ASSERT_NE(Open(4), nullptr);
    runFor(0.35f, kFrame);
    EXPECT_THAT(m_leaderboard->requests, IsEmpty());
    EXPECT_TRUE(Panel()->GetWaitingText()->isVisible());
    // Brings the time since opening to 0.45 s. The request falls between this and the 0.35 s
    // checked above, as the column opens.
    runFor(0.1f, kFrame);
    EXPECT_THAT(m_leaderboard->requests, ElementsAre(Request("Ascendo (Easy)", 1)));
    Settle();
    EXPECT_FALSE(Panel()->GetWaitingText()->isVisible());
    // The title shows the leaderboard's name as the mode gives it, not the identifier the page
    // carries.
    EXPECT_EQ(Panel()->GetTitle()->getString(), "Ascendo (Easy)");
    EXPECT_THAT(Shown(),
                ElementsAre("7. Player 7", "4300", "8. Player 8", "4200", "9. Player 9", "4100"));
    auto* first = dynamic_cast<Scena::Label*>(Panel()->GetLeaderboard()->GetRowLabels()[0]);
    EXPECT_EQ(first->getTextColor(), (Scena::Color4B{27, 76, 47, 255}));

    // A short drag settles on the mode already shown: nothing is asked again.
    Drag(WorldOf(*Button(4)), 40);
    // The 40 unit move is past the 10 unit tap limit, so it is a drag and starts nothing, but it
    // is far short of the 461.044 units of one step.
    LetTheColumnOpen();
    Settle();
    EXPECT_EQ(ExpandedButton(), 4);
    EXPECT_EQ(m_leaderboard->requests.size(), 1u);
}

// The two scripted pages answer the two requests in turn: ranks 1 and 2 for the first, and rank 3
// alone after the tick. The friends box changes the page kind asked for from 1 to 4.
TEST_F(ArcadePanelThreadedTest, TickingFriendsAsksAgainForTheShownModeAndIsKeptInTheFile) {
    m_world->factory.ScriptScorePage(ServiceStatus::Valid,
                                     Page("velmora.leaderboard.speedrun", 1, 2));
    m_world->factory.ScriptScorePage(ServiceStatus::Valid,
                                     Page("velmora.leaderboard.speedrun", 3, 1));
    ASSERT_NE(Open(9), nullptr);
    LetTheColumnOpen();
    Settle();
    ASSERT_EQ(Shown().size(), 4u);

    Scena::CheckBox* box = Panel()->GetFriendsCheckBox();
    EXPECT_FALSE(box->isSelected());
    TapNode(*box);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(GlobalSettings.leaderboardShowFriends);
    // The page goes back to waiting within the tap, before any answer to the new request can be
    // delivered.
    EXPECT_TRUE(Panel()->GetWaitingText()->isVisible());
    EXPECT_THAT(m_leaderboard->requests,
                ElementsAre(Request("Speedrun", 1), Request("Speedrun", 4)));
    Settle();
    // The earlier four texts are gone, so the new page replaces the old rows instead of being
    // added to them. Rank 3 scores 5000 less 300.
    EXPECT_THAT(Shown(), ElementsAre("3. Player 3", "4700"));

    director().end();
    EXPECT_THAT(readFile("settings.ini"), HasSubstr("LEADERBOARD_SHOW_FRIENDS=true\n"));
    EXPECT_THAT(readFile("settings.ini"), HasSubstr("LAST_ARCADE_INDEX=9\n"));

    // Ticked, the next page opens with friends.
    ASSERT_NE(Open(9), nullptr);
    EXPECT_TRUE(Panel()->GetFriendsCheckBox()->isSelected());
    LetTheColumnOpen();
    // The list of requests still holds those of the first page, so only the latest is compared.
    EXPECT_EQ(m_leaderboard->requests.back(), Request("Speedrun", 4));
}

TEST_F(ArcadePanelThreadedTest, ALatePageOfTheModeLeftOnlyStopsTheWaiting) {
    // Answers are kept in the order of the requests, so the one scripted page is sure to reach the
    // first request, for the mode that was left.
    m_world->factory.AnswerInRequestOrder();
    m_world->factory.ScriptScorePage(ServiceStatus::Valid,
                                     Page("velmora.leaderboard.ascendo_hard", 1, 3));
    ASSERT_NE(Open(6), nullptr);
    LetTheColumnOpen();
    // Moved on to the next mode before the page came; its own page never comes.
    TapNode(*Button(7));
    // Both requests are out before any answer is delivered, which is what makes the first page
    // late.
    EXPECT_THAT(m_leaderboard->requests,
                ElementsAre(Request("Ascendo (Hard)", 1), Request("Ascendo", 1)));
    Settle();
    EXPECT_FALSE(Panel()->GetWaitingText()->isVisible());
    // The title still has its opening text, so the late page was not shown under the name of
    // either mode.
    EXPECT_EQ(Panel()->GetTitle()->getString(), "LEADERBOARD");
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(Panel()->GetRequestedLeaderboard(), "Ascendo");
}

// A valid page without scores still counts as an answer: it ends the waiting and sets the title,
// unlike a page for another mode, which leaves the title alone.
TEST_F(ArcadePanelThreadedTest, AnEmptyPageShowsItsNameAndNoRows) {
    m_world->factory.ScriptScorePage(ServiceStatus::Valid,
                                     ScorePage{true, "velmora.leaderboard.russian_dance", {}});
    ASSERT_NE(Open(8), nullptr);
    LetTheColumnOpen();
    Settle();
    EXPECT_FALSE(Panel()->GetWaitingText()->isVisible());
    EXPECT_EQ(Panel()->GetTitle()->getString(), "Russian Dance");
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ArcadePanelThreadedTest, APageArrivingAfterThePanelIsGoneIsIgnored) {
    m_world->factory.ScriptScorePage(ServiceStatus::Valid,
                                     Page("velmora.leaderboard.ascendo", 1, 5));
    ASSERT_NE(Open(7), nullptr);
    LetTheColumnOpen();
    ASSERT_EQ(m_leaderboard->requests.size(), 1u);
    // An empty scene takes the menu's place while the request is still open, so the panel that
    // asked is destroyed before its page is handled.
    director().replaceScene(Scena::Scene::create());
    runFrames(2, kFrame);
    ASSERT_EQ(Panel(), nullptr);
    m_world->factory.WaitForAnswers();
    // The menu scene normally drives this update each frame. It is gone here, so the test calls it
    // directly to deliver the waiting page.
    m_world->system.Update(0.0f);
    SUCCEED() << "the page found no panel";
}

TEST_F(ArcadePanelThreadedTest, ThePageAsDrawnAtTwoScreenShapes) {
    const struct {
        const char* name;
        int width;
        int height;
    } shapes[] = {{"arcade-16x9", 1024, 576}, {"arcade-4x3", 1024, 768}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // The window is set before the page opens, so the panel is laid out for this shape from
        // the start.
        UseWindow(shape.width, shape.height);
        m_world->factory.ScriptScorePage(ServiceStatus::Valid,
                                         Page("velmora.leaderboard.ascendo_easy", 1, 9));
        ASSERT_NE(Open(4), nullptr);
        LetTheColumnOpen();
        Settle();
        // Extra time after the page has arrived, so that the frame kept below shows a page at
        // rest.
        runFor(0.3f, kFrame);
        // Nine scores of two labels each. A picture taken without its rows would otherwise still
        // pass the colour checks.
        ASSERT_EQ(Shown().size(), 18u);
        const Scena::Image frame = DrawAndKeep(shape.name);

        // World units are design units; the frame is in the window's pixels.
        const float pixels = static_cast<float>(shape.width) / director().getWinSize().width;
        // Takes a point in world units, so one set of offsets serves both window shapes.
        const auto colourAt = [&](const Scena::Vec2& world) {
            return ColourAt(frame, static_cast<int>(world.x * pixels),
                            static_cast<int>(world.y * pixels));
        };
        // The pane's face, between its title and its rows, right of the centre.
        const Scena::Vec2 pane = WorldOf(*Panel()->GetBackground());
        EXPECT_TRUE(
            Scena::Testing::near(colourAt(pane + Scena::Vec2(100, -100)), {223, 244, 227, 255}))
            << "the pane's face";
        // The expanded button's face, in yellow, near its lower edge.
        const ZUISkewedExpandableButton* picked = Button(4);
        const Scena::Vec2 centre = WorldOf(*picked);
        // The button's height is in carousel units, so it is scaled to world units before the
        // lower edge is worked out. The sample is taken 8 units above that edge.
        const float half = picked->getContentSize().height / 2 * CarouselScale();
        EXPECT_TRUE(
            Scena::Testing::near(colourAt(centre + Scena::Vec2(0, -half + 8)), {255, 207, 3, 255}))
            << "the picked mode's face";
        // The arcade's green behind the pane, right of it.
        EXPECT_TRUE(Scena::Testing::near(ColourAt(frame, shape.width - 4, shape.height / 2),
                                         {125, 188, 95, 255}));
        director().end();
    }
}

} // namespace
} // namespace ScreensTesting
