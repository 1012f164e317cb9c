/*
 * Drives Vivav2D through its costumes, hats, animations, sounds and labels, stepping time by hand
 * and looking at the nodes and recorded sounds after each step. A test sets the colour and hat in
 * m_character, calls Make to put a sprite in the map, runs an action on it and samples it. Samples
 * are mostly taken half a frame after a change of picture, so rounding in the clock can't decide
 * which picture is seen. Sound checks read m_sounds.plays, which grows during a test, so counts
 * there depend on what ran before.
 */
#include "core/view/units/SteerableXD.h"
#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/Label.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/characters/Character2DFactory.h"
#include "game/characters/Character2DReplacer.h"
#include "game/characters/ResetableSprite.h"
#include "game/characters/Vivav2D.h"
#include "game/characters/Vivav2DConstants.h"
#include "game/characters/tests/CharacterTestFixture.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace CharacterTesting {
namespace {

// The run, fall, spike and zap tests count time in this unit; the idle test uses steps of 1/12 s
// instead.
constexpr float kFrame = 1.0f / 24.0f;

// Does nothing when asked to replace. Its presence is what counts: the run test hears footsteps
// from a Vivav made with a replacer and none from one made with null.
class NoReplacer final : public Character2DReplacer {
public:
    void Replace(Scena::Sprite*, const Zaro::Character&) override {}
};

class VivavTest : public CharacterTest {
protected:
    // Builds a sprite from the present m_character, so colour and hat must be set before the call.
    // The sprite is added to the map, which then keeps it.
    Vivav2D* Make(Character2DReplacer* replacer = nullptr) {
        Vivav2D* vivav = Vivav2D::create(m_character, m_unit, m_zOrders, replacer);
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns one.
        EXPECT_NE(vivav, nullptr);
        m_map->addChild(vivav);
        vivav->setPosition(300, 200);
        return vivav;
    }

    // A sprite with no frame gives an empty text, so a comparison fails with a readable message
    // instead of following a null pointer.
    static std::string FrameOf(const Scena::Sprite& sprite) {
        return sprite.getSpriteFrame() != nullptr ? sprite.getSpriteFrame()->getName() : "";
    }

    // The frame shown in the middle of each 1/24 s of an action run from now.
    std::vector<std::string> SampleFrames(Scena::Sprite& sprite, int samples, float step) {
        std::vector<std::string> frames;
        // The half step moves the samples to the middle of each interval: with a step of 1/24 s
        // they fall at 1/48, 3/48, 5/48 s and so on. The clock ends half a step beyond the last
        // interval.
        Step(step / 2);
        for (int i = 0; i < samples; ++i) {
            frames.push_back(FrameOf(sprite));
            Step(step);
        }
        return frames;
    }

    // Matches the whole file name. Sounds with several variants are checked by their prefix in the
    // tests instead.
    std::vector<RecordingPositionAudio::Play> SoundsOf(const std::string& file) const {
        std::vector<RecordingPositionAudio::Play> found;
        for (const auto& play : m_sounds.plays) {
            if (play.file == file) {
                found.push_back(play);
            }
        }
        return found;
    }

    Zaro::Character m_character;
    NoReplacer m_replacer;
};

TEST_F(VivavTest, EachColourWearsItsCostumePrefix) {
    struct Row {
        unsigned char colour;
        const char* still;
        const char* firstRun;
    };
    const Row rows[] = {
        {0, "vivav_cool.png", "vivav_run_01.png"},
        {1, "plumber_vivav_cool.png", "plumber_vivav_run_01.png"},
        {2, "solo_vivav_cool.png", "solo_vivav_run_01.png"},
        {3, "cyber_vivav_cool.png", "cyber_vivav_run_01.png"},
        {4, "kamehameha_vivav_cool.png", "kamehameha_vivav_run_01.png"},
        {5, "bling_vivav_cool.png", "bling_vivav_run_01.png"},
    };
    for (const Row& row : rows) {
        m_character.colour = row.colour;
        Vivav2D* vivav = Make();
        EXPECT_EQ(FrameOf(*vivav), row.still);
        vivav->runAction(vivav->CreateRunAnimation());
        // Half a frame in, the first run picture is showing and the second is not yet due.
        Step(kFrame / 2);
        EXPECT_EQ(FrameOf(*vivav), row.firstRun);
        EXPECT_EQ(vivav->getAnchorPoint(), Scena::Vec2(0.5f, 0.05f));
        vivav->removeFromParent();
    }
}

TEST_F(VivavTest, AColourWithoutACostumeIsDrawnPlainAndTheRecordKeepsIt) {
    // The costume rows above end at colour 5 and the hat tables at 31, so 9 and 40 both lie
    // outside them.
    m_character.colour = 9;
    m_character.hat = Zaro::Hat{40};
    Vivav2D* vivav = Make();
    EXPECT_EQ(FrameOf(*vivav), "vivav_cool.png");
    EXPECT_TRUE(vivav->GetHat().IsEmpty());
    // The record keeps 9 although the sprite is drawn plain; the fallback concerns the pictures
    // only.
    EXPECT_EQ(vivav->GetCharacter().colour, 9);
    vivav->SetColor(12);
    vivav->Refresh();
    EXPECT_EQ(vivav->GetPrefix(), "");
}

TEST_F(VivavTest, HatsOfTwoPicturesSitBehindAndInFrontAndSinglePicturesAlone) {
    m_character.hat = Zaro::Hat{1};
    Vivav2D* capped = Make();
    // ASSERT stops the test here if the count is wrong, since the next lines index both sprites.
    // Index 0 is the back picture and index 1 the front one.
    ASSERT_EQ(capped->GetHat().GetCount(), 2u);
    Scena::Sprite* back = capped->GetHat().GetSprites()[0];
    Scena::Sprite* front = capped->GetHat().GetSprites()[1];
    EXPECT_EQ(FrameOf(*back), "hat_cap_back.png");
    EXPECT_EQ(FrameOf(*front), "hat_cap_front.png");
    EXPECT_EQ(back->getLocalZOrder(), -1);
    EXPECT_EQ(back->getParent(), capped);
    const Scena::Size size = front->getContentSize();
    // The expected place is the hat's attach point plus half the picture's size. Both pictures
    // must share it, or the two halves of the hat would come apart.
    const Scena::Vec2 place = Scena::Vec2(size.width / 2, size.height / 2) + Scena::Vec2(26.501f, 108.465f);
    EXPECT_EQ(front->getPosition(), place);
    EXPECT_EQ(back->getPosition(), place);
    // The copies are a second set of the hat's sprites, used when the body is thrown about, and
    // must match the worn hat in number.
    EXPECT_EQ(capped->GetHatCopies().GetCount(), 2u);

    m_character.hat = Zaro::Hat{2};
    Vivav2D* haloed = Make();
    ASSERT_EQ(haloed->GetHat().GetCount(), 1u);
    EXPECT_EQ(FrameOf(*haloed->GetHat().GetSprites()[0]), "hat_halo.png");

    m_character.hat = Zaro::Hat{0};
    Vivav2D* bare = Make();
    EXPECT_TRUE(bare->GetHat().IsEmpty());
    EXPECT_TRUE(bare->GetHatCopies().IsEmpty());
}

TEST_F(VivavTest, TheFactoryMakesVivavForKindZeroOnly) {
    Character2DFactory factory(m_zOrders);
    m_character.characterType = 1;
    try {
        factory.Create(m_character, m_unit, nullptr);
        // Reached only if Create doesn't throw for kind 1.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such character type");
    }
    // The refused kind must leave nothing behind in the map.
    EXPECT_EQ(m_map->getChildrenCount(), 0u);
    m_character.characterType = 0;
    Character2D* sprite = factory.Create(m_character, m_unit, nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(dynamic_cast<Vivav2D*>(sprite), nullptr);
    // The factory doesn't attach the sprite; its caller chooses the parent.
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_NE(sprite->GetSteerableXD(), nullptr);
}

TEST_F(VivavTest, TheRunPlaysTwelveFramesWithTheHatOnEachAndTwoFootstepsForManagedCharacters) {
    // Hat 3 has two pictures, so index 1 below is its front.
    m_character.hat = Zaro::Hat{3};
    Vivav2D* vivav = Make(&m_replacer);
    Scena::Sprite* front = vivav->GetHat().GetSprites()[1];
    const Scena::Size size = vivav->GetHat().GetContentSize();
    const Scena::Vec2 cool =
        Vivav2DConstants::GetHatCoolAttachPoint(Zaro::Hat{3}) + Scena::Vec2(size.width / 2, size.height / 2);
    vivav->runAction(vivav->CreateRunAnimation());
    Step(kFrame / 2);
    // Picture i shows from i/24 to (i+1)/24 s and is sampled in the middle, the first at 1/48 s.
    // The names count from 01, hence i + 1. After the loop 12.5 frames have passed, just beyond
    // the 0.5 s of one run.
    for (int i = 0; i < 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "vivav_run_%02d.png", i + 1);
        EXPECT_EQ(FrameOf(*vivav), name) << i;
        // The run's track holds offsets from the hat's resting place, so each expected place is
        // that base plus the offset for the same picture.
        const Scena::Vec2 expected = cool + Vivav2DConstants::m_hatRunAttachPoints[i];
        EXPECT_NEAR(front->getPositionX(), expected.x, 1e-3) << i;
        EXPECT_NEAR(front->getPositionY(), expected.y, 1e-3) << i;
        Step(kFrame);
    }
    const auto steps = SoundsOf("sound/footstep1.mp3");
    ASSERT_EQ(steps.size(), 2u);
    // 0.25 s is six frames, so the two steps split the twelve-frame run evenly.
    EXPECT_NEAR(steps[1].at - steps[0].at, 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(steps[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(steps[1].volume, 0.5f);
    EXPECT_EQ(steps[0].node, vivav);

    Vivav2D* preview = Make();
    // Drops the footsteps already recorded, so that the check below hears only the preview, which
    // has no replacer.
    m_sounds.plays.clear();
    preview->runAction(preview->CreateRunAnimation());
    StepFor(0.5f, kFrame);
    EXPECT_TRUE(SoundsOf("sound/footstep1.mp3").empty());
}

TEST_F(VivavTest, TheIdlePlaysItsSixFramesForthAndBackWhileTheHatFollows) {
    // Hat 6 has a single picture, so index 0 is the whole hat.
    m_character.hat = Zaro::Hat{6};
    Vivav2D* vivav = Make();
    Scena::Sprite* crown = vivav->GetHat().GetSprites()[0];
    const Scena::Size size = crown->getContentSize();
    const Scena::Vec2 base =
        Vivav2DConstants::GetHatIdleAttachPoint(Zaro::Hat{6}) + Scena::Vec2(size.width / 2, size.height / 2);
    // The fixed seed makes the random choice of idle repeatable. The test still reads which idle
    // it got from the first picture's name.
    Zavediduver::EasyRandom::Seed(7);
    vivav->runAction(vivav->CreateIdleAnimation());
    // The idle changes picture every 1/12 s, so 1/24 s lands in the middle of the first one.
    Step(1.0f / 24);
    const std::string first = FrameOf(*vivav);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. The sound checks below use the same form.
    ASSERT_EQ(first.rfind("vivav_idle", 0), 0u) << first;
    ASSERT_EQ(first.substr(first.size() - 7), "_01.png") << first;
    std::vector<Scena::Vec2> places;
    std::vector<std::string> frames;
    // Sample i is taken at (i + 0.5)/12 s. Sixteen samples cover the forward part of 8/12 s and
    // the six pictures of the way back.
    for (int i = 0; i < 16; ++i) {
        frames.push_back(FrameOf(*vivav));
        places.push_back(crown->getPosition());
        Step(1.0f / 12);
    }
    // Cuts off the six characters of "01.png" and keeps the underscore, so the expected names can
    // be built for whichever idle was chosen.
    const std::string stem = first.substr(0, first.size() - 6);
    const std::vector<std::string> expected{
        stem + "01.png", stem + "02.png", stem + "03.png", stem + "04.png", stem + "05.png",
        stem + "06.png"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(frames[i], expected[i]) << i;
    }
    // The hat's forward track: the base, then the six offsets.
    EXPECT_NEAR(places[0].x, base.x, 1e-3);
    // The hat runs one place behind the offsets: sample 1 has offset 0 and sample 6 has offset 5.
    for (int i = 1; i < 7; ++i) {
        const Scena::Vec2 want = base + Vivav2DConstants::m_hatIdleAttachPoints[i - 1];
        EXPECT_NEAR(places[i].x, want.x, 1e-3) << i;
        EXPECT_NEAR(places[i].y, want.y, 1e-3) << i;
    }
    // Back again: the reversed frames after the forward spawn of 8/12 s.
    EXPECT_EQ(frames[8], expected[5]);
    // The way back starts at sample 8 with picture 06, so its sixth picture, 01, is at sample 13.
    // The pictures at samples 6 and 7 are not checked.
    EXPECT_EQ(frames[13], expected[0]);
}

TEST_F(VivavTest, AFallHidesVivavAndSinksThreeLoosePiecesThatAllGo) {
    m_character.hat = Zaro::Hat{1};
    Vivav2D* vivav = Make();
    // Counted after Make, so Vivav himself is included and only the loose pieces add to it.
    const std::size_t before = m_map->getChildrenCount();
    vivav->runAction(vivav->CreateFall0Animation());
    Step(kFrame);
    EXPECT_FALSE(vivav->isVisible());
    ASSERT_EQ(m_map->getChildrenCount(), before + 3);
    std::vector<std::string> pieces;
    for (Scena::Node* child : m_map->getChildren()) {
        if (child != vivav) {
            // The cast is unchecked and relies on Vivav's only company in the map being sprites.
            pieces.push_back(FrameOf(*static_cast<Scena::Sprite*>(child)));
        }
    }
    // Sorted so that the order in which the pieces were added doesn't matter.
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (std::vector<std::string>{"hat_cap_back.png", "vivav_fall_01.png",
                                                "vivav_giblet_sunglasses.png"}));
    // With the frame already stepped this is about 1.24 s, by which time the pieces must have
    // removed themselves.
    StepFor(1.2f, kFrame);
    EXPECT_EQ(m_map->getChildrenCount(), before);
    ASSERT_EQ(m_sounds.plays.size(), 1u);
    EXPECT_EQ(m_sounds.plays[0].file.rfind("sound/fall_straight", 0), 0u);

    m_character.hat = Zaro::Hat{0};
    Vivav2D* bare = Make();
    const std::size_t count = m_map->getChildrenCount();
    bare->runAction(bare->CreateFall0Animation());
    Step(kFrame);
    // Without a hat only the body and the sunglasses fall, so two pieces are added instead of
    // three.
    EXPECT_EQ(m_map->getChildrenCount(), count + 2);
}

TEST_F(VivavTest, SpikesBounceTheBodyThenThrowItsPartsWithTheirSounds) {
    m_character.colour = 3;
    m_character.hat = Zaro::Hat{2};
    Vivav2D* vivav = Make();
    vivav->runAction(vivav->CreateSpikedAnimation());
    Step(kFrame / 2);
    EXPECT_FALSE(vivav->isVisible());
    Scena::Node* explosion = vivav->GetExplosion();
    ASSERT_NE(explosion, nullptr);
    // The explosion sits in the map beside Vivav, not under him, as he is hidden while it plays.
    EXPECT_EQ(explosion->getParent(), m_map);
    EXPECT_EQ(explosion->getPositionX(), vivav->getPositionX());
    EXPECT_GT(explosion->getPositionY(), vivav->getPositionY());
    EXPECT_EQ(explosion->getLocalZOrder(), vivav->getLocalZOrder());
    ResetableSprite* body = vivav->GetBodyDummy();
    EXPECT_TRUE(body->isVisible());
    EXPECT_EQ(FrameOf(*body), "cyber_vivav_spike_01.png");
    // The ten parts exist from the start but stay hidden until the bounce is over.
    ASSERT_EQ(body->GetParts().size(), 10u);
    for (Scena::Sprite* part : body->GetParts()) {
        EXPECT_FALSE(part->isVisible());
    }
    // The halo copy rides on the body dummy.
    ASSERT_EQ(vivav->GetHatCopies().GetCount(), 1u);
    EXPECT_EQ(vivav->GetHatCopies().GetSprites()[0]->getParent(), body);
    ASSERT_EQ(m_sounds.plays.size(), 1u);
    EXPECT_EQ(m_sounds.plays[0].file.rfind("sound/spike/hit", 0), 0u);
    // The 4 spiked frames beside the hat's 7 turns, then 3 loops of 4, at 1/24 s each.
    std::vector<std::string> frames;
    // Half a frame has already passed, so frames[i] is seen i + 1.5 frames after the start.
    for (int i = 0; i < 17; ++i) {
        Step(kFrame);
        frames.push_back(FrameOf(*body));
    }
    // The opening lasts seven frames, set by the hat's turns. At 3.5 frames the fourth picture has
    // come, and at 6.5 it is still held. The loops start at 7: sample 7 is 1.5 frames into them
    // (05), sample 13 is 7.5, the last picture of the second round (07), and sample 16 is 10.5,
    // the third of the last round (06).
    EXPECT_EQ(frames[2], "cyber_vivav_spike_04.png");
    EXPECT_EQ(frames[5], "cyber_vivav_spike_04.png");
    EXPECT_EQ(frames[7], "cyber_vivav_spike_05.png");
    EXPECT_EQ(frames[13], "cyber_vivav_spike_07.png");
    EXPECT_EQ(frames[16], "cyber_vivav_spike_06.png");
    ASSERT_EQ(m_sounds.plays.size(), 1u);
    // Two more frames make 19.5, just beyond the 7 + 3 * 4 = 19 of the bounce. That is when the
    // body gives way to its parts and the second sound plays.
    StepFor(2 * kFrame, kFrame);
    EXPECT_FALSE(body->isVisible());
    ASSERT_EQ(m_sounds.plays.size(), 2u);
    EXPECT_EQ(m_sounds.plays[1].file.rfind("sound/bodyExplode/explode", 0), 0u);
    for (Scena::Sprite* part : body->GetParts()) {
        EXPECT_TRUE(part->isVisible());
    }
    StepFor(1.1f, kFrame);
    for (Scena::Sprite* part : body->GetParts()) {
        EXPECT_EQ(part->getOpacity(), 0) << FrameOf(*part);
        // Parts start at the origin of their parent, so another position proves that each was
        // thrown and didn't merely fade.
        EXPECT_NE(part->getPosition(), Scena::Vec2(0, 0)) << FrameOf(*part);
    }
    // Reset undoes the death: Vivav is visible again at his normal scale of 0.4, and the spawn
    // sound is the latest one recorded.
    vivav->Reset();
    EXPECT_TRUE(vivav->isVisible());
    EXPECT_FLOAT_EQ(vivav->getScaleX(), 0.4f);
    EXPECT_EQ(m_sounds.plays.back().file.rfind("sound/spawn/spawn", 0), 0u);
}

// There is no check at the end: the test passes if taking the map down and one further step run
// through. What it guards is that Vivav's destruction copes with an explosion that is still a
// child of the map.
TEST_F(VivavTest, TheMapCanGoWithTheThrownPartsStillLyingInIt) {
    m_character.hat = Zaro::Hat{1};
    Vivav2D* vivav = Make();
    vivav->runAction(vivav->CreateExplodeAnimation());
    StepFor(0.2f, kFrame);
    ASSERT_EQ(vivav->GetExplosion()->getParent(), m_map);
    // The explosion came after Vivav, so the map releases him first.
    m_map->removeFromParent();
    // Cleared because the map may be gone after its removal and the pointer must not be followed.
    m_map = nullptr;
    Step(kFrame);
}

TEST_F(VivavTest, TheZapFlashesOnlyItsFirstFrameInCostumeThenExplodes) {
    m_character.colour = 5;
    Vivav2D* vivav = Make();
    // The zap is one prepared action handed out at each call, while the run is built anew. That is
    // why the zap is cloned before it runs.
    EXPECT_EQ(vivav->CreateZapAnimation(), vivav->CreateZapAnimation());
    EXPECT_NE(vivav->CreateRunAnimation(), vivav->CreateRunAnimation());
    vivav->runAction(vivav->CreateZapAnimation()->clone());
    const std::vector<std::string> frames = SampleFrames(*vivav, 4, kFrame);
    // Three pictures repeat, so the fourth sample is picture 0 again. Only that one has a costume
    // version, so the prefix must not be put before the other two.
    EXPECT_EQ(frames, (std::vector<std::string>{"bling_vivav_zap_0.png", "vivav_zap_1.png",
                                                "vivav_zap_2.png", "bling_vivav_zap_0.png"}));
    bool sparks = false;
    for (Scena::Node* child : vivav->getChildren()) {
        auto* sprite = dynamic_cast<Scena::Sprite*>(child);
        // Children needn't be sprites, so a failed cast is passed over.
        sparks = sparks || (sprite != nullptr && FrameOf(*sprite).rfind("vivav_zap_spark_", 0) == 0);
    }
    EXPECT_TRUE(sparks);
    // Sampling has used 4.5 frames; twelve more make 16.5, after which the zap must have turned
    // into the explosion.
    StepFor(12.0f / 24, kFrame);
    EXPECT_FALSE(vivav->isVisible());
    EXPECT_EQ(vivav->GetExplosion()->getParent(), m_map);
}

TEST_F(VivavTest, SugarRushRaisesItsTextAndTakesItAway) {
    Vivav2D* vivav = Make();
    const std::size_t children = vivav->getChildrenCount();
    vivav->runAction(vivav->CreateSugarRushAnimation());
    Step(kFrame);
    ASSERT_EQ(vivav->getChildrenCount(), children + 1);
    // The text was added last, so it is the last child.
    auto* label = dynamic_cast<Scena::Label*>(vivav->getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "SUGAR RUSH!");
    EXPECT_EQ(label->getTextColor(), (Scena::Color4B{143, 94, 53, 255}));
    StepFor(1.1f, kFrame);
    EXPECT_EQ(vivav->getChildrenCount(), children);
}

TEST_F(VivavTest, NameLabelsStayReadableWhenMirroredAndHighlightReplacesThem) {
    Vivav2D* vivav = Make();
    vivav->AddPlayerLabel("");
    EXPECT_EQ(vivav->GetLabel(), nullptr);
    // With no label there is nothing to replace, and Highlight must not create one.
    vivav->Highlight();
    EXPECT_EQ(vivav->GetLabel(), nullptr);
    vivav->AddPlayerLabel("Ana");
    Scena::Label* label = vivav->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getFontSize(), 36);
    EXPECT_EQ(label->getPosition(),
              Scena::Vec2(vivav->getContentSize().width / 2, vivav->getContentSize().height + 20));
    vivav->setScaleX(-0.4f);
    // The label turns against its parent: -0.4 times -1 is positive, so the name still reads from
    // left to right.
    EXPECT_FLOAT_EQ(label->getScaleX(), -1);
    vivav->Highlight();
    // Called twice to show that a highlight replaces the label each time; stacked labels would
    // make the count below more than 1.
    vivav->Highlight();
    int labels = 0;
    for (Scena::Node* child : vivav->getChildren()) {
        labels += dynamic_cast<Scena::Label*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(labels, 1);
    EXPECT_FLOAT_EQ(vivav->GetLabel()->getFontSize(), 50);
    EXPECT_EQ(vivav->GetLabel()->getString(), "Ana");
    EXPECT_EQ(vivav->GetLabel()->getOutlineColor(), (Scena::Color4B{0, 212, 170, 255}));
}

TEST_F(VivavTest, WithoutPositionalAudioTheSoundsFailWithTheirMessage) {
    Vivav2D* vivav = Make();
    // Taken away only after the sprite is made, so that Reset is the call that fails. The pointer
    // is static and stays null until something sets it again.
    PositionAudioEngine::m_default = nullptr;
    try {
        vivav->Reset();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "positionAudioEngine not instantiated!");
    }
}

} // namespace
} // namespace CharacterTesting
