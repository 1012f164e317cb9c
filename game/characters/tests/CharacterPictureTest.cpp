/*
 * Draws characters for real and judges the result by reading pixels back. One test builds a grid
 * of six costumes in three poses, steps the animations and draws a single frame; the other draws
 * the customizer with its preview held still. Sample points are chosen in a sprite's own space and
 * converted to world space, so scale, position and parents are accounted for. A pixel counts as
 * drawn when its red, green and blue add up to more than 60.
 */
#include "app/KivoCharacterSaver.h"
#include "core/session/saves/CollectableData.h"
#include "engine/actions/Action.h"
#include "engine/assets/PngWriter.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/scenes/Scene.h"
#include "engine/widgets/Button.h"
#include "game/characters/CharacterCustomizer.h"
#include "game/characters/Vivav2D.h"
#include "game/characters/tests/CharacterTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>

namespace CharacterTesting {
namespace {

using Scena::Testing::pixelAt;

// Every costume in a column, each with its own hats, in the run, idle and win poses (one row
// each), drawn at twice the game's size.
class CharacterPictureTest : public CharacterTest {
protected:
    // Both lists are indexed by column. The run and win rows wear these hats and the idle row
    // wears the second list, so each costume is seen with two different hats.
    static constexpr std::array<unsigned, 6> kHats{1, 2, 7, 13, 17, 31};
    static constexpr std::array<unsigned, 6> kSecondHats{0, 6, 11, 20, 26, 29};
    static constexpr float kColumn = 170.0f;
    static constexpr float kRow = 190.0f;

    // Rows run downwards while y grows upwards: column 0, row 0 gives (85, 416), and column 5, row
    // 2 gives (935, 36).
    Scena::Vec2 FeetOf(int column, int row) const {
        return {kColumn * (float(column) + 0.5f), 576.0f - kRow * (float(row) + 1.0f) + 30.0f};
    }

    // Returns void because ASSERT_NE may only be used in a void function.
    void Build() {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 6; ++column) {
                const unsigned hat = row == 1 ? kSecondHats[column] : kHats[column];
                // Cells are stored row by row, so row 2, column 3 is index 15. The record lives in
                // the fixture because create() takes it by reference, and this way it stays alive
                // while the test uses the sprite.
                auto& character = m_characters[row * 6 + column];
                character = Zaro::Character(0, Zaro::Hat{static_cast<uint8_t>(hat)},
                                            static_cast<uint8_t>(column));
                Vivav2D* vivav = Vivav2D::create(character, m_unit, m_zOrders, nullptr);
                ASSERT_NE(vivav, nullptr);
                m_map->addChild(vivav);
                vivav->setScale(0.8f);
                vivav->setPosition(FeetOf(column, row));
                m_poses[row * 6 + column] = vivav;
                if (row == 0) {
                    vivav->runAction(vivav->CreateRunAnimation());
                } else if (row == 1) {
                    vivav->runAction(vivav->CreateIdleAnimation());
                } else {
                    vivav->runAction(vivav->CreateWinAnimation());
                }
            }
        }
        // Mid-stride, and two frames into the idle.
        StepFor(4.5f / 24, 1.0f / 24);
    }

    // A point halfway across the frame and 38% of the way up: in a frame of 200 by 250 that is
    // (100, 95) in the sprite's own space.
    static Scena::Vec2 ShirtOf(const Vivav2D& vivav) {
        const Scena::Size& size = vivav.getContentSize();
        return vivav.convertToWorldSpace(Scena::Vec2(size.width / 2, size.height * 0.38f));
    }

    // Looks at every second unit of the sprite's box in both directions and stops at the first lit
    // pixel. The sum must exceed 60, so (20, 20, 20) does not count and (21, 20, 20) does. A
    // sprite of zero size has no sample points and gives false.
    static bool DrawnInside(const Scena::Image& frame, const Scena::Node& sprite) {
        const Scena::Size& size = sprite.getContentSize();
        for (float y = 0; y < size.height; y += 2) {
            for (float x = 0; x < size.width; x += 2) {
                const Scena::Color4B pixel =
                    pixelAt(frame, sprite.convertToWorldSpace(Scena::Vec2(x, y)));
                if (int(pixel.r) + pixel.g + pixel.b > 60) {
                    return true;
                }
            }
        }
        return false;
    }

    // Both arrays share the index row * 6 + column. The poses are plain pointers; the map holds
    // the sprites as its children.
    std::array<Zaro::Character, 18> m_characters;
    std::array<Vivav2D*, 18> m_poses{};
};

TEST_F(CharacterPictureTest, EveryCostumeRunsIdlesAndWinsWithItsHat) {
    Build();
    const Scena::Image frame = Draw();
    // The picture stays in the system's temporary directory, as nothing here deletes it.
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / "velmora-characters.png";
    EXPECT_EQ(Scena::PngWriter::write(frame, out.string()), "");

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            Vivav2D* vivav = m_poses[row * 6 + column];
            SCOPED_TRACE(std::to_string(row) + " " + std::to_string(column));
            // The shirt is drawn over the black background.
            const Scena::Color4B shirt = pixelAt(frame, ShirtOf(*vivav));
            EXPECT_GT(int(shirt.r) + shirt.g + shirt.b, 60);
            // Something of every hat shows inside its picture's box.
            for (Scena::Sprite* hat : vivav->GetHat().GetSprites()) {
                EXPECT_TRUE(DrawnInside(frame, *hat)) << hat->getSpriteFrame()->getName();
            }
        }
    }
    // Each costume has a shirt of its own colour.
    for (int column = 0; column < 6; ++column) {
        // Index 12 starts the win row. Starting from column + 1 compares each pair once, 5 + 4 + 3
        // + 2 + 1 = 15 pairs, and never a costume with itself.
        for (int other = column + 1; other < 6; ++other) {
            EXPECT_NE(pixelAt(frame, ShirtOf(*m_poses[12 + column])),
                      pixelAt(frame, ShirtOf(*m_poses[12 + other])))
                << column << " " << other;
        }
    }
}

TEST_F(CharacterPictureTest, TheCustomizerShowsItsRowsOverTheLivePreview) {
    // MyCharacter is static and so shared by the whole process; it is set and saved before the
    // customizer is created.
    KivoCharacterSaver::MyCharacter = Zaro::Character(0, Zaro::Hat{13}, 4);
    KivoCharacterSaver::Save();
    Zaro::CollectableData collected;
    collected.hats = {30234, 30246, 30250};
    CharacterCustomizer* customizer = CharacterCustomizer::create(collected);
    ASSERT_NE(customizer, nullptr);
    customizer->setScale(0.8f);
    m_scene->addChild(customizer);
    customizer->setPosition(512, 288);
    // Actions are stopped before the pose is set, or a running animation could put its own frame
    // back during the next step and the sampled pixels would depend on timing.
    customizer->GetPreview()->stopAllActions();
    customizer->GetPreview()->SetStaticPose();
    Step(1.0f / 60);
    const Scena::Image frame = Draw();
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / "velmora-customizer.png";
    EXPECT_EQ(Scena::PngWriter::write(frame, out.string()), "");
    auto* preview = dynamic_cast<Vivav2D*>(customizer->GetPreview());
    ASSERT_NE(preview, nullptr);
    const Scena::Color4B shirt = pixelAt(frame, ShirtOf(*preview));
    EXPECT_GT(int(shirt.r) + shirt.g + shirt.b, 60);
    // Index 1 is the second sprite of the hat, so the hat chosen above must be one made of at
    // least two.
    EXPECT_TRUE(DrawnInside(frame, *preview->GetHat().GetSprites()[1]));
    EXPECT_TRUE(DrawnInside(frame, *customizer->GetArrow(2, true)));
    // One picture serves both sides: it points left and the right-hand arrows mirror it, so each
    // arrow is narrow at its outer tip and wide at its inner base.
    auto drawn = [&](const Scena::Node& arrow, float s, float t) {
        // s and t are fractions of the arrow's width and height, counted from its bottom-left
        // corner.
        const Scena::Size& size = arrow.getContentSize();
        const Scena::Color4B pixel =
            pixelAt(frame, arrow.convertToWorldSpace({s * size.width, t * size.height}));
        return int(pixel.r) + pixel.g + pixel.b > 60;
    };
    for (int row = 0; row < 3; ++row) {
        for (bool right : {false, true}) {
            SCOPED_TRACE(std::to_string(row) + (right ? " right" : " left"));
            const Scena::Node& arrow = *customizer->GetArrow(row, right);
            // The fractions change sides because the right-hand arrow's picture is mirrored inside
            // the node, whose own x axis still runs the same way. A negative scale on the node
            // would mirror that axis as well and leave the tip at 0.15.
            const float tip = right ? 0.85f : 0.15f;
            const float base = right ? 0.2f : 0.8f;
            EXPECT_TRUE(drawn(arrow, tip, 0.5f));
            // This check tells the direction: at a fifth of the height the tip is empty but the
            // base is filled. An arrow facing the wrong way would be filled here and fail.
            EXPECT_FALSE(drawn(arrow, tip, 0.2f));
            EXPECT_TRUE(drawn(arrow, base, 0.2f));
        }
    }
    // Taken off the scene before the fixture is torn down. The customizer and preview pointers
    // must not be used after this, since the scene's reference may have been the last.
    customizer->removeFromParent();
}

} // namespace
} // namespace CharacterTesting
