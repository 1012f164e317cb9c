// The race HUD over a client's player infos and a race state as the client leaves it between
// frames: rank badges in ranking order, the announcements of each phase, and the online block.
#include "game/scenes/online/RaceHUD.h"

#include "core/elements/states/RaceModeState.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Scene.h"
#include "game/scenes/online/RaceRankHUD.h"
#include "game/scenes/tests/OverlayTestFixture.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/layout/RLM.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

using Zaro::ERaceModeState;

// The HUD gets these members once and reads them again on later frames, so a test drives it by
// changing them and running frames.
class RaceHUDTest : public GameScenesTesting::OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // The badge test relies on this: a player created from id 1 alone is expected to show as
        // "Player#1".
        m_players.EnableNicknames();
    }

    // Each call adds another HUD to the scene and leaves earlier ones in place. The fixed 12 is
    // the instance number the header test looks for.
    RaceHUD* MakeHUD(const std::string& password = "") {
        RaceHUD* hud = RaceHUD::create(m_players, 12, password, m_scores, &m_race);
        m_scene->addChild(hud);
        return hud;
    }
    // A change to m_race shows in the HUD only after a frame has run, so tests call this between
    // setting a state and checking it.
    void Frame(float dt = 1.0f / 60.0f) { runFrames(1, dt); }

    Zaro::PlayerInfoManager m_players;
    Zaro::ScoreInterpolator m_scores;
    Zaro::RaceModeState m_race;
};

TEST_F(RaceHUDTest, RanksReadFirstSecondThirdThenTh) {
    RaceRankHUD* badge = RaceRankHUD::create("hud_multi_death_front.png");
    ASSERT_NE(badge, nullptr);
    m_scene->addChild(badge);
    const struct {
        // Ranks count from zero: 0 reads "1st" and 3 reads "4th".
        unsigned int rank;
        const char* text;
    } rows[] = {{0, "1st"}, {1, "2nd"},   {2, "3rd"},  {3, "4th"},
                {4, "5th"}, {10, "11th"}, {20, "21th"}};
    // One badge goes through all rows with no frame in between, so each call must replace the text
    // of the one before while its pulse is still pending.
    for (const auto& row : rows) {
        badge->SetRank(row.rank);
        EXPECT_EQ(badge->GetRankLabel()->getString(), row.text) << "rank " << row.rank;
    }
    // The 0.3 seconds cover the pulses started by the repeated SetRank calls. Ending on the
    // starting scale shows that they do not add up.
    runFor(0.3f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(badge->getScale(), 0.3f) << "the pulse ends on the remembered scale";
    badge->SetPlayerName("ann");
    EXPECT_EQ(badge->GetNameLabel()->getString(), "ann");
    badge->SetPlayerColor({255, 0, 0});
    EXPECT_EQ(badge->GetBack()->getColor(), (Scena::Color3B{255, 0, 0}));
}

TEST_F(RaceHUDTest, BadgesFollowTheRankingsWithinAQuarterSecond) {
    for (uint32_t id : {1u, 2u, 3u}) {
        m_players.Create(id);
    }
    // A player's index here is its rank: id 3 at index 0 reads "1st" and id 2 at index 2 reads
    // "3rd".
    m_race.rankings = {3, 1, 2};
    RaceHUD* hud = MakeHUD();
    Frame();
    runFor(0.2f, 1.0f / 60.0f);
    // Looks the badge up on each call, so it gives the current position. It must not be asked for
    // id 3 once that badge is removed, as GetBadge then returns null.
    const auto x = [hud](uint32_t id) { return hud->GetBadge(id)->getPosition().x; };
    // The leader stands furthest right, so a better rank means a larger x.
    EXPECT_GT(x(3), x(1));
    EXPECT_GT(x(1), x(2));
    EXPECT_EQ(hud->GetBadge(3)->GetRankLabel()->getString(), "1st");
    EXPECT_EQ(hud->GetBadge(2)->GetRankLabel()->getString(), "3rd");
    EXPECT_EQ(hud->GetBadge(1)->GetNameLabel()->getString(), "Player#1");

    // Unchanged rankings do not restart the badges' moves.
    runFor(0.3f, 1.0f / 60.0f);
    EXPECT_EQ(hud->GetBadge(3)->getNumberOfRunningActions(), 0u);

    m_race.rankings = {2, 3, 1};
    // The rank text is due within this quarter second; the positions are checked only after a
    // further 0.15 seconds, when the badges have had time to pass each other.
    runFor(0.25f, 1.0f / 60.0f);
    EXPECT_EQ(hud->GetBadge(2)->GetRankLabel()->getString(), "1st");
    runFor(0.15f, 1.0f / 60.0f);
    EXPECT_GT(x(2), x(3));
    EXPECT_GT(x(3), x(1));

    // A badge that leaves closes the row; a ranked id without a badge is skipped.
    hud->RemovePlayer(3);
    // Badge and player info go separately: the HUD call above takes the badge away, while this one
    // brings the header's count down to two.
    m_players.Remove(3);
    EXPECT_EQ(hud->GetBadge(3), nullptr);
    m_race.rankings = {2, 1, 3};
    runFor(0.4f, 1.0f / 60.0f);
    EXPECT_GT(x(2), x(1));
    EXPECT_EQ(hud->GetHeader().GetPlayerCountLabel()->getString(), "2 lab rats playing");
}

TEST_F(RaceHUDTest, EachPhaseIsAnnouncedOnceWhenEntered) {
    // Set before the HUD exists, so its first frame meets Racing without having seen a countdown.
    m_race.state = ERaceModeState::Racing;
    RaceHUD* hud = MakeHUD();
    Frame();
    ASSERT_NE(hud->GetBannerLabel(), nullptr);
    EXPECT_EQ(hud->GetBannerLabel()->getString(), "Go!") << "a HUD made mid-race says go at once";

    const struct {
        ERaceModeState state;
        // Chooses the label to check: the countdown label when true, the banner when false.
        bool countdown;
        const char* text;
    } rows[] = {
        {ERaceModeState::WaitingForStart, true, ""},
        {ERaceModeState::CountdownThree, true, "Starting in...\n3"},
        {ERaceModeState::CountdownTwo, true, "Starting in...\n2"},
        {ERaceModeState::CountdownOne, true, "Starting in...\n1"},
        {ERaceModeState::Racing, false, "Go!"},
        {ERaceModeState::Finished, false, "1st finished!"},
        {static_cast<ERaceModeState>(8), false, "Another finished!"},
    };
    // The rows run in order on one HUD, so each is a change from the row before. The first row
    // leaves Racing, which makes the later Racing row a new entry.
    for (const auto& row : rows) {
        // Without this, a "Go!" left from an earlier phase could pass for a new announcement.
        hud->GetBannerLabel()->setString("");
        m_race.state = row.state;
        Frame();
        const Scena::Label* label =
            row.countdown ? hud->GetCountdownLabel() : hud->GetBannerLabel();
        EXPECT_EQ(label->getString(), row.text) << static_cast<int>(row.state);
    }
    // The same state on later frames plays nothing again.
    hud->GetBannerLabel()->setString("");
    // The state is still that of the last row, so about thirty frames pass without a change.
    runFor(0.5f, 1.0f / 60.0f);
    EXPECT_EQ(hud->GetBannerLabel()->getString(), "");

    // A reset race started again says go again.
    m_race.state = ERaceModeState::WaitingForStart;
    // The HUD has to see the waiting state on a frame of its own; setting Racing straight away
    // would hide the reset from it.
    Frame();
    m_race.state = ERaceModeState::Racing;
    Frame();
    EXPECT_EQ(hud->GetBannerLabel()->getString(), "Go!");
    runFor(1.1f, 1.0f / 60.0f);
    EXPECT_FALSE(hud->GetBannerLabel()->isVisible()) << "the banner darts out and hides";
}

TEST_F(RaceHUDTest, TheOnlineBlockNamesTheInstanceAndCountsThePlayers) {
    RaceHUD* open = MakeHUD();
    Frame();
    EXPECT_EQ(open->GetHeader().GetInstanceLabel()->getString(), "Instance #12");
    // Zero takes the singular just as one does; two players read "lab rats".
    EXPECT_EQ(open->GetHeader().GetPlayerCountLabel()->getString(), "0 lab rat playing");
    // Nothing is checked afterwards: the call only has to get through with no players and no
    // badges.
    open->RefreshRankings();

    RaceHUD* locked = MakeHUD("cheese");
    // Read before this HUD has run a frame, so the instance text must be there from creation. The
    // player count is read after frames, because it follows m_players.
    EXPECT_EQ(locked->GetHeader().GetInstanceLabel()->getString(), "Instance #12 (pw: cheese)");
    m_players.Create(5);
    runFor(0.3f, 1.0f / 60.0f);
    EXPECT_EQ(locked->GetHeader().GetPlayerCountLabel()->getString(), "1 lab rat playing");

    const Scena::Vec2 button = locked->GetHeader().GetButton()->getPosition();
    EXPECT_LT(button.x, 100.0f);
    EXPECT_GT(button.y, 476.0f);
    const Scena::Vec2 label = locked->GetHeader().GetInstanceLabel()->getPosition();
    EXPECT_GT(label.x, button.x);
}

} // namespace
