#include "engine/assets/FileUtils.h"
#include "engine/assets/FontMeasurer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

// The font that scripts/install-deps brings; its metrics are the font's, so the tests check
// their shape (narrow letters are narrower, lines are about a size high), not exact numbers.
const char* const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Labels over a scratch asset root holding a real font, a file that is no font, and nothing
// under the missing name.
class FontMetrics : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_root = std::make_unique<ScratchAssetRoot>("scena-fonts");
        const std::filesystem::path fonts = m_root->path() / "fonts";
        std::filesystem::create_directories(fonts);
        ASSERT_TRUE(std::filesystem::exists(kSystemFont))
            << kSystemFont << " is missing: run scripts/install-deps";
        std::filesystem::copy_file(kSystemFont, fonts / "real.ttf");
        std::ofstream(fonts / "broken.ttf") << "not a font at all";
        FontMeasurer::clearCache();
    }
    void TearDown() override {
        FontMeasurer::clearCache();
        m_root.reset();
        SceneTest::TearDown();
    }

    long logLinesWith(const std::string& text) const {
        return std::count_if(m_log.begin(), m_log.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    std::unique_ptr<ScratchAssetRoot> m_root;
};

TEST_F(FontMetrics, ARealFontGivesItsOwnWidthsAndWrapsAtTheWidth) {
    Label* narrow = Label::createWithTTF("iii", "fonts/real.ttf", 40);
    Label* wide = Label::createWithTTF("WWW", "fonts/real.ttf", 40);
    const float narrowWidth = narrow->getContentSize().width;
    const float wideWidth = wide->getContentSize().width;
    EXPECT_GT(narrowWidth, 3 * 0.1f * 40);
    EXPECT_LT(narrowWidth, 3 * 0.5f * 40) << "narrower than the fixed metrics";
    EXPECT_GT(wideWidth, 3 * 0.5f * 40) << "wider than the fixed metrics";
    EXPECT_LT(wideWidth, 3 * 1.5f * 40);
    const float lineHeight = narrow->getContentSize().height;
    EXPECT_EQ(wide->getContentSize().height, lineHeight);
    EXPECT_GT(lineHeight, 40.0f);
    EXPECT_LT(lineHeight, 1.5f * 40);
    EXPECT_TRUE(m_log.empty()) << m_log.front();

    // Room for "WWW iii" but not for another word: the measured widths decide the break.
    Label* wrapped = Label::createWithTTF("WWW iii WWW", "fonts/real.ttf", 40,
                                          Size(wideWidth + narrowWidth + 20, 0));
    EXPECT_THAT(wrapped->getLines(), ElementsAre("WWW iii", "WWW"));
    EXPECT_EQ(wrapped->getContentSize().height, 2 * lineHeight);
    Label* tooNarrow =
        Label::createWithTTF("WWW iii", "fonts/real.ttf", 40, Size(wideWidth + 5, 0));
    EXPECT_THAT(tooNarrow->getLines(), ElementsAre("WWW", "iii"));

    // Letters sit at the measured advances: "Wi" puts the i's centre half of each further on.
    Label* mixed = Label::createWithTTF("Wi", "fonts/real.ttf", 40);
    mixed->setAdditionalKerning(3);
    const Sprite* w = mixed->getLetter(0);
    const Sprite* i = mixed->getLetter(1);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(i, nullptr);
    EXPECT_FLOAT_EQ(i->getPosition().x - w->getPosition().x,
                    (w->getContentSize().width + i->getContentSize().width) / 2);
    EXPECT_GT(w->getContentSize().width, i->getContentSize().width);
    EXPECT_FLOAT_EQ(mixed->getContentSize().width,
                    w->getContentSize().width + i->getContentSize().width);
    EXPECT_FLOAT_EQ(w->getContentSize().height, lineHeight);
}

TEST_F(FontMetrics, AFontThatCannotBeMeasuredFallsBackToFixedMetricsAndSaysSoOnce) {
    struct Row {
        const char* name;
        std::string file;
        std::string logged;
    };
    const Row rows[] = {
        {"missing file", "fonts/missing.ttf", "font file fonts/missing.ttf not found"},
        {"file that is no font", "fonts/broken.ttf", "font file fonts/broken.ttf cannot be read"},
        {"name stepping out of the root", "../fonts/real.ttf",
         "font file ../fonts/real.ttf not found"},
    };
    for (const Row& row : rows) {
        Label* first = Label::createWithTTF("WWW", row.file, 20);
        Label* second = Label::createWithTTF("iii\nii", row.file, 20);
        EXPECT_EQ(first->getContentSize(), Size(30, 25)) << row.name;
        EXPECT_EQ(second->getContentSize(), Size(30, 50)) << row.name;
        EXPECT_EQ(logLinesWith(row.logged), 1) << row.name;
    }
}

} // namespace
} // namespace Scena::Testing
