// The in-map modes' HUD factory: which kinds make a HUD, and the refusals of records of the
// wrong class or numbers that name no mode.
#include "game/elements/factory/LogicalMapElementKivo2DFactory.h"

#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/session/tests/FakeZaroClient.h"
#include "game/elements/factory/ElementHooks.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Hands records straight to the factory and checks that it returns null or throws. The factory is
// given the addresses of two slots, and a test reads the slots afterwards to see whether anything
// was written. Creators are looked up in a shared table, which a test may fill with its own
// function, so the table is put back to its defaults after a test.
class LogicalMapElementKivo2DFactoryTest : public ::testing::Test {
protected:
    void TearDown() override { LogicalHuds() = LogicalHudCreators(); }

    Zaro::testing::FakeZaroClient m_client{1};
    MultiplayerInGameBaseHUD* m_hud = nullptr;
    MultiplayerSecondaryScoreManager* m_scores = nullptr;
    LogicalMapElementKivo2DFactory m_factory{&m_client, &m_hud, &m_scores};
};

TEST_F(LogicalMapElementKivo2DFactoryTest, OtherKindsMakeNothingAndLeaveTheSlots) {
    int calls = 0;
    // Captures calls by reference, so it must not stay in the shared table after the test.
    LogicalHuds().ascendo = [&](auto&, auto&, auto**) -> Scena::Node* {
        ++calls;
        return nullptr;
    };
    // 50001 lies just below 50002 and 50003, the kinds refused in the next test.
    for (uint32_t kind : {50001u, 20023u, 0u}) {
        Zaro::MapElement element;
        element.mapElementID = kind;
        EXPECT_EQ(m_factory.CreateKivoOnly(&element), nullptr) << kind;
    }
    EXPECT_EQ(m_factory.CreateKivoOnly(nullptr), nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m_hud, nullptr);
    EXPECT_EQ(m_scores, nullptr);
}

TEST_F(LogicalMapElementKivo2DFactoryTest, RefusalsNameWhatIsWrong) {
    // The kind is right but the class is not, so the check must look at the record's type.
    Zaro::FreeMapElement wrongAscendo;
    wrongAscendo.mapElementID = 50002;
    Zaro::FreeMapElement wrongRace;
    wrongRace.mapElementID = 50003;
    Zaro::AscendoModeElement unknownAscendo;
    unknownAscendo.mapElementID = 50002;
    unknownAscendo.elementNumber = 7;
    Zaro::RaceModeElement unknownRace;
    unknownRace.mapElementID = 50003;
    unknownRace.elementNumber = 8;
    const struct {
        Zaro::MapElement* element;
        const char* message;
    } rows[] = {
        {&wrongAscendo, "not ascendo mode element"},
        {&wrongRace, "not race mode element"},
        {&unknownAscendo, "No such element number"},
        {&unknownRace, "No such element number"},
    };
    for (const auto& row : rows) {
        try {
            m_factory.CreateKivoOnly(row.element);
            // Reached only when no exception came; the failure is non-fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << row.message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

} // namespace
