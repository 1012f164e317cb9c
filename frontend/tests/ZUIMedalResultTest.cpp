/*
 * Drives the result panel shown at the end of a floor and checks what it builds, how it moves and
 * which keys it answers. A floor number, the player's earlier bests and a list of final scores go
 * in, and per-keeper node lists, labels and pictures come out, which the tests read back by index.
 * The shared fixture copies the scene's steps, filling, wiring, scaling and placing the panel
 * before the slide runs, and collects the names of callbacks that fire in one list. The logic
 * tests step time by hand to land inside a given phase of the entrance, while the picture tests
 * draw the finished state and sample pixels.
 */
#include "frontend/medals/ZUIMedalResult.h"

#include "core/session/progression/LevelStatus.h"
#include "core/session/scores/ScoreFinalizer.h"
#include "engine/actions/Action.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/tests/FrontendTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/layout/RLM.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace FrontendTesting {
namespace {

using Scena::KeyCode;
using ::testing::ElementsAre;
using Zaro::FinalLevelScore;
using Zaro::LevelScoreMedal;
using Zaro::ScoreKeeperID;

// The results of a won run on the demo floor (story floor 0) as the score finaliser gives
// them to the play scene: one death and 13 s, rated for each keeper that was on.
std::vector<FinalLevelScore> DemoFloorWon(std::initializer_list<ScoreKeeperID> keepers) {
    // The timer is in milliseconds, so 13000 comes out as the text "13.00s". On floor 0 that rates
    // bronze and one death rates silver, and the tests below depend on both ratings.
    Zaro::ScoreFinalizer finalizer;
    finalizer.SetLevel(0);
    for (ScoreKeeperID keeper : keepers) {
        finalizer.AddScoreKeeper(keeper);
    }
    Zaro::ScoreInterpolationData score;
    score.deathCount = 1;
    score.timer = 13000;
    score.lives = 2;
    return finalizer.GetMedalsFromFinalScore(score);
}

// An unlocked floor with earlier bests. The time is in milliseconds, so 20000 is displayed as
// "20.00s". A floor that was never finished is given as a default LevelStatus instead.
Zaro::LevelStatus Previous(uint32_t deaths, uint64_t ms) {
    Zaro::LevelStatus status;
    status.locked = false;
    status.bestDeathCount = deaths;
    status.bestTime = ms;
    return status;
}

// The cast yields null for another node type and for a null node alike, so a wrong node at an
// index fails a comparison with a readable text and does not crash the run.
std::string TextOf(const Scena::Node* node) {
    const auto* label = dynamic_cast<const Scena::Label*>(node);
    return label == nullptr ? "(not a label)" : label->getString();
}

// The panel as the story scene shows it when a floor ends: made, filled, given its three
// callbacks, added, scaled, put above the screen and slid down.
template <typename Base> class ResultFixture : public Base {
protected:
    // The panel is filled before it is wired, because the columns must exist by the time the
    // entrance starts. The returned pointer is a plain reference to a panel that sits in the
    // scene.
    ZUIMedalResult* ShowWon(uint32_t floor, const Zaro::LevelStatus& previous,
                            const std::vector<FinalLevelScore>& scores) {
        ZUIMedalResult* panel = ZUIMedalResult::create();
        panel->InitSinglePlayerMedals(floor, previous, scores);
        Wire(panel);
        return panel;
    }
    // A lost limited-lives run: the scene places and slides the panel itself and then plays
    // the motion.
    ZUIMedalResult* ShowGameOver() {
        // Repeats the steps of Wire apart from the middle callback: this form has no middle
        // button, and a callback for an absent button would write to the log that the game-over
        // test expects to be empty.
        ZUIMedalResult* panel = ZUIMedalResult::create();
        panel->InitSinglePlayerGameOver();
        panel->SetTopButtonCallback(Note("retry"));
        panel->SetBottomButtonCallback(Note("levels"));
        this->m_scene->addChild(panel, 10);
        panel->setScale(RLM::GetStandardAssetScale());
        panel->SetOffScreen();
        panel->runAction(panel->PlaySlideDown());
        return panel;
    }
    // The scale must be set before SetOffScreen, since the starting height includes half the
    // panel's scaled bounding box. PlaySlideDown hands back an action, so nothing moves until
    // runAction takes it.
    void Wire(ZUIMedalResult* panel) {
        panel->SetTopButtonCallback(Note("retry"));
        panel->SetMiddleButtonCallback(Note("next"));
        panel->SetBottomButtonCallback(Note("levels"));
        this->m_scene->addChild(panel, 10);
        panel->setScale(RLM::GetStandardAssetScale());
        panel->SetOffScreen();
        panel->runAction(panel->PlaySlideDown());
    }
    // The name is copied into the callback but the fixture is held by pointer, so a callback must
    // not run after the fixture is gone.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { m_pressed.push_back(what); };
    }
    void Release(KeyCode key) {
        // The base class is a template parameter, so its members are found only through this->; a
        // bare input() would not compile. Both halves of the key stroke are sent because the menu
        // acts on the release.
        this->input().keyPressed(key);
        this->input().keyReleased(key);
    }
    // The slide (0.5 s), the motion (0.9 s) and the last pops, with time to spare.
    void RunEntrance() { this->runFor(2.0f, 1.0f / 60.0f); }

    // Names in the order their callbacks ran. An empty list therefore shows that no noted callback
    // has fired since the test began.
    std::vector<std::string> m_pressed;
};

using ZUIMedalResultTest = ResultFixture<FrontendTest>;
using ZUIMedalResultPicture = ResultFixture<FrontendRenderTest>;

// Checks the fixed parts that surround the monitor, before any scores are given.
TEST_F(ZUIMedalResultTest, HandsAndFaceHoldTheMonitor) {
    ZUIMedalResult* panel = ZUIMedalResult::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(ShowsFrame(panel->GetLeftHand(), "medal_screen_part_hand_left.png"));
    EXPECT_TRUE(ShowsFrame(panel->GetRightHand(), "medal_screen_part_hand_right.png"));
    EXPECT_TRUE(ShowsFrame(panel->GetFace(), "medal_screen_part_face.png"));
    EXPECT_EQ(panel->GetFace()->getLocalZOrder(), -1) << "behind the monitor";
    const Scena::Rect left = panel->GetLeftHand()->getBoundingBox();
    const Scena::Rect right = panel->GetRightHand()->getBoundingBox();
    const Scena::Rect face = panel->GetFace()->getBoundingBox();
    // Each placed by its lower-left corner.
    const struct {
        Scena::Vec2 corner;
        Scena::Vec2 expected;
    } corners[] = {{left.origin, {0, 346.578f}},
                   {right.origin, {1284.33f, 0}},
                   {face.origin, {293.113f, 853.93f}}};
    for (const auto& row : corners) {
        EXPECT_NEAR(row.corner.x, row.expected.x, 0.001);
        EXPECT_NEAR(row.corner.y, row.expected.y, 0.001);
    }
    // The content size spans the outermost parts: in width from the left hand's left edge to the
    // top button's right edge, in height from the right hand's bottom to the top of the face. The
    // button's position is its centre, hence the added half width.
    const ZUICoreButton* top = panel->GetTopButton();
    EXPECT_FLOAT_EQ(panel->getContentSize().width,
                    top->getPositionX() + top->getContentSize().width / 2 - left.minX());
    EXPECT_FLOAT_EQ(panel->getContentSize().height, face.maxY() - right.minY());
}

TEST_F(ZUIMedalResultTest, EachFinalScoreBuildsItsColumnInTheListsOrder) {
    std::vector<FinalLevelScore> scores =
        DemoFloorWon({ScoreKeeperID::Timer, ScoreKeeperID::DeathCount, ScoreKeeperID::TimeAttack,
                      ScoreKeeperID::LimitedLives});
    // Added by hand to give the panel a keeper that has no column. It must be passed over without
    // disturbing the other four.
    scores.push_back({ScoreKeeperID::Money, LevelScoreMedal::Gold, "10"});
    ZUIMedalResult* panel = ZUIMedalResult::create();
    panel->InitSinglePlayerMedals(0, Previous(3, 20000), scores);

    Scena::DrawNode* content = panel->GetContentLayer();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getParent(), panel->GetScreen());
    EXPECT_EQ(content->getPosition(), Scena::Vec2(40, 75));
    EXPECT_FALSE(content->isVisible()) << "it pops in with the entrance";

    // The order in this list is relied on throughout: 0 ribbon, 1 this run's medal, 2 its result,
    // 3 the text for the next medal, 4 the previous medal, 5 the previous result. One death is
    // silver, so the next text asks for gold; three earlier deaths give bronze.
    const auto& death = panel->GetDeathNodes();
    ASSERT_EQ(death.size(), 6u) << "ribbon, medal, result, next medal, previous medal and text";
    EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(death[1]), "medal_death_count_silver.png"));
    EXPECT_EQ(death[1]->getScale(), 0.8f);
    EXPECT_EQ(TextOf(death[2]), "1");
    EXPECT_EQ(TextOf(death[3]), "Get 0 DEATH or less for GOLD");
    EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(death[4]), "medal_death_count_bronze.png"));
    EXPECT_EQ(death[4]->getScale(), 0.5f);
    EXPECT_EQ(TextOf(death[5]), "3");
    EXPECT_EQ(TextOf(death[0]->getChildren().front()), "DEATHS");
    // The ribbon is centred across its panel: 439.61 plus half of 492.21 is about 685.7. Its
    // height is 640.07 less 25, the 615.07 used for the medal below.
    EXPECT_EQ(death[0]->getPosition(),
              Scena::Vec2(439.61f + (931.82f - 439.61f) / 2, 640.07f - 25));
    // The medal's centre lies half the ribbon's height plus 14 (64 less 50) under the ribbon's
    // centre.
    EXPECT_FLOAT_EQ(death[1]->getPositionY(),
                    615.07f - (death[0]->getContentSize().height / 2 + 64 - 50))
        << "overlapping the ribbon by 50";

    // Same order of nodes as for the deaths. Both 13 s and the earlier 20 s rate bronze, so the
    // two medals share a picture, and the next text names the silver limit of 12 s.
    const auto& timer = panel->GetTimerNodes();
    ASSERT_EQ(timer.size(), 6u);
    EXPECT_EQ(timer[0]->getRotation(), -10.0f);
    EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(timer[1]), "medal_timer_bronze.png"));
    EXPECT_EQ(timer[1]->getPositionX(), timer[0]->getPositionX() + 30);
    EXPECT_EQ(TextOf(timer[2]), "13.00s");
    EXPECT_EQ(TextOf(timer[3]), "Get 12.00s or less\nfor SILVER");
    EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(timer[4]), "medal_timer_bronze.png"));
    EXPECT_EQ(TextOf(timer[5]), "20.00s");

    // A shorter list: ribbon, picture and the number of lives left, which is the 2 set in the
    // score. It has no next-medal text and no previous result.
    const auto& lives = panel->GetLimitedLivesNodes();
    ASSERT_EQ(lives.size(), 3u);
    EXPECT_EQ(lives[0]->getRotation(), 5.0f);
    EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(lives[1]), "mode_limited_lives_angel.png"));
    EXPECT_EQ(TextOf(lives[2]), "2");

    // A ribbon followed by three copies of the medal in different sizes, with no text for the
    // result.
    const auto& timeAttack = panel->GetTimeAttackNodes();
    ASSERT_EQ(timeAttack.size(), 4u);
    EXPECT_EQ(TextOf(timeAttack[0]->getChildren().front()), "TIME ATTACK");
    const float scales[] = {0.48f, 0.8f, 0.4f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(timeAttack[i + 1]),
                               "medal_time_attack_gold.png"));
        EXPECT_EQ(timeAttack[i + 1]->getScale(), scales[i]);
    }
    // The large middle medal stands 50 above its neighbours, so the heights run y, y + 50, y.
    EXPECT_FLOAT_EQ(timeAttack[2]->getPositionY(), timeAttack[1]->getPositionY() + 50);
    EXPECT_FLOAT_EQ(timeAttack[3]->getPositionY(), timeAttack[2]->getPositionY() - 50);

    // 19 nodes in all. The headings do not add to this, as they are children of their ribbons and
    // not of the content layer.
    EXPECT_EQ(content->getChildrenCount(), 6u + 6u + 3u + 4u) << "the money score builds nothing";
}

TEST_F(ZUIMedalResultTest, OnlyTheDeathColumnWhenOnlyItsKeeperWasOn) {
    ZUIMedalResult* panel = ZUIMedalResult::create();
    // The default status stands for a floor without earlier results, while the run itself still
    // earns its own medal.
    panel->InitSinglePlayerMedals(0, Zaro::LevelStatus(),
                                  DemoFloorWon({ScoreKeeperID::DeathCount}));
    EXPECT_EQ(panel->GetDeathNodes().size(), 6u);
    EXPECT_TRUE(panel->GetTimerNodes().empty());
    EXPECT_TRUE(panel->GetLimitedLivesNodes().empty());
    EXPECT_TRUE(panel->GetTimeAttackNodes().empty());
    // Panels C and D only: every filled vertex lies in the middle of the screen.
    for (const Scena::DrawNode::Vertex& vertex : panel->GetContentLayer()->getTriangles()) {
        // The limits leave a little room around the death column's panel, which runs from 439.61
        // to 931.82. A triangle from the time column at the left or the lives and time-attack
        // panels at the right would fall outside them.
        EXPECT_GT(vertex.position.x, 430.0f);
        EXPECT_LT(vertex.position.x, 940.0f);
    }
    // A floor never finished before: the empty medal and its "-".
    EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(panel->GetDeathNodes()[4]),
                           "medal_death_count_empty.png"));
    EXPECT_EQ(TextOf(panel->GetDeathNodes()[5]), "-");
}

// Two sources of medals are told apart: the one for this run arrives with the score and is shown
// as given, while the previous medal and the next text are worked out from the floor's own limits.
TEST_F(ZUIMedalResultTest, AnUnknownFloorShowsEmptyMedalsAndTheBronzeText) {
    ZUIMedalResult* panel = ZUIMedalResult::create();
    // Floor 250 has no limits to rate against. Even 0 deaths in 1 s therefore gives an empty
    // previous medal, the texts fall back to "-" and "None", and something is written to the log.
    panel->InitSinglePlayerMedals(250, Previous(0, 1000),
                                  {{ScoreKeeperID::DeathCount, LevelScoreMedal::Gold, "0"},
                                   {ScoreKeeperID::Timer, LevelScoreMedal::Gold, "1.00s"}});
    const auto& death = panel->GetDeathNodes();
    const auto& timer = panel->GetTimerNodes();
    ASSERT_EQ(death.size(), 6u);
    ASSERT_EQ(timer.size(), 6u);
    EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(death[1]), "medal_death_count_gold.png"))
        << "this run's medal is the session's own";
    EXPECT_EQ(TextOf(death[3]), "Get - DEATH or less for BRONZE");
    EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(death[4]), "medal_death_count_empty.png"));
    EXPECT_EQ(TextOf(timer[3]), "Get None or less\nfor BRONZE");
    EXPECT_TRUE(ShowsFrame(dynamic_cast<Scena::Sprite*>(timer[4]), "medal_timer_empty.png"));
    EXPECT_FALSE(m_log.empty());
}

// Follows one panel through its phases: waiting above the screen, sliding, bumping, popping in and
// finally still.
TEST_F(ZUIMedalResultTest, ItSlidesDownPlaysItsEntranceAndOnlyThenAnswersEnter) {
    ZUIMedalResult* panel =
        ShowWon(0, Previous(1, 9000), DemoFloorWon({ScoreKeeperID::DeathCount}));
    const Scena::Vec2 rest(482, 338);
    // Only the height differs from the resting place. The 576 clears the screen's height, half the
    // scaled box clears the panel itself, and 100 more is a margin.
    EXPECT_FLOAT_EQ(panel->getPositionX(), rest.x);
    EXPECT_FLOAT_EQ(panel->getPositionY(),
                    rest.y + 576 + panel->getBoundingBox().size.height / 2 + 100);
    const Scena::Vec2 leftHand = panel->GetLeftHand()->getPosition();
    // Read before any pop has changed it, because the pop starts from zero and has to return to
    // this value.
    const float ribbonScale = panel->GetDeathNodes()[0]->getScale();

    // Sent before the first frame, when the slide is already running on the panel. That running
    // action is what holds the key back.
    Release(KeyCode::Enter);
    // 30 frames of 1/60 s make 0.5 s, exactly the length of the slide, so the panel has just
    // reached its resting place.
    runFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(panel->getPosition(), rest);
    // Six more frames put the clock 0.1 s into the 0.4 s bump, early enough for the hand to be
    // displaced and the columns still hidden.
    runFrames(6, 1.0f / 60.0f);
    Release(KeyCode::Space);
    EXPECT_TRUE(m_pressed.empty()) << "locked out during the slide and the entrance";
    // Mid-bump: the left hand goes down and to the left, the columns are hidden.
    EXPECT_LT(panel->GetLeftHand()->getPositionX(), leftHand.x);
    EXPECT_LT(panel->GetLeftHand()->getPositionY(), leftHand.y);
    EXPECT_FALSE(panel->GetContentLayer()->isVisible());
    EXPECT_FALSE(panel->GetDeathNodes()[0]->isVisible());
    EXPECT_FALSE(panel->GetTitle()->isVisible());

    RunEntrance();
    // Enter is answered only once no action runs on the panel itself, so an action left behind
    // here would lock the keys for good.
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
    // Compared exactly: the bump must bring the hand back to its start and leave no drift.
    EXPECT_EQ(panel->GetLeftHand()->getPosition(), leftHand);
    EXPECT_TRUE(panel->GetContentLayer()->isVisible());
    EXPECT_EQ(panel->GetContentLayer()->getScale(), 1.0f);
    for (const Scena::Node* node : panel->GetDeathNodes()) {
        EXPECT_TRUE(node->isVisible());
    }
    EXPECT_EQ(panel->GetDeathNodes()[0]->getScale(), ribbonScale);
    EXPECT_EQ(panel->GetDeathNodes()[1]->getScale(), 0.8f);
    EXPECT_TRUE(panel->GetTitle()->isVisible());
    EXPECT_EQ(panel->GetTitle()->getString(), "Your Previous Best(s)");
    EXPECT_EQ(panel->GetTitle()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(panel->GetTopButton()->getRotation(), 7.0f) << "the wobble ends where it began";

    // The middle button has an action and so takes Enter before the bottom one.
    Release(KeyCode::Enter);
    EXPECT_THAT(m_pressed, ElementsAre("next"));
}

TEST_F(ZUIMedalResultTest, TheColumnsPopInOneNodeAfterAnother) {
    ZUIMedalResult* panel = ZUIMedalResult::create();
    panel->InitSinglePlayerMedals(0, Zaro::LevelStatus(),
                                  DemoFloorWon({ScoreKeeperID::DeathCount, ScoreKeeperID::Timer}));
    // Neither placed above the screen nor slid: the motion is started directly, so the times below
    // count from zero without the 0.5 s of the slide.
    m_scene->addChild(panel);
    panel->PlayMotion();
    // Bump 0.4 s, content 0.1 s: the columns start at 0.5 s, node i after i x 0.08 s.
    runFor(0.52f, 0.01f);
    const auto& death = panel->GetDeathNodes();
    const auto& timer = panel->GetTimerNodes();
    // At 0.52 s node 0 is 0.02 s into its pop, while node 1 is not due before 0.58 s and still has
    // scale 0.
    EXPECT_GT(death[0]->getScale(), 0.0f);
    EXPECT_GT(timer[0]->getScale(), 0.0f) << "the same index pops together";
    EXPECT_EQ(death[1]->getScale(), 0.0f);
    // The clock moves to 0.60 s, past the start of node 1 at 0.58 s and short of node 2 at 0.66 s.
    runFor(0.08f, 0.01f);
    EXPECT_GT(death[1]->getScale(), 0.0f);
    EXPECT_EQ(death[2]->getScale(), 0.0f);
}

TEST_F(ZUIMedalResultTest, TheSlideUpTakesThePanelAway) {
    ZUIMedalResult* panel =
        ShowWon(0, Zaro::LevelStatus(), DemoFloorWon({ScoreKeeperID::DeathCount}));
    RunEntrance();
    // The end of the slide takes the panel out of the scene, which could free it. This extra
    // reference keeps it valid for the parent check, and the release at the end gives it back.
    panel->retain();
    panel->runAction(panel->PlaySlideUp());
    // The two steps bracket the removal: at 0.4 s the panel is still in the scene, at 0.6 s it has
    // left.
    runFor(0.4f, 0.05f);
    EXPECT_EQ(panel->getParent(), m_scene);
    runFor(0.2f, 0.05f);
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(ZUIMedalResultTest, TheGameOverFormHasNoColumnsAndFallsBackToTheBottomButton) {
    ZUIMedalResult* panel = ShowGameOver();
    // No scores are given to this form, so the layer that would carry the columns is never made.
    // Code that reads it has to allow for null.
    EXPECT_EQ(panel->GetContentLayer(), nullptr);
    EXPECT_EQ(panel->GetMiddleButton(), nullptr);
    EXPECT_EQ(panel->GetScreen()->getTriangles().front().color,
              (Scena::Color4B{92, 209, 168, 255}));
    std::vector<std::string> texts;
    // TextOf turns a child that is not a label into "(not a label)", so the comparison below also
    // proves that the screen holds nothing but these two texts.
    for (const Scena::Node* child : panel->GetScreen()->getChildren()) {
        texts.push_back(TextOf(child));
    }
    EXPECT_THAT(texts, ElementsAre("GAME OVER", "TRY AGAIN?"));
    EXPECT_FALSE(panel->GetTitle()->isVisible());
    RunEntrance();
    EXPECT_TRUE(panel->GetTitle()->isVisible());
    EXPECT_EQ(panel->GetTitle()->getString(), "Nice try PARTner!");
    // With no middle button to take the key, Enter passes on to the bottom one.
    Release(KeyCode::Enter);
    EXPECT_THAT(m_pressed, ElementsAre("levels"));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ZUIMedalResultTest, TheArcadeFormShowsTheCallersNodeAndTitle) {
    ZUIMedalResult* panel = ZUIMedalResult::create();
    Scena::Label* score = Scena::Label::createWithTTF("Floor 12", "fonts/riffic.ttf", 150);
    panel->InitWithCustomNode(score, "Ascendo");
    // Without this the middle button, which has no action here, would take Space and stop it from
    // reaching the bottom button.
    panel->RemoveMiddleButton();
    panel->SetBottomButtonIcon("icon_home.png");
    panel->SetBottomButtonCallback(Note("home"));
    m_scene->addChild(panel);
    panel->setScale(RLM::GetStandardAssetScale());
    panel->SetOffScreen();
    panel->runAction(panel->PlaySlideDown());
    // 40 frames are about 0.67 s: the slide is over after 0.5 s and the bump is some 0.17 s in,
    // which is when the title is hidden.
    runFrames(40, 1.0f / 60.0f);
    EXPECT_FALSE(panel->GetTitle()->isVisible()) << "hidden by the bump";
    EXPECT_TRUE(score->isVisible()) << "the node has no pop of its own";
    EXPECT_EQ(score->getScale(), 1.0f);
    RunEntrance();
    EXPECT_EQ(panel->GetTitle()->getString(), "Ascendo");
    EXPECT_TRUE(panel->GetTitle()->isVisible());
    Release(KeyCode::Space);
    EXPECT_THAT(m_pressed, ElementsAre("home"));
}

// The demo floor won with the timer challenge on, after an earlier run of 3 deaths and 20 s,
// at the end of the entrance.
TEST_F(ZUIMedalResultPicture, TheDemoFloorWonAtTheEndOfTheEntrance) {
    // A plain dark ground, so that pixels outside the panel have a known colour and the picture
    // does not depend on a level.
    m_scene->addChild(Scena::LayerColor::create({30, 30, 40, 255}));
    ZUIMedalResult* panel = ShowWon(
        0, Previous(3, 20000), DemoFloorWon({ScoreKeeperID::DeathCount, ScoreKeeperID::Timer}));
    RunEntrance();
    const Scena::Image frame = Draw();
    Keep(frame, "medal_result_demo_floor");

    using Scena::Testing::near;
    using Scena::Testing::pixelAt;
    // Takes a point in the content layer's own units, converts it to the screen and reads the
    // pixel there. The points can thus be taken from the panel layout without working out scale or
    // position.
    auto at = [&](Scena::Vec2 contentPoint) {
        return pixelAt(frame, panel->GetContentLayer()->convertToWorldSpace(contentPoint));
    };
    const Scena::Color4B panelColor{185, 120, 74, 255};
    const Scena::Color4B screenColor{240, 197, 153, 255};
    EXPECT_TRUE(near(at({890, 40}), panelColor, 6)) << "panel D, previous deaths";
    EXPECT_TRUE(near(at({420, 40}), panelColor, 6)) << "panel B, previous time";
    // The last three points must show the bare screen. Those at x 1150 lie where the lives and
    // time-attack panels would be drawn, had their keepers been on.
    EXPECT_TRUE(near(at({955, 450}), screenColor, 6)) << "between the columns";
    EXPECT_TRUE(near(at({1150, 450}), screenColor, 6)) << "no limited-lives panel";
    EXPECT_TRUE(near(at({1150, 150}), screenColor, 6)) << "no time-attack panel";
    // The silver medal's disc, under its glyph's edge.
    const Scena::Node* medal = panel->GetDeathNodes()[1];
    const Scena::Color4B silver = pixelAt(frame, medal->getParent()->convertToWorldSpace(
                                                     medal->getPosition() + Scena::Vec2(-40, -8)));
    // Two conditions are needed: the point must differ from the panel, so a medal is there at all,
    // and its red and blue must be close, as in grey. The panel's own 185 and 74 are 111 apart and
    // would fail the second.
    EXPECT_FALSE(near(silver, panelColor, 20));
    EXPECT_NEAR(silver.r, silver.b, 40) << "a grey metal";
    // Every text stays in its box: the next-medal texts inside their panel's leaning edges
    // (content-layer x of panels A and C), the heading on its ribbon's band.
    struct Column {
        const char* name;
        const std::vector<Scena::Node*>& nodes;
        float left, right;
    };
    // The limits are the left and right edges of each column's upper panel, in the content layer's
    // units.
    for (const Column& column : {Column{"time", panel->GetTimerNodes(), 0.0f, 438.62f},
                                 Column{"deaths", panel->GetDeathNodes(), 439.61f, 931.82f}}) {
        ASSERT_GE(column.nodes.size(), 4u) << column.name;
        // The bounding box is in the parent's units. The parent is the content layer, so it can be
        // held against the limits directly.
        const Scena::Rect next = column.nodes[3]->getBoundingBox();
        EXPECT_GE(next.minX(), column.left) << column.name;
        EXPECT_LE(next.maxX(), column.right) << column.name;
        const Scena::Node* ribbon = column.nodes[0];
        const Scena::Size band = ribbon->getContentSize();
        // The point is centred on the ribbon, 10 units below its top edge. A heading that grew too
        // tall would reach it, and a white or grey pixel, with red equal to green, fails the check
        // that follows.
        const Scena::Color4B aboveHeading =
            pixelAt(frame, ribbon->convertToWorldSpace({band.width / 2.0f, band.height - 10.0f}));
        EXPECT_GT(aboveHeading.r, aboveHeading.g + 60) << column.name << ": the ribbon's pink";
    }
    // Comes after the single checks, which name the part that is wrong; this one compares the
    // whole frame with the stored picture.
    EXPECT_TRUE(Scena::Testing::matchesGolden(frame, "medal_result_demo_floor", 8,
                                              "frontend/tests/golden/"));
}

TEST_F(ZUIMedalResultPicture, TheGameOverScreenAfterThreeDeaths) {
    m_scene->addChild(Scena::LayerColor::create({30, 30, 40, 255}));
    ZUIMedalResult* panel = ShowGameOver();
    RunEntrance();
    const Scena::Image frame = Draw();
    Keep(frame, "medal_result_game_over");
    using Scena::Testing::near;
    using Scena::Testing::pixelAt;
    // The point is given in the screen's own units, at the left and above the two texts, where
    // just the background should show.
    EXPECT_TRUE(near(pixelAt(frame, panel->GetScreen()->convertToWorldSpace({200, 700})),
                     {92, 209, 168, 255}, 6));
}

} // namespace
} // namespace FrontendTesting
