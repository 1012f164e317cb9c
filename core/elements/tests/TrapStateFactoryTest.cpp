/*
 * Checks how RawTrapStateFactory turns a trap number and raw bytes into a state record. The
 * factory looks the number up in the TrapManager, takes the trap's kind and runs the reader
 * registered for that kind. The fixture registers bare traps with chosen kinds, without a world,
 * and the tests cover the record type and size per kind, the refused kinds and numbers, and the
 * replacing of a reader.
 */
#include "core/elements/states/BossState.h"
#include "core/elements/states/FollowHitTrapState.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/SpawningIntervalTrapState.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/RawTrapStateFactory.h"
#include "core/elements/traps/TrapManager.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <typeindex>
#include <vector>

namespace Zaro {
namespace {

using Bytes = std::vector<unsigned char>;

// The factory only reads the kind of the trap under a number, so one trap class serves for
// every kind here.
class StateKindFixture : public ::testing::Test {
protected:
    void AddTrapOfKind(uint32_t number, uint32_t kind) {
        records.push_back(Testing::MakeTrapRecord(kind, number, {1, 1}, {}));
        traps.push_back(std::make_unique<IntervalTrap>(records.back().get(), nullptr));
        manager.AddTrap(traps.back().get());
    }

    // The declaration order matters: members are destroyed from the last to the first, so the
    // manager goes before the traps it points to, and the traps before their records. The vectors
    // hold unique_ptrs, so the raw pointers handed out stay valid when a vector grows.
    std::vector<std::unique_ptr<IntervalTrapElement>> records;
    std::vector<std::unique_ptr<IntervalTrap>> traps;
    TrapManager manager;
};

TEST_F(StateKindFixture, EachTrapKindReadsItsOwnStateRecord) {
    struct Row {
        uint32_t kind;
        std::type_index type;
        Bytes bytes;
    };
    const std::type_index interval = typeid(IntervalTrapState);
    const std::type_index rat = typeid(RatTrapState);
    const std::type_index plain = typeid(InteractiveMapElementState);
    const std::type_index spawning = typeid(SpawningIntervalTrapState);
    const std::type_index arm = typeid(FollowHitTrapState);
    const std::type_index boss = typeid(BossState);
    const Row rows[] = {
        {10003, interval, {0x01, 0x02}},
        {10006, interval, {0x00, 0x01}},
        {10007, interval, {0x00, 0x03}},
        {10008, interval, {0x00, 0x05}},
        {10014, interval, {0x00, 0x00}},
        {10023, interval, {0x00, 0x04}},
        {10026, interval, {0x00, 0x01}},
        {10029, interval, {0x00, 0x04}},
        {10034, interval, {0x00, 0x01}},
        {10039, interval, {0x00, 0x01}},
        {10058, interval, {0x00, 0x01}},
        {10061, interval, {0x01, 0x05}},
        {10009, rat, {0x00, 0x08}},
        {10010, rat, {0x01, 0x00}},
        {10011, rat, {0x00, 0x04}},
        {10038, plain, {0x01}},
        {10024, spawning, {0x00, 0x00, 0x00, 0x00}},
        // One spawned trap door at (3, 7), number 41, hidden, off.
        {10025,
         spawning,
         {0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x03, 0x00, 0x2d, 0x27, 0x00, 0x00, 0x29, 0x00, 0x00,
          0x00, 0x01, 0x03}},
        {10027, arm, {0x00, 0x02, 0x80, 0x00, 0x40, 0x00}},
        {10030, arm, {0x01, 0x05, 0x00, 0x00, 0x00, 0x00}},
        {10052, arm, {0x00, 0x04, 0x10, 0x00, 0x20, 0x00}},
        {10057, arm, {0x00, 0x09, 0x00, 0x00, 0x00, 0x00}},
        {10028, boss, {0x00, 0x07, 0x03}},
        {10049, boss, {0x01, 0x0a, 0x00}},
        {10051, boss, {0x00, 0x01, 0x05}},
    };
    // The factory is made while the manager is still empty; traps added in the loop are found
    // because the lookup happens in Create.
    RawTrapStateFactory factory(manager);
    uint32_t number = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        AddTrapOfKind(number, row.kind);
        // The record's bytes are followed by the next entry's: the factory reads only its own.
        Bytes stream = row.bytes;
        stream.push_back(0xee);
        const auto state =
            factory.Create(number++, Zavediduver::ByteReader(stream.data(), stream.size()));
        ASSERT_NE(state, nullptr);
        // typeid on a reference to a polymorphic object gives the class of the object itself, so
        // this compares the derived record type and not the declared one.
        const auto& created = *state;
        EXPECT_EQ(std::type_index(typeid(created)), row.type);
        EXPECT_EQ(state->GetReadSize(), row.bytes.size());
        // Writing the state back must give exactly the bytes that were read, so a field that is
        // skipped or reordered on one side shows up here.
        Zavediduver::BinaryStream written;
        state->Serialize(written);
        EXPECT_EQ(Bytes(written.GetBuffer().begin(), written.GetBuffer().end()), row.bytes);
    }
}

TEST_F(StateKindFixture, KindsWithoutAStateRecordAreRefusedWithTheirTexts) {
    struct Row {
        uint32_t kind;
        const char* message;
    };
    const Row rows[] = {
        {10012, "Invalid trapID"}, {10013, "Invalid trapID"}, {10031, "Invalid trapID"},
        {10033, "Invalid trapID"}, {10035, "Invalid trapID"}, {10037, "Invalid trapID"},
        {10040, "Invalid trapID"}, {10048, "Invalid trapID"}, {10002, "Invalid trapID"},
        {10062, "Invalid trapID"}, {0, "Invalid trapID"},     {4294967295u, "Invalid trapID"},
    };
    RawTrapStateFactory factory(manager);
    const Bytes bytes{0x00, 0x01};
    // Each kind gets a trap under a number of its own, so Create passes the number lookup and
    // fails on the kind. The kinds include 10002 and 10062, just outside the lowest and highest
    // kinds accepted above, and both ends of the uint32_t range.
    uint32_t number = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        AddTrapOfKind(number, row.kind);
        EXPECT_EQ(Testing::ErrorText([&] {
                      factory.Create(number, Zavediduver::ByteReader(bytes.data(), bytes.size()));
                  }),
                  row.message);
        ++number;
    }
}

TEST_F(StateKindFixture, AStatelessKindIsLoggedAsCritical) {
    AddTrapOfKind(1, 10012);
    RawTrapStateFactory factory(manager);
    Zavediduver::LogCapture log;
    const Bytes bytes{0x00, 0x01};
    EXPECT_THROW(factory.Create(1, Zavediduver::ByteReader(bytes.data(), bytes.size())),
                 std::runtime_error);
    // Comparing the whole list also demands that the failure is logged once and that nothing else
    // is logged.
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"CRITICAL: Invalid trapID when creating trap state 10012"});
}

TEST_F(StateKindFixture, UnknownNumbersAndShortBytesAreErrors) {
    AddTrapOfKind(3, 10003);
    RawTrapStateFactory factory(manager);
    // One byte is too short for the two-byte interval state. Number 4 is refused before that
    // matters, as no trap has it; number 3 is found, so its reader runs out of bytes and throws
    // ReadError.
    const Bytes one{0x00};
    EXPECT_EQ(Testing::ErrorText(
                  [&] { factory.Create(4, Zavediduver::ByteReader(one.data(), one.size())); }),
              "invalid trap number");
    EXPECT_THROW(factory.Create(3, Zavediduver::ByteReader(one.data(), one.size())),
                 Zavediduver::ReadError);
}

TEST_F(StateKindFixture, ALaterRowReplacesTheReaderOfItsKinds) {
    AddTrapOfKind(1, 10024);
    RawTrapStateFactory factory(manager);
    // The two kinds are the ends of an inclusive range. The reader this replaces needs four bytes
    // even for its shortest record in the table above, so success with the single byte below shows
    // that the new reader ran.
    factory.AddKinds(10024, 10025, [](Zavediduver::ByteReader& bytes) {
        return InteractiveMapElementState::Deserialize(bytes);
    });
    const Bytes bytes{0x01};
    const auto state = factory.Create(1, Zavediduver::ByteReader(bytes.data(), bytes.size()));
    EXPECT_EQ(state->hidden, 1);
}

} // namespace
} // namespace Zaro
