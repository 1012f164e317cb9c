// The credits roll of both kinds as their scenes show it: what each holds, where the scroll
// goes and when it stops, the side pictures' columns and the picture drawn offscreen.
#include "story/cutscenes/CutsceneCredits.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "foundation/utilities/EasyRandom.h"
#include "frontend/screens/credits/ZUICreditsScene.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "ui/layout/RLM.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Scena::Vec2;

// Twenty frames to a simulated second, so 600 frames make one 30 s pass of the menu roll.
constexpr float kStep = 0.05f;

// Puts a roll on screen and reads it back through its content's children: labels are told by their
// type, side pictures by their x.
class CutsceneCreditsTest : public ScreensTesting::ScreensTest {
protected:
    // The roll on a scene of its own, scaled to the screen as the credits scene does.
    CutsceneCredits* Show(CutsceneCredits::Type type) {
        Scena::Scene* scene = Scena::Scene::create();
        CutsceneCredits* credits = CutsceneCredits::create(type);
        EXPECT_NE(credits, nullptr);
        credits->setScale(RLM::GetStandardAssetScale());
        scene->addChild(credits);
        credits->Play();
        director().runWithScene(scene);
        // A frame of zero length brings the scene up without using roll time, so the times in the
        // tests count from the start of the roll.
        runFrames(1, 0.0f);
        return credits;
    }
    // Takes the content's direct children alone; captions hang under the side pictures and are not
    // among them.
    static std::vector<std::string> TextsOf(const Scena::Node& content) {
        std::vector<std::string> texts;
        for (const Scena::Node* child : content.getChildren()) {
            if (const auto* label = dynamic_cast<const Scena::Label*>(child)) {
                texts.push_back(label->getString());
            }
        }
        return texts;
    }
    static bool Holds(const std::vector<std::string>& texts, const std::string& start) {
        for (const std::string& text : texts) {
            // Searching back from position 0 can match at the very start and nowhere else, so a
            // heading in the middle of another text does not count.
            if (text.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    }
    // The side pictures of a column: the content's children out at its x.
    static std::vector<const Scena::Node*> Column(const Scena::Node& content, float x) {
        std::vector<const Scena::Node*> column;
        for (const Scena::Node* child : content.getChildren()) {
            // The pictures are shifted sideways at random, so the column is a band: for -980 it
            // runs from -1030 to -930.
            if (std::abs(child->getPositionX() - x) <= 50.0f) {
                column.push_back(child);
            }
        }
        return column;
    }
};

TEST_F(CutsceneCreditsTest, EachKindHoldsItsOwnTexts) {
    struct Row {
        const char* name;
        CutsceneCredits::Type type;
        bool endOfStory;
    };
    const std::vector<Row> rows = {
        {"menu credits", CutsceneCredits::MenuCredits, false},
        {"end-of-story credits", CutsceneCredits::EndOfStoryCredits, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CutsceneCredits* credits = Show(row.type);
        ASSERT_NE(credits, nullptr);
        const std::vector<std::string> texts = TextsOf(*credits->GetContent());
        for (const char* heading : {"Creator, Director, Developer,\nChief of Everything", "Artists",
                                    "Composer", "Publisher", "Special Thanks", "Attributions"}) {
            EXPECT_TRUE(Holds(texts, heading)) << heading;
        }
        // Compared with the flag, not just expected true, so the menu roll also fails if it holds
        // a closing text.
        EXPECT_EQ(Holds(texts, "To be continued..."), row.endOfStory);
        EXPECT_EQ(Holds(texts, "Thank you for playing Velmora!"), row.endOfStory);
        EXPECT_EQ(credits->GetQuestionMark() != nullptr, row.endOfStory);
        // Ten on the left and twelve on the right make the 22 captions listed in the caption test.
        EXPECT_EQ(Column(*credits->GetContent(), -980.0f).size(), row.endOfStory ? 10u : 0u);
        EXPECT_EQ(Column(*credits->GetContent(), 980.0f).size(), row.endOfStory ? 12u : 0u);
        EXPECT_EQ(credits->GetContent()->getPosition(), Vec2(1280.0f, 720.0f));
        // Six headings and six blocks of names, each pair below the one before.
        EXPECT_EQ(texts.size(), row.endOfStory ? 15u : 12u);
    }
}

TEST_F(CutsceneCreditsTest, TheMenuRollScrollsTheWholeTextEveryThirtySecondsAndStartsAgain) {
    CutsceneCredits* credits = Show(CutsceneCredits::MenuCredits);
    ASSERT_NE(credits, nullptr);
    const Scena::Node* content = credits->GetContent();
    // The cursor is the negative y where the laid-out text ends, and the rise brings that point up
    // to the roll's upper edge and beyond the start height of 720. A cursor of -2880 gives a rise
    // of 3600, which is 6 a frame at 600 frames a pass.
    const float rise = 720.0f - credits->GetCursor();
    const float perFrame = rise / 30.0f * kStep;
    EXPECT_GT(rise, 3000.0f) << "the text runs well below the screen";
    // 300 frames are 15 s, half a pass, so half the rise is due; the tolerance is about one frame
    // of scrolling.
    runFrames(300, kStep);
    EXPECT_NEAR(content->getPositionY(), 720.0f + rise / 2.0f, perFrame + 0.5f);
    EXPECT_FLOAT_EQ(content->getPositionX(), 1280.0f);
    // Two more passes, frame by frame: each jump back comes every 30 s.
    std::vector<int> jumps;
    float highest = 0.0f;
    float previous = content->getPositionY();
    // Goes on from the 300 frames already run up to 75 s. The wraps fall near frames 600 and 1200,
    // and the next, at 1800, lies outside the loop.
    for (int frame = 300; frame < 1500; ++frame) {
        runFrames(1, kStep);
        const float y = content->getPositionY();
        highest = std::max(highest, y);
        // The roll climbs steadily, so a lower y than in the frame before can only be the jump
        // back to the start.
        if (y < previous) {
            jumps.push_back(frame + 1);
            EXPECT_NEAR(y, 720.0f, 2.0f * perFrame) << "back at the start";
        }
        previous = y;
    }
    ASSERT_EQ(jumps.size(), 2u);
    EXPECT_NEAR(jumps[0], 600, 2);
    EXPECT_NEAR(jumps[1], 1200, 2);
    // The top is seen through whole frames, so the highest y met may fall short of the end by a
    // frame or two.
    EXPECT_NEAR(highest, 720.0f + rise, 2.0f * perFrame) << "the last names leave the upper edge";
}

TEST_F(CutsceneCreditsTest, TheEndOfStoryRollPopsTheQuestionMarkAndStopsOnTheThanks) {
    CutsceneCredits* credits = Show(CutsceneCredits::EndOfStoryCredits);
    ASSERT_NE(credits, nullptr);
    Scena::Label* mark = credits->GetQuestionMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getString(), "?");
    const Scena::Node* content = credits->GetContent();
    // The clock from here on: 1.95 s, 2.45 s, 3.05 s, 5.05 s, 18.05 s, 35.05 s and 45.05 s. The
    // early stops lie just beside a change at 2, 3 or 5 s, so altering one run shifts all the
    // later checks.
    runFor(1.95f, kStep);
    EXPECT_EQ(mark->getOpacity(), 0) << "invisible for 2 s";
    runFor(0.5f, kStep);
    // At 2.45 s the mark must be partly faded in; the two bounds together rule out a jump straight
    // to full opacity.
    EXPECT_GT(mark->getOpacity(), 0);
    EXPECT_LT(mark->getOpacity(), 255);
    runFor(0.6f, kStep);
    EXPECT_EQ(mark->getOpacity(), 255) << "full after 3 s";
    EXPECT_FLOAT_EQ(mark->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(mark->getRotation(), 5.0f);
    EXPECT_EQ(content->getPosition(), Vec2(1280.0f, 720.0f)) << "still until 5 s";
    runFor(2.0f, kStep);
    EXPECT_GT(content->getPositionY(), 720.0f) << "scrolling from 5 s";
    runFor(13.0f, kStep);
    // Mid-scroll the side pictures stand beside the text at both edges.
    const Scena::Image frame = DrawAndKeep("credits-roll-story");
    // Counts samples that differ from the purple field, taking one pixel in four each way. A strip
    // 160 wide and 576 high gives 40 x 144 = 5760 samples, so the 100 asked for is under 2 per
    // cent.
    const auto pictured = [&frame](int fromX, int toX) {
        int count = 0;
        for (int y = 0; y < 576; y += 4) {
            for (int x = fromX; x < toX; x += 4) {
                count += ColourAt(frame, x, y) != (Scena::Color4B{26, 0, 36, 255}) ? 1 : 0;
            }
        }
        return count;
    };
    // The two strips mirror each other about x = 512: 40 to 200 against 824 to 984.
    EXPECT_GT(pictured(40, 200), 100) << "the left column";
    EXPECT_GT(pictured(824, 984), 100) << "the right column";
    runFor(17.0f, kStep);
    // The height at which a label at the cursor stands at 720. With a cursor of -9360 the content
    // stops at 10080, and 10080 - 9360 = 720.
    const float stop = 720.0f - credits->GetCursor();
    EXPECT_FLOAT_EQ(content->getPositionY(), stop) << "the thank-you text at the centre";
    // Ten more seconds show that this roll neither drifts on nor wraps as the menu roll does.
    runFor(10.0f, kStep);
    EXPECT_FLOAT_EQ(content->getPositionY(), stop) << "and still from then on";
    // Without the flag the loop would pass unnoticed if no thank-you label were found.
    bool thanksCentred = false;
    for (const Scena::Node* child : content->getChildren()) {
        const auto* label = dynamic_cast<const Scena::Label*>(child);
        if (label != nullptr && label->getString().rfind("Thank you", 0) == 0) {
            EXPECT_FLOAT_EQ(label->getPositionY(), credits->GetCursor());
            EXPECT_FLOAT_EQ(content->getPositionY() + label->getPositionY(), 720.0f);
            thanksCentred = true;
        }
    }
    EXPECT_TRUE(thanksCentred);
}

TEST_F(CutsceneCreditsTest, SidePicturesStandInTwoColumnsWithTheirOwnOffsetsEachShowing) {
    std::vector<std::vector<float>> xs;
    std::vector<std::vector<float>> ys;
    // Fixed seeds make the random offsets repeatable; two of them are needed to tell what depends
    // on chance, the x, from what does not, the y.
    for (const uint32_t seed : {7u, 8u}) {
        SCOPED_TRACE(seed);
        Zavediduver::EasyRandom::Seed(seed);
        CutsceneCredits* credits = Show(CutsceneCredits::EndOfStoryCredits);
        ASSERT_NE(credits, nullptr);
        // The stretch from the first picture at -1440 down to 720 above the thank-you text. A
        // cursor of -9360 gives 7200, so ten pictures stand 720 apart and twelve stand 600 apart.
        const float span = -1440.0f - credits->GetCursor() - 720.0f;
        std::vector<float> showingX;
        std::vector<float> showingY;
        for (const float columnX : {-980.0f, 980.0f}) {
            const std::vector<const Scena::Node*> column = Column(*credits->GetContent(), columnX);
            ASSERT_FALSE(column.empty());
            const float step = span / static_cast<float>(column.size());
            float expected = -1440.0f;
            for (const Scena::Node* picture : column) {
                EXPECT_NEAR(picture->getPositionX(), columnX, 50.0f);
                EXPECT_EQ(picture->getPositionY(), expected);
                EXPECT_EQ(picture->getPositionY(), std::trunc(picture->getPositionY()))
                    << "whole numbers";
                // Cut to a whole number at every picture, not once at the end, because the exact
                // comparison above needs the same running value. Truncation goes toward zero, so
                // -1540.5 becomes -1540, and a column can end up to about one unit per picture too
                // high; the tolerance below grows with the column for that reason.
                expected = std::trunc(expected - step);
                showingX.push_back(picture->getPositionX());
                showingY.push_back(picture->getPositionY());
            }
            // The last picture stands within a step of the screen above the thank-you text.
            EXPECT_NEAR(column.back()->getPositionY(), credits->GetCursor() + 720.0f + step,
                        column.size() + 1.0f);
        }
        xs.push_back(showingX);
        ys.push_back(showingY);
    }
    // The x values must differ between the seeds, or the offsets would not be random at all; the
    // heights come from the layout alone.
    EXPECT_NE(xs[0], xs[1]) << "another seed, other offsets";
    EXPECT_EQ(ys[0], ys[1]) << "the same heights";
}

TEST_F(CutsceneCreditsTest, SidePicturesCarryTheirCaptionsAndTheirPieces) {
    CutsceneCredits* credits = Show(CutsceneCredits::EndOfStoryCredits);
    ASSERT_NE(credits, nullptr);
    std::vector<std::string> captions;
    for (const float columnX : {-980.0f, 980.0f}) {
        for (const Scena::Node* picture : Column(*credits->GetContent(), columnX)) {
            const Scena::Label* caption = nullptr;
            for (const Scena::Node* child : picture->getChildren()) {
                if (const auto* label = dynamic_cast<const Scena::Label*>(child)) {
                    caption = label;
                }
            }
            // Stops the test before the caption is read; a picture without a label would otherwise
            // be a null access below.
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getLocalZOrder(), 1);
            EXPECT_FLOAT_EQ(caption->getPositionX(), picture->getContentSize().width / 2.0f);
            // The caption is centred under the picture with its upper edge 5 below the picture's
            // lower edge: a caption 40 high has its middle at -25.
            EXPECT_FLOAT_EQ(caption->getPositionY(),
                            -5.0f - caption->getContentSize().height / 2.0f)
                << caption->getString();
            captions.push_back(caption->getString());
        }
    }
    // In the order the columns are read: ten from the left, Vivav to Pearl, then twelve from the
    // right, PART to Alaking. Within a column the order is that of the content's children, so a
    // picture added or moved changes this list.
    const std::vector<std::string> expected = {"Vivav",
                                               "Viz",
                                               "Oomba Cat",
                                               "Dareva, the sentient\ndancing microphone",
                                               "Tommy the baby",
                                               "Sheen the teen",
                                               "Megan the woman",
                                               "Stan the man",
                                               "Olivia the grandma",
                                               "Pearl the girl",
                                               "PART",
                                               "Gravity Tunnel",
                                               "Celebration Grill",
                                               "Gravity Tunnel S",
                                               "Crosswalk of Esteem",
                                               "Merry Walkway",
                                               "Flash",
                                               "Chilton",
                                               "Zayne",
                                               "Cutner & Wendy",
                                               "Stick",
                                               "Alaking"};
    EXPECT_EQ(captions, expected);
}

TEST_F(CutsceneCreditsTest, TheCreditsSceneShowsTheMenuRollOverItsPurpleField) {
    ZUICreditsScene* scene = ZUICreditsScene::create(5);
    ASSERT_NE(scene, nullptr);
    director().runWithScene(scene);
    runFrames(1, 0.0f);
    CutsceneCredits* roll = scene->GetCreditsRoll();
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->GetType(), CutsceneCredits::MenuCredits);
    EXPECT_FLOAT_EQ(roll->getScale(), RLM::GetStandardAssetScale());
    // The logo rises into view over the first seconds.
    runFor(4.0f, kStep);
    const Scena::Image frame = DrawAndKeep("credits-roll-menu");
    // A point just left of the middle band scanned below, where the field must show with no text
    // or logo over it.
    const Scena::Color4B field = ColourAt(frame, 300, 500);
    EXPECT_EQ(field, (Scena::Color4B{26, 0, 36, 255}));
    // Counts samples whose channels average above 150. The field adds up to 26 + 0 + 36 = 62, far
    // under the 450 needed, so it never counts; 20 hits are asked of 100 x 144 samples.
    int lit = 0;
    for (int y = 0; y < 576; y += 4) {
        for (int x = 312; x < 712; x += 4) {
            const Scena::Color4B at = ColourAt(frame, x, y);
            lit += (at.r + at.g + at.b > 3 * 150) ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 20) << "the logo or the text in the middle";
}

} // namespace
