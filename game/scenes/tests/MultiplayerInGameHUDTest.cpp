// The standard online HUD over a client's player infos and score interpolator: avatars in the
// players' colours along the top edge, death counters that follow the scores, star counters
// on level-mode maps, and the game's identity in the online block.
#include "game/scenes/online/MultiplayerInGameHUD.h"

#include "core/session/records/PlayerInfoManager.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/scenes/hud/ScoreCounters.h"
#include "game/scenes/online/SimpleNumberScoreManager.h"
#include "game/scenes/tests/OverlayTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <gmock/gmock.h>
#include <string>

namespace {

using ::testing::SizeIs;

// The HUDs made here are given the fixture's player infos and scores, so a test changes those
// members, runs a frame and reads the HUD's nodes.
class MultiplayerHUD : public GameScenesTesting::OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        m_players.EnableNicknames();
    }

    MultiplayerInGameHUD* MakeHUD(const std::string& password = "",
                                  MultiplayerSecondaryScoreManager* stars = nullptr) {
        // The instance number is fixed at 7, which the header tests expect as "Instance #7".
        MultiplayerInGameHUD* hud =
            MultiplayerInGameHUD::create(m_players, 7, password, m_scores, stars);
        m_scene->addChild(hud);
        return hud;
    }
    // The tinted back picture of an avatar.
    static const Scena::Sprite* BackOf(const DeathCountHUD& avatar) {
        // The back picture is recognised by its local z order of -1. The result is nullptr when no
        // child has that order, or when the first one that has it is not a sprite.
        for (const Scena::Node* child : avatar.getChildren()) {
            if (child->getLocalZOrder() == -1) {
                return dynamic_cast<const Scena::Sprite*>(child);
            }
        }
        return nullptr;
    }

    Zaro::PlayerInfoManager m_players;
    Zaro::ScoreInterpolator m_scores;
};

TEST_F(MultiplayerHUD, TheCountAndTheIdentityReadAsTheGameIs) {
    MultiplayerInGameHUD* hud = MakeHUD();
    const OnlineHUDHeader& header = hud->GetHeader();
    EXPECT_EQ(header.GetInstanceLabel()->getString(), "Instance #7");
    // The singular serves for 0 as well as for 1; the plural starts at 2.
    EXPECT_EQ(header.GetPlayerCountLabel()->getString(), "0 lab rat playing");
    m_players.Create(1);
    // The label follows the player infos on a frame, so each Create needs one before the text is
    // compared.
    runFrames(1, 0.016f);
    EXPECT_EQ(header.GetPlayerCountLabel()->getString(), "1 lab rat playing");
    m_players.Create(2);
    runFrames(1, 0.016f);
    EXPECT_EQ(header.GetPlayerCountLabel()->getString(), "2 lab rats playing");

    EXPECT_EQ(MakeHUD("pw1")->GetHeader().GetInstanceLabel()->getString(), "Instance #7 (pw: pw1)");

    // Floor 0 reads as the lobby, with a trailing space that belongs to the expected text. A
    // password only adds the word Private; unlike in the instance text, it is not shown.
    const struct {
        unsigned int building;
        unsigned int floor;
        const char* password;
        const char* text;
    } rows[] = {
        {3, 0, "", "Building #3 - Lobby "},
        {3, 5, "", "Building #3 - Floor 5"},
        {9, 0, "x", "Private Building #9 - Lobby "},
    };
    for (const auto& row : rows) {
        hud->SetSessionedInfo(row.building, row.floor, row.password);
        EXPECT_EQ(header.GetInstanceLabel()->getString(), row.text);
    }
}

TEST_F(MultiplayerHUD, AvatarsLineUpFromTheRightAndCloseGaps) {
    // Client 57 shows that the colours repeat: with 56 entries, 57 % 56 = 1, so it gets the red of
    // client 1.
    for (uint32_t id : {1u, 2u, 57u}) {
        m_players.Create(id);
    }
    MultiplayerInGameHUD* hud = MakeHUD();
    ASSERT_THAT(hud->GetAvatarRow(), SizeIs(3));
    // Adding 2 again moves it to the end: the row goes from 1, 2, 57 to 1, 57, 2.
    hud->AddPlayer(2);
    ASSERT_THAT(hud->GetAvatarRow(), SizeIs(3)) << "adding a player again keeps one avatar";
    const float first = hud->GetAvatar(1)->getPosition().x;
    const float third = hud->GetAvatar(57)->getPosition().x;
    // The first avatar stands 70 in from the right edge of the 1024 wide screen, at x = 954, and
    // later ones go further left.
    EXPECT_FLOAT_EQ(first, 1024.0f - 70.0f);
    EXPECT_LT(third, first);
    EXPECT_EQ(BackOf(*hud->GetAvatar(57))->getColor(), (Scena::Color3B{255, 0, 0}))
        << "client 57 takes the colour of entry 1";

    // 2 was added again, so it is last in the row; removing 57 from the middle closes the gap.
    const float last = hud->GetAvatar(2)->getPosition().x;
    hud->RemovePlayer(57);
    EXPECT_EQ(hud->GetAvatar(57), nullptr);
    // With 57 gone, 2 takes exactly the place 57 had, which is to the right of its own former
    // place.
    EXPECT_FLOAT_EQ(hud->GetAvatar(2)->getPosition().x, third);
    EXPECT_LT(last, third);
}

TEST_F(MultiplayerHUD, ACounterChangesOnlyWithThePlayersDeathCount) {
    m_players.Create(4);
    MultiplayerInGameHUD* hud = MakeHUD();
    DeathCountHUD* avatar = hud->GetAvatar(4);
    runFrames(3, 0.016f);
    EXPECT_EQ(avatar->GetLabel()->getString(), "x 0");
    // The test writes into the interpolator's score directly. Only the timer differs here, so the
    // avatar must not start an action.
    m_scores.GetScore(4).timer = 5000;
    runFrames(1, 0.016f);
    EXPECT_EQ(avatar->getNumberOfRunningActions(), 0u) << "another score does not pulse";
    m_scores.GetScore(4).deathCount = 2;
    runFrames(1, 0.016f);
    EXPECT_EQ(avatar->GetLabel()->getString(), "x 2");
}

TEST_F(MultiplayerHUD, StarCountersSitByTheirPlayersAvatars) {
    SimpleNumberScoreManager stars;
    m_players.Create(3);
    MultiplayerInGameHUD* hud = MakeHUD("", &stars);
    ASSERT_NE(stars.GetNumber(3), nullptr);
    // The number label is two levels below the avatar: its parent is the counter node, and that
    // node is the avatar's child.
    EXPECT_EQ(stars.GetNumber(3)->getParent()->getParent(), hud->GetAvatar(3));
    hud->RemovePlayer(3);
    // The counter goes together with the avatar, so the manager must answer nullptr and not a
    // label that has left the scene.
    EXPECT_EQ(stars.GetNumber(3), nullptr);
}

TEST_F(MultiplayerHUD, TheHUDAsDrawn) {
    SimpleNumberScoreManager stars;
    for (uint32_t id : {1u, 2u, 3u}) {
        m_players.Create(id);
    }
    MultiplayerInGameHUD* hud = MakeHUD("cheese", &stars);
    // The star and death counts are set before the frames run, so that the picture shows them.
    stars.SetScore(2, 4);
    m_scores.GetScore(3).deathCount = 12;
    runFor(0.5f, 0.05f);

    const Scena::Image frame = Scena::Testing::sharedOffscreen(1024, 576).draw(*m_scene);
    // Counts the strongly red pixels in an avatar's bounding box: red above 150 with green and
    // blue both below 40. White or grey pixels fail the green and blue limits and are not counted.
    const auto reddish = [&frame](const DeathCountHUD& avatar) {
        const Scena::Rect box = avatar.getBoundingBox();
        int found = 0;
        for (float y = box.minY(); y < box.maxY(); y += 1.0f) {
            for (float x = box.minX(); x < box.maxX(); x += 1.0f) {
                const Scena::Color4B p = Scena::Testing::pixelAt(frame, {x, y});
                found += p.r > 150 && p.g < 40 && p.b < 40 ? 1 : 0;
            }
        }
        return found;
    };
    EXPECT_GT(reddish(*hud->GetAvatar(1)), 100) << "player 1's back picture in red";
    EXPECT_EQ(reddish(*hud->GetAvatar(2)), 0) << "player 2's in green";
    EXPECT_TRUE(Scena::Testing::matchesGolden(frame, "online_hud", 8, "game/scenes/tests/golden/"));
    // The scene ends first and the texture cache is emptied next; the renderer drops its unused
    // textures last, when those two no longer hold them.
    director().end();
    Scena::TextureCache::getInstance().removeAllTextures();
    Scena::Testing::sharedOffscreen(1024, 576).renderer().releaseUnusedTextures();
}

} // namespace
