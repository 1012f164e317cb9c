/*
 * Checks the floating achievement plaques without a real platform service. The fixture loads the
 * plaque sheet and can sign an achievement manager in to a scripted service; one test then
 * compares frames and captions for different earned sets, and the other steps time to watch the
 * caption grow and shrink.
 */
#include "game/scenes/achievements/AchievementFloater.h"

#include "core/session/achievements/AchievementManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Label.h"
#include "testsupport/engine/SceneTestFixture.h"
#include "testsupport/session/ScriptedAchievements.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Floaters over the achievement sheet, with the game's achievement manager signed in to a
// service that lists every plaque's achievements with the earned ones of the row.
class Floaters : public Scena::Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Scena::FileUtils& files = Scena::FileUtils::getInstance();
        // The asset root is shared by the whole process, so the old one is kept and TearDown puts
        // it back for the tests that follow.
        m_oldAssetRoot = files.getAssetRoot();
        files.setAssetRoot(VELMORA_ASSET_ROOT);
        ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            "2D/achievements.plist"));
        m_scene = runScene();
    }
    void TearDown() override {
        SceneTest::TearDown();
        // The manager was built on a reference to the platform, so it is destroyed first.
        Zaro::g_achievementManager.reset();
        m_platform.reset();
        Scena::FileUtils::getInstance().setAssetRoot(m_oldAssetRoot);
    }

    // Lists every achievement name of the plaque map, marks those in `earned` as achieved and
    // brings a new manager up to the point where it knows them.
    void SignIn(const std::vector<std::string>& earned) {
        std::vector<std::string> names;
        for (const auto& [kind, group] : g_achToFrameMap) {
            for (const AchFrameProp& entry : group.second) {
                names.push_back(entry.name);
            }
        }
        std::vector<ThirdParty::Achievement> listed =
            Zaro::testing::ScriptedAchievements::Listed(names);
        for (ThirdParty::Achievement& achievement : listed) {
            for (const std::string& name : earned) {
                // The "or" keeps an earlier match. Without it, only the last name in `earned`
                // would count.
                achievement.achieved = achievement.achieved || achievement.name == name;
            }
        }
        m_platform = std::make_unique<Zaro::testing::ScriptedAchievements>(listed);
        Zaro::g_achievementManager = std::make_unique<Zaro::AchievementManager>(*m_platform);
        Zaro::g_achievementManager->Init();
        // The fetch is completed by hand after Init has asked for it, and the Update that follows
        // lets the manager take in the answer before a floater is created.
        m_platform->CompleteFetch();
        Zaro::g_achievementManager->Update(0.0f);
    }

    Scena::Scene* m_scene = nullptr;

private:
    std::string m_oldAssetRoot;
    std::unique_ptr<Zaro::testing::ScriptedAchievements> m_platform;
};

TEST_F(Floaters, ShowTheHighestEarnedAchievementOfTheirGroup) {
    struct Row {
        const char* name;
        Zaro::MapElementID kind;
        std::vector<std::string> earned;
        bool signedIn;
        const char* frame;
        const char* caption;
    };
    // The first row earns steps 1 and 50 and expects 50, so showing the first match would fail. A
    // plaque with nothing earned shows the unknown frame with its own caption; an unlisted kind or
    // a missing manager leaves the caption empty.
    const std::vector<Row> rows = {
        {"the highest of two earned",
         1000002,
         {"DEATH_GOLD_1", "DEATH_GOLD_50"},
         true,
         "ach_death_count_50.png",
         "Got 50 death golds"},
        {"none of the group", 1000002, {"TIMER_GOLD_1"}, true, "ach_unknown.png", "Death Medals"},
        {"the single cake, earned", 1000008, {"GOT_CAKE"}, true, "ach_got_cake.png", "Got cake?"},
        {"the single cake, not earned", 1000008, {}, true, "ach_unknown.png", "Sugar?"},
        {"a kind of no plaque", 1000011, {"GOT_CAKE"}, true, "ach_unknown.png", ""},
        {"no achievement manager", 1000008, {}, false, "ach_unknown.png", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row's manager goes before SignIn replaces the platform it refers to, and
        // the last row needs it absent.
        Zaro::g_achievementManager.reset();
        if (row.signedIn) {
            SignIn(row.earned);
        }
        AchievementFloater* floater = AchievementFloater::create(row.kind);
        ASSERT_NE(floater, nullptr);
        EXPECT_EQ(floater->GetFrame(), row.frame);
        EXPECT_EQ(floater->GetCaption()->getString(), row.caption);
        // The caption is filled in at creation but stays hidden until ShowData.
        EXPECT_FALSE(floater->GetCaption()->isVisible());
    }
}

TEST_F(Floaters, GrowWithTheirCaptionWhileSwitchedOn) {
    AchievementFloater* floater = AchievementFloater::create(1000006);
    ASSERT_NE(floater, nullptr);
    m_scene->addChild(floater);
    floater->Play();
    floater->ShowData();
    runFor(0.2f, 1.0f / 60.0f);
    // Asking again when the floater is already shown must not enlarge it further: the scale stays
    // at 1.5.
    floater->ShowData();
    runFor(0.2f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(floater->GetContainer()->getScale(), 1.5f);
    EXPECT_TRUE(floater->GetCaption()->isVisible());
    floater->HideData();
    runFor(0.2f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(floater->GetContainer()->getScale(), 1.0f);
    EXPECT_FALSE(floater->GetCaption()->isVisible());
}

} // namespace
