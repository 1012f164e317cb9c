// What the third phase's floor kit refuses while a floor is laid out, before any map is written:
// a note puzzle whose tune the game could not play.
#include "content/floors/PhaseThreeKit.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Zaro {
namespace {

TEST(PhaseThreeKit, RefusesATuneThatPlaysNoNoteOfThePuzzle) {
    const struct {
        const char* name;
        std::vector<std::vector<uint32_t>> tunes;
        bool refused;
    } rows[] = {
        {"tunes over the puzzle's two notes", {{0, 1}, {1}}, false},
        {"an empty tune", {{0}, {}}, true},
        {"a tune naming a third note", {{0, 2}}, true},
    };
    for (const auto& row : rows) {
        PhaseThreeFloor floor("tunes", 9, 5);
        if (row.refused) {
            EXPECT_THROW(floor.NotePuzzle({2, 1}, {{4, 2}, {5, 2}}, row.tunes, 0.5f, {6, 1}),
                         std::invalid_argument)
                << row.name;
        } else {
            EXPECT_NO_THROW(floor.NotePuzzle({2, 1}, {{4, 2}, {5, 2}}, row.tunes, 0.5f, {6, 1}))
                << row.name;
        }
    }
}

} // namespace
} // namespace Zaro
