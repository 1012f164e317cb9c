/*
 * Tests the medal bar from its layout to the records popup that a tap opens. A bar is built on a
 * floor and a pointer to its `LevelStatus`, then set up in its multi or single form; a touch that
 * begins and ends on it puts a `ZUIMedalDetails` on the scene, which the tests find by searching
 * the node tree. Touch claiming, removal of the listener and the drawn picture are checked as
 * well.
 */
#include "frontend/medals/ZUIMedalBar.h"

#include "core/session/progression/LevelStatus.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/medals/ZUIMedalDetails.h"
#include "frontend/tests/FrontendTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace FrontendTesting {
namespace {

using ::testing::ElementsAre;

// An unlocked floor with the given records, the time in milliseconds; the remaining fields keep
// their defaults.
Zaro::LevelStatus Beaten(uint32_t deaths, uint64_t ms, bool timeAttack) {
    Zaro::LevelStatus status;
    status.locked = false;
    status.bestDeathCount = deaths;
    status.bestTime = ms;
    status.timeAttackPassed = timeAttack;
    return status;
}

// The texts under the medals of a details node, left to right.
std::vector<std::string> ChunkTexts(const ZUIMedalDetails& details) {
    // Each text is stored with the x of the node that holds it, and sorting the pairs orders them
    // from left to right whatever the order of the children. The title is left out, and labels are
    // looked for just one level below the details' children.
    std::vector<std::pair<float, std::string>> chunks;
    for (const Scena::Node* child : details.getChildren()) {
        if (child == details.GetTitle()) {
            continue;
        }
        for (const Scena::Node* part : child->getChildren()) {
            if (const auto* label = dynamic_cast<const Scena::Label*>(part)) {
                chunks.emplace_back(child->getPositionX(), label->getString());
            }
        }
    }
    std::sort(chunks.begin(), chunks.end());
    std::vector<std::string> texts;
    for (const auto& chunk : chunks) {
        texts.push_back(chunk.second);
    }
    return texts;
}

class ZUIMedalBarTest : public FrontendTest {
protected:
    // The bar keeps using the status after this call, so the caller's status must outlive it.
    // Either form is set up after the bar is on the scene and in place.
    ZUIMedalBar* AddBar(uint32_t floor, const Zaro::LevelStatus* status, bool multi) {
        ZUIMedalBar* bar = ZUIMedalBar::create(floor, status);
        m_scene->addChild(bar);
        bar->setPosition(m_barAt);
        if (multi) {
            bar->SetupMultiMedal();
        } else {
            bar->SetupSingleMedal();
        }
        return bar;
    }
    // The details of the popup that is up, or null.
    ZUIMedalDetails* OpenDetails() const {
        // The search goes two levels down: the popup is a child of the scene and the details are a
        // child of the popup.
        for (Scena::Node* child : m_scene->getChildren()) {
            for (Scena::Node* shown : child->getChildren()) {
                if (auto* details = dynamic_cast<ZUIMedalDetails*>(shown)) {
                    return details;
                }
            }
        }
        return nullptr;
    }

    // Serves as both the bar's position and the point where the tests touch it.
    Scena::Vec2 m_barAt{300, 200};
};

TEST_F(ZUIMedalBarTest, TheMultiFormBoxesTimeAttackDeathCountAndTimer) {
    // On floor 0, no deaths are gold, and 13000 ms lies between the silver limit of 12000 and the
    // bronze limit of 24000.
    const Zaro::LevelStatus status = Beaten(0, 13000, true);
    ZUIMedalBar* bar = AddBar(0, &status, true);
    EXPECT_TRUE(ShowsFrame(bar->GetBox(), "ele_medal_box.png"));
    EXPECT_EQ(bar->getContentSize(), bar->GetBox()->getContentSize());
    EXPECT_EQ(bar->GetBox()->getColor(), (Scena::Color3B{110, 177, 161}));
    EXPECT_TRUE(ShowsFrame(bar->GetDeathCountMedal(), "medal_death_count_gold.png"));
    EXPECT_TRUE(ShowsFrame(bar->GetTimerMedal(), "medal_timer_bronze.png"));
    EXPECT_TRUE(ShowsFrame(bar->GetTimeAttackMedal(), "medal_time_attack_gold.png"));
    // The gaps are measured between edges, so they hold for any picture size: the outer medals
    // stand 20 to each side of the death medal and 20 higher.
    const Scena::Rect death = bar->GetDeathCountMedal()->getBoundingBox();
    const Scena::Rect timer = bar->GetTimerMedal()->getBoundingBox();
    const Scena::Rect timeAttack = bar->GetTimeAttackMedal()->getBoundingBox();
    EXPECT_NEAR(timer.minX() - death.maxX(), 20, 0.01) << "to the right";
    EXPECT_NEAR(death.minX() - timeAttack.maxX(), 20, 0.01) << "to the left";
    EXPECT_NEAR(timer.minY() - death.minY(), 20, 0.01) << "and higher";
    EXPECT_NEAR(timeAttack.minY() - death.minY(), 20, 0.01);
}

TEST_F(ZUIMedalBarTest, TheSingleFormIsTheDeathMedalAlone) {
    // The status also has a time and a passed time attack, so the missing medals are due to the
    // form and not to missing records. Three deaths on floor 0 are bronze.
    const Zaro::LevelStatus status = Beaten(3, 13000, true);
    ZUIMedalBar* bar = AddBar(0, &status, false);
    EXPECT_TRUE(ShowsFrame(bar->GetDeathCountMedal(), "medal_death_count_bronze.png"));
    EXPECT_EQ(bar->GetTimerMedal(), nullptr);
    EXPECT_EQ(bar->GetTimeAttackMedal(), nullptr);
    // The bar takes the scaled size of a 150 x 160 picture, 67.5 x 72, so that the touch area fits
    // what is seen.
    EXPECT_EQ(bar->getContentSize(), Scena::Size(150 * 0.45f, 160 * 0.45f));
    EXPECT_EQ(bar->GetDeathCountMedal()->getScale(), 0.45f);
}

// A tap on a bar opens the floor's records, titled with the floor; the record texts follow
// the status as it stands when the bar is touched.
TEST_F(ZUIMedalBarTest, ATapOpensTheRecordsOfTheFloor) {
    // The texts run in the order of the medals: time attack, deaths, time. 61009 ms is 1 min 1.009
    // s and reads "1m 1.00s", so the hundredths are cut off, as rounding would give 1.01. Floor 0
    // is titled as the lobby.
    const struct {
        const char* name;
        uint32_t floor;
        Zaro::LevelStatus status;
        bool multi;
        const char* title;
        std::vector<std::string> texts;
    } rows[] = {
        {"the lobby's three records",
         0,
         Beaten(2, 61009, true),
         true,
         "YOUR RECORDS\n(Lobby)",
         {"Passed!", "2", "1m 1.00s"}},
        {"floor 7 never finished",
         7,
         Zaro::LevelStatus(),
         true,
         "YOUR RECORDS\n(Floor 7)",
         {"-", "-", "None"}},
        {"the single form shows the deaths only",
         7,
         Beaten(4, 9000, true),
         false,
         "YOUR RECORDS\n(Floor 7)",
         {"4"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Zaro::LevelStatus status;
        ZUIMedalBar* bar = AddBar(row.floor, &status, row.multi);
        // The status is filled in after the bar was built on an empty one, so texts copied at
        // creation would show up as wrong here.
        status = row.status;
        input().tap(1, m_barAt);
        ZUIMedalDetails* details = OpenDetails();
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->GetTitle()->getString(), row.title);
        EXPECT_EQ(ChunkTexts(*details), row.texts);
        // The standard asset scale for the fixture's 1024 x 576 layout, and the middle of that
        // screen.
        EXPECT_EQ(details->getScale(), 0.4f);
        EXPECT_EQ(details->getPosition(), Scena::Vec2(512, 288));
        // The popup closes on the next release.
        input().tap(2, {10, 10});
        // Three frames of 0.05 s give the popup time to go before the search for it.
        runFrames(3, 0.05f);
        EXPECT_EQ(OpenDetails(), nullptr);
        // The bar goes before `status` leaves its scope, and before the next row puts another bar
        // in the same place.
        bar->removeFromParent();
    }
}

TEST_F(ZUIMedalBarTest, ATouchMustBeginAndEndOnTheBar) {
    const Zaro::LevelStatus status = Beaten(0, 9000, false);
    AddBar(3, &status, true);
    // What a later listener hears of the touches the bar leaves.
    std::vector<int> heard;
    auto* after = Scena::EventListenerTouchOneByOne::create();
    // Notes the id of every touch that gets this far. The bar is expected to swallow the touches
    // that begin on it, so those must not appear.
    after->onTouchBegan = [&heard](Scena::Touch* touch) {
        heard.push_back(touch->id);
        return true;
    };
    // Priority 2 has to put this listener behind the bar's own; in front of it, it would hear
    // touch 1 as well.
    input().addEventListenerWithFixedPriority(after, 2);

    input().touchBegan(1, m_barAt);
    // The 200 must be more than half the bar's width for this point to lie outside it.
    input().touchEnded(1, m_barAt + Scena::Vec2(200, 0));
    EXPECT_EQ(OpenDetails(), nullptr) << "ended outside";
    input().touchBegan(2, m_barAt + Scena::Vec2(200, 0));
    input().touchEnded(2, m_barAt);
    EXPECT_EQ(OpenDetails(), nullptr) << "began outside";
    EXPECT_THAT(heard, ElementsAre(2)) << "the bar claimed only the touch on it";
    // The listener writes to the local `heard`, so it must be gone before the test returns.
    input().removeEventListener(after);
}

TEST_F(ZUIMedalBarTest, LeavingTheSceneTakesTheBarsListenerAway) {
    const Zaro::LevelStatus status = Beaten(0, 9000, false);
    ZUIMedalBar* bar = AddBar(0, &status, false);
    const std::size_t withBar = input().listenerCount();
    // The extra reference keeps the bar alive after its removal, so the drop in listeners below is
    // the work of leaving the scene and not of the destructor.
    bar->retain();
    bar->removeFromParent();
    EXPECT_EQ(input().listenerCount(), withBar - 1);
    input().tap(1, m_barAt);
    EXPECT_EQ(OpenDetails(), nullptr);
    // Gives back the reference taken above; without it the bar would leak.
    bar->release();
}

class ZUIMedalDetailsPicture : public FrontendRenderTest {};

TEST_F(ZUIMedalDetailsPicture, TheRecordsPopupOverTheLevelSelect) {
    // Added first so that it lies behind the bar, and in a known colour from which the dimmed
    // pixel below can be judged.
    m_scene->addChild(Scena::LayerColor::create({70, 110, 160, 255}));
    const Zaro::LevelStatus status = Beaten(1, 13000, true);
    ZUIMedalBar* bar = ZUIMedalBar::create(7, &status);
    m_scene->addChild(bar);
    bar->setPosition(200, 100);
    bar->setScale(0.8f);
    bar->SetupMultiMedal();
    // Drawn before the tap, so the tinted box is seen without the dimming over it.
    const Scena::Image closed = Draw();
    Keep(closed, "medal_bar");
    using Scena::Testing::near;
    using Scena::Testing::pixelAt;
    // The box's face between two medals, tinted.
    EXPECT_TRUE(
        near(pixelAt(closed, bar->convertToWorldSpace({20, 20})), {108, 173, 158, 255}, 10));

    input().tap(1, {200, 100});
    // Lets the popup settle before it is drawn.
    runFrames(3, 0.05f);
    const Scena::Image open = Draw();
    Keep(open, "medal_details");
    // The point lies near a corner, away from the bar at (200, 100). About a twentieth of the
    // backdrop is left there: 160 falls to 8 and 110 to about 5.
    EXPECT_TRUE(near(pixelAt(open, {20, 560}), {3, 5, 8, 255}, 4)) << "the dimmed screen";
}

} // namespace
} // namespace FrontendTesting
