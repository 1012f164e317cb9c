/*
 * Checks the screen where a player chooses a hat and a colour, and the panel that shows the
 * collected hats in pages. Clicks are sent as touches through the scene's input, and the outcome
 * is read from the widgets, from the static KivoCharacterSaver::MyCharacter and from character.bin
 * in the writable directory. A test fills the collected hats, and the save if it needs one, before
 * it opens the screen. Collected hats are stored as item numbers that are 30233 above the hat's
 * own number.
 */
#include "app/KivoCharacterSaver.h"
#include "core/session/saves/CollectableData.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Scene.h"
#include "engine/widgets/Button.h"
#include "game/characters/CharacterCustomizer.h"
#include "game/characters/HatCollectionPanel.h"
#include "game/characters/Vivav2D.h"
#include "game/characters/tests/CharacterTestFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CharacterTesting {
namespace {

class CustomizerTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // The character is static and outlives a test, so a look chosen in an earlier one would
        // otherwise show up here.
        KivoCharacterSaver::MyCharacter = Zaro::Character();
    }

    void Click(Scena::Node* node) {
        // A fatal failure leaves Click but not the test that called it, which goes on with its
        // next statement.
        ASSERT_NE(node, nullptr);
        const Scena::Vec2 at = node->convertToWorldSpace(
            Scena::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        // Press and release share one touch id and one point, the middle of the node, so they
        // count as a click. The step afterwards lets its effects happen before the test looks.
        input().touchBegan(1, at);
        input().touchEnded(1, at);
        Step(1.0f / 60);
    }
    void ClickTimes(Scena::Node* node, int times) {
        for (int i = 0; i < times; ++i) {
            Click(node);
        }
    }

    void WriteSave(const std::string& bytes) {
        // Binary mode keeps the bytes as they are, and the string is written by its length, so
        // zero bytes inside it survive. The stream closes at the end of the function, which puts
        // the save on disk before the screen opens.
        std::ofstream out(Scena::FileUtils::getInstance().getWritablePath() + "character.bin",
                          std::ios::binary);
        out << bytes;
    }

    // The collected hats and any save must be in place before this call, because the tests expect
    // the opened screen to show them already.
    CharacterCustomizer* Open() {
        CharacterCustomizer* customizer = CharacterCustomizer::create(m_collected);
        EXPECT_NE(customizer, nullptr);
        customizer->setScale(0.5f);
        m_scene->addChild(customizer);
        customizer->setPosition(512, 288);
        Step(1.0f / 60);
        return customizer;
    }

    static std::vector<std::string> NamesOf(const CharacterCustomizer& customizer) {
        std::vector<std::string> names;
        for (const auto& hat : customizer.GetOwnedHats()) {
            names.push_back(hat.name);
        }
        return names;
    }

    Zaro::CollectableData m_collected;
};

TEST_F(CustomizerTest, TheArrowsWalkSortedListsAndStopAtTheirEnds) {
    // Item 30234 is hat 1, Cap; 30240 is hat 7, Bunny; 30250 is hat 17, Wizard. 30265 and 99999
    // belong to no hat and must be left out, while None always leads the list.
    m_collected.hats = {30250, 30234, 30240, 99999, 30265};
    CharacterCustomizer* customizer = Open();
    EXPECT_EQ(NamesOf(*customizer), (std::vector<std::string>{"None", "Cap", "Bunny", "Wizard"}));
    // Row 0 holds the character, which has nowhere to go in either direction. Row 1 holds the hats
    // and row 2 the colours.
    EXPECT_FALSE(customizer->GetArrow(0, false)->isEnabled());
    EXPECT_FALSE(customizer->GetArrow(0, true)->isEnabled());
    EXPECT_EQ(customizer->GetCharacterName()->getString(), "Vivav");

    struct Row {
        int row;
        bool right;
        int times;
        const char* shown;
        Zaro::Character saved;
    };
    // Rows continue from one another, and the saved character carries both choices along. Clicks
    // past an end are absorbed: five to the right of Bunny stop at Wizard, and nine to the right
    // of colour 3 stop at 5. The saved hat is its number, not its place in the list, so Bunny at
    // index 2 is saved as 7.
    const Row rows[] = {
        {1, true, 2, "Bunny", Zaro::Character(0, Zaro::Hat{7}, 0)},
        {1, true, 5, "Wizard", Zaro::Character(0, Zaro::Hat{17}, 0)},
        {2, true, 3, "Cyber", Zaro::Character(0, Zaro::Hat{17}, 3)},
        {2, true, 9, "Bling", Zaro::Character(0, Zaro::Hat{17}, 5)},
        {1, false, 9, "None", Zaro::Character(0, Zaro::Hat{0}, 5)},
        {2, false, 9, "Original", Zaro::Character(0, Zaro::Hat{0}, 0)},
        {1, true, 1, "Cap", Zaro::Character(0, Zaro::Hat{1}, 0)},
    };
    for (const Row& row : rows) {
        ClickTimes(customizer->GetArrow(row.row, row.right), row.times);
        const std::string shown = row.row == 1 ? customizer->GetHatButton()->getTitleText()
                                               : customizer->GetColorName()->getString();
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(KivoCharacterSaver::MyCharacter, row.saved) << row.shown;
    }
    auto* preview = dynamic_cast<Vivav2D*>(customizer->GetPreview());
    ASSERT_NE(preview, nullptr);
    // The last row left the Cap on, so the preview must be wearing a hat by now.
    EXPECT_EQ(preview->GetHat().GetCount(), 2u);
    EXPECT_EQ(preview->getSpriteFrame() != nullptr, true);
}

TEST_F(CustomizerTest, LeavingTheSceneWritesTheCharacterAsThreeBytes) {
    m_collected.hats = {30236};
    CharacterCustomizer* customizer = Open();
    Click(customizer->GetArrow(1, true));
    ClickTimes(customizer->GetArrow(2, true), 2);
    // Choices stay in memory while the screen is open; taking it out of the scene is what writes
    // the file.
    EXPECT_EQ(readWritableFile("character.bin"), "");
    customizer->removeFromParent();
    // The bytes are character 0, hat 3 from item 30236, and colour 2 after two clicks. The
    // explicit length is needed because the first byte is zero, where a plain literal would end.
    EXPECT_EQ(readWritableFile("character.bin"), std::string("\x00\x03\x02", 3));
}

TEST_F(CustomizerTest, ADamagedSaveOpensOnThePlainLookAndIsMendedByTheFirstChange) {
    struct Row {
        const char* name;
        std::string bytes;
        Zaro::Character shown;
    };
    // A bad byte costs only its own field: hat 40 (0x28) becomes 0 while colour 2 stays, and kind
    // 5 becomes 0 while hat 1 and colour 1 stay. A file of one byte gives the plain look.
    const Row rows[] = {
        {"colour 9", std::string("\x00\x00\x09", 3), Zaro::Character(0, Zaro::Hat{0}, 0)},
        {"hat 40", std::string("\x00\x28\x02", 3), Zaro::Character(0, Zaro::Hat{0}, 2)},
        {"kind 5", std::string("\x05\x01\x01", 3), Zaro::Character(0, Zaro::Hat{1}, 1)},
        {"short", std::string("\x00", 1), Zaro::Character(0, Zaro::Hat{0}, 0)},
    };
    m_collected.hats = {30234, 30264, 1};
    for (const Row& row : rows) {
        // Cleared so that the expected look can come only from the bytes written next, not from
        // the previous row.
        KivoCharacterSaver::MyCharacter = Zaro::Character();
        WriteSave(row.bytes);
        CharacterCustomizer* customizer = Open();
        EXPECT_EQ(KivoCharacterSaver::MyCharacter, row.shown) << row.name;
        EXPECT_NE(customizer->GetPreview(), nullptr) << row.name;
        EXPECT_EQ(customizer->GetColorName()->getString(),
                  CharacterCustomizer::colorStrings[row.shown.colour])
            << row.name;
        // Leaving the scene saves the character again, so the next row must write its own bytes
        // before it opens.
        customizer->removeFromParent();
    }
}

TEST_F(CustomizerTest, WithoutHatsTheListHoldsNoneAlone) {
    CharacterCustomizer* customizer = Open();
    EXPECT_EQ(NamesOf(*customizer), (std::vector<std::string>{"None"}));
    // With a single entry, index 0 is both ends of the list, and clicks in either direction stay
    // on it.
    ClickTimes(customizer->GetArrow(1, true), 2);
    EXPECT_EQ(customizer->GetHatIndex(), 0);
    Click(customizer->GetArrow(1, false));
    EXPECT_EQ(customizer->GetHatButton()->getTitleText(), "None");
}

TEST_F(CustomizerTest, AHatPickedFromTheCollectionComesBackOnThePreview) {
    m_collected.hats = {30234, 30250, 30264};
    CharacterCustomizer* customizer = Open();
    Click(customizer->GetHatButton());
    // The main panel and the preview are gone while the collection is shown, and their getters
    // return null. Both are back after a hat is picked, so the preview has to be fetched anew.
    EXPECT_EQ(customizer->GetMainPanel(), nullptr);
    EXPECT_EQ(customizer->GetPreview(), nullptr);
    HatCollectionPanel* panel = nullptr;
    for (Scena::Node* child : customizer->getChildren()) {
        panel = panel != nullptr ? panel : dynamic_cast<HatCollectionPanel*>(child);
    }
    ASSERT_NE(panel, nullptr);
    // Kept here past its removal, to be looked at.
    panel->retain();
    // A new resolution while the collection is shown leaves the customizer as it is.
    const Scena::Size size = customizer->getContentSize();
    customizer->Layout();
    EXPECT_EQ(customizer->getContentSize(), size);
    ASSERT_EQ(panel->GetPage(), 0);
    Click(panel->GetRightArrow());
    // A hat keeps its page whatever else was collected: of hats 1, 17 and 31, the second page
    // shows 17 alone.
    ASSERT_EQ(panel->GetButtonHats(), (std::vector<Zaro::Hat>{Zaro::Hat{17}}));
    Click(panel->GetHatButtons()[0]);
    // One more frame after the one inside Click, so the panel has left its parent before that is
    // checked.
    Step(1.0f / 60);
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
    ASSERT_NE(customizer->GetMainPanel(), nullptr);
    EXPECT_EQ(customizer->GetHatButton()->getTitleText(), "Wizard");
    auto* preview = dynamic_cast<Vivav2D*>(customizer->GetPreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetHat().GetSprites()[1]->getSpriteFrame()->getName(),
              "hat_wizard_front.png");
    EXPECT_EQ(KivoCharacterSaver::MyCharacter.hat, Zaro::Hat{17});
}

TEST_F(CustomizerTest, ThePreviewTakesANewPoseEveryFiveSeconds) {
    CharacterCustomizer* customizer = Open();
    Character2D* preview = customizer->GetPreview();
    ASSERT_NE(preview, nullptr);
    // Together with the frame in Open this reaches about 4.92 s, just short of the change; the two
    // steps below carry it to about 5.12 s.
    StepFor(4.9f, 0.1f);
    // With the old animation stopped, an action found running later must come from the new pose.
    preview->stopAllActions();
    StepFor(0.2f, 0.1f);
    EXPECT_EQ(customizer->GetPreview(), preview);
    // A run or idle loop runs again, or the win pose was set.
    EXPECT_TRUE(preview->getNumberOfRunningActions() > 0 ||
                preview->getSpriteFrame()->getName() == "vivav_cool.png");
}

class HatPanelTest : public CharacterTest {
protected:
    HatCollectionPanel* Make(Zaro::Hat current) {
        HatCollectionPanel* panel =
            HatCollectionPanel::create(Scena::Size(1000, 560), m_collected, current);
        EXPECT_NE(panel, nullptr);
        m_scene->addChild(panel);
        panel->setPosition(512, 288);
        return panel;
    }

    std::set<uint32_t> m_collected;
};

TEST_F(HatPanelTest, ThePageOpensOnTheCurrentHatWhenItWasCollected) {
    struct Row {
        const char* name;
        std::set<uint32_t> collected;
        unsigned current;
        int page;
        bool marker;
    };
    // Hat 1 lies on page 0, 17 on page 1 and 31 on page 2. The marker needs the current hat's own
    // item in the set, 30250 for hat 17. Without it, the panel opens on page 0 and has no marker,
    // as it does for no hat and for the unknown hat 60.
    const Row rows[] = {
        {"nothing collected", {}, 17, 0, false},
        {"no hat", {30234, 30250}, 0, 0, false},
        {"not collected", {30234}, 17, 0, false},
        {"the first page", {30234, 30250}, 1, 0, true},
        {"the second page", {30234, 30250}, 17, 1, true},
        {"the last hat", {30264}, 31, 2, true},
        {"a hat from a damaged save", {30234}, 60, 0, false},
    };
    for (const Row& row : rows) {
        m_collected = row.collected;
        HatCollectionPanel* panel = Make(Zaro::Hat{static_cast<uint8_t>(row.current)});
        EXPECT_EQ(panel->GetPage(), row.page) << row.name;
        EXPECT_EQ(panel->GetMarker() != nullptr, row.marker) << row.name;
        EXPECT_EQ(panel->GetTitle()->getString(), "Hat Collection");
        panel->removeFromParent();
    }
}

TEST_F(HatPanelTest, TheArrowsTurnThreePagesAndOnlyCollectedHatsShow) {
    // Steps of two give 16 items, hats 1, 3 and so on to 31, which fill the pages with 8, 7 and 1
    // of them.
    for (unsigned kind = 30234; kind <= 30264; kind += 2) {
        m_collected.insert(kind);
    }
    HatCollectionPanel* panel = Make(Zaro::Hat{0});
    const auto hats = [&] {
        std::vector<unsigned> shown;
        for (const Zaro::Hat hat : panel->GetButtonHats()) {
            shown.push_back(static_cast<unsigned>(hat));
        }
        return shown;
    };
    EXPECT_EQ(hats(), (std::vector<unsigned>{1, 3, 5, 7, 9, 11, 13, 15}));
    EXPECT_FALSE(panel->GetLeftArrow()->isEnabled());
    EXPECT_TRUE(panel->GetRightArrow()->isEnabled());
    // Called directly because the left arrow is disabled here; the page must hold at 0 even so.
    panel->PrevPage();
    EXPECT_EQ(panel->GetPage(), 0);
    panel->NextPage();
    EXPECT_EQ(hats(), (std::vector<unsigned>{17, 19, 21, 23, 25, 27, 29}));
    EXPECT_TRUE(panel->GetLeftArrow()->isEnabled());
    EXPECT_TRUE(panel->GetRightArrow()->isEnabled());
    panel->NextPage();
    // One call more than there are pages: the page goes from 1 to 2 and stays there.
    panel->NextPage();
    EXPECT_EQ(panel->GetPage(), 2);
    EXPECT_EQ(hats(), (std::vector<unsigned>{31}));
    EXPECT_FALSE(panel->GetRightArrow()->isEnabled());
    // Without a callback a click on a hat does nothing.
    panel->GetHatButtons()[0]->addTouchEventListener(nullptr);
    const Scena::Vec2 at = panel->GetHatButtons()[0]->convertToWorldSpace(Scena::Vec2(1, 1));
    input().touchBegan(1, at);
    input().touchEnded(1, at);
    Step(1.0f / 60);
    EXPECT_EQ(panel->GetPage(), 2);
}

} // namespace
} // namespace CharacterTesting
