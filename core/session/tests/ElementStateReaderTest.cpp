// The kind table of the numbered-element state reader: which record each element kind sends.
#include "core/elements/NumberedElementManager.h"
#include "core/elements/states/AscendoModeState.h"
#include "core/elements/states/CollectableState.h"
#include "core/elements/states/ElevatorPadState.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/RaceModeState.h"
#include "core/elements/states/SecondarySteerableUnitState.h"
#include "core/session/snapshots/MapState.h"
#include "core/session/snapshots/NumberedElementStateFactoryImpl.h"
#include "core/session/tests/GoldenBytes.h"
#include "testsupport/session/KnownNumbers.h"
#include "testsupport/session/StateHolder.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <typeindex>

namespace Zaro {
namespace {

using testing::Bytes;
using Zavediduver::Buffer;
using Zavediduver::ByteReader;

template <typename Record> std::type_index Type() {
    return std::type_index(typeid(Record));
}

// Applied to a reference to a polymorphic object, typeid gives the dynamic type, so this names the
// record class that was created and not the base class it is returned as.
std::type_index TypeOf(const InteractiveMapElementState& state) {
    return std::type_index(typeid(state));
}

struct KindRow {
    uint32_t kind;
    std::type_index type;
    Buffer bytes; // one record of the kind's layout
};

// Builds one row per kind, and kinds that share a record share its bytes. A new kind belongs here
// under its record type, and must then be absent from the list of refused kinds further down.
std::vector<KindRow> KindRows() {
    const Buffer two = {1, 2};
    // One byte, one byte, a four-byte value and 24 more bytes make a record of 30 bytes, the
    // longest in this table.
    const Buffer unit = Bytes().U8(0).U8(1).U32(2).Append(Buffer(24));
    const Buffer pickUp = {0, 3, 7, 0, 0, 0};
    // Two single bytes, then the levels passed, a count of score pairs and that many pairs of
    // client and score. With one pair the record takes 2 + 4 + 4 + 8 = 18 bytes.
    const Buffer ascendo = Bytes().U8(0).U8(2).U32(1).U32(1).U32(4).U32(1);
    const Buffer race = Bytes().U8(0).U8(4).U32(2).U32(7).U32(3);
    std::vector<KindRow> rows;
    auto add = [&](std::initializer_list<uint32_t> kinds, std::type_index type,
                   const Buffer& bytes) {
        for (uint32_t kind : kinds) {
            rows.push_back({kind, type, bytes});
        }
    };
    // Notes, switches and doors are all given the same two bytes, so for them the size and
    // round-trip checks cannot tell one record from another. Only the type comparison catches a
    // kind that is mapped to the wrong one.
    add({10041, 10045, 10046, 10047, 10048}, Type<MusicalNoteState>(), two);
    add({20006, 20007, 20011, 20014, 20018, 20020, 1000002, 1000006, 1000010}, Type<OnOffState>(),
        two);
    add({20008, 20009, 20025, 20028, 20031}, Type<DoorState>(), two);
    add({20021}, Type<ElevatorPadState>(), {1, 1, 9, 0, 0, 0});
    add({10032, 10033, 20022, 20023, 20024}, Type<InteractiveMapElementState>(), {1});
    add({30130, 30131, 30132, 40002, 40023, 40040, 40052, 40055, 40057},
        Type<SecondarySteerableUnitState>(), unit);
    add({30178, 30185, 30203, 30232, 30250, 30274}, Type<CollectableState>(), pickUp);
    add({50002}, Type<AscendoModeState>(), ascendo);
    add({50003}, Type<RaceModeState>(), race);
    return rows;
}

TEST(ElementStateReader, EachKindReadsItsOwnRecordAndSize) {
    for (const KindRow& row : KindRows()) {
        SCOPED_TRACE(row.kind);
        EXPECT_TRUE(NumberedElementStateFactoryImpl::HasState(row.kind));
        ByteReader in(row.bytes.data(), row.bytes.size());
        const auto state = NumberedElementStateFactoryImpl::ReadState(row.kind, in);
        // The state is dereferenced below, so a null result has to end the test here.
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(TypeOf(*state), row.type);
        EXPECT_EQ(state->GetReadSize(), row.bytes.size());
        // Writing the state again must give the input bytes, which shows that the reader kept
        // every field and not merely skipped over it.
        EXPECT_EQ(testing::BytesOf(*state), row.bytes);
        // Each shorter input, from empty to one byte less than the record, must throw. For the
        // six-byte pick-up that is lengths 0 to 5, so a cut inside a multi-byte value is covered
        // as well.
        for (std::size_t length = 0; length < row.bytes.size(); ++length) {
            ByteReader prefix(row.bytes.data(), length);
            EXPECT_THROW(NumberedElementStateFactoryImpl::ReadState(row.kind, prefix),
                         Zavediduver::ReadError)
                << "prefix of " << length;
        }
    }
}

TEST(ElementStateReader, KindsWithoutAStateAreRefused) {
    // 64 bytes are more than the longest record in the table above needs, so a refusal here comes
    // from the kind and not from running out of input.
    const Buffer bytes(64);
    // Most of these sit right beside accepted kinds or in the gaps between them: 10031 comes just
    // before 10032, 10042 just after 10041, and 1000011 just after 1000010. A lookup by too wide a
    // range would accept one of them.
    for (uint32_t kind : {0u,     10031u, 10034u, 10042u, 10044u, 10049u,   20010u,  20019u,
                          20032u, 30133u, 30186u, 30202u, 30204u, 30275u,   40001u,  40003u,
                          40022u, 40053u, 40058u, 50001u, 50004u, 1000001u, 1000011u}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(NumberedElementStateFactoryImpl::HasState(kind));
        ByteReader in(bytes.data(), bytes.size());
        try {
            // Returning normally is the failure here, so the line after this call is reached only
            // if the kind was read.
            NumberedElementStateFactoryImpl::ReadState(kind, in);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            // The text is compared because other runtime errors would land in the same handler.
            EXPECT_STREQ(error.what(), "invalid numbered element id");
        }
    }
}

TEST(ElementStateReader, ReadsByTheKindOfTheWorldsElementWithThatNumber) {
    Testing::StateHolder coin(30203, 11, std::make_unique<CollectableState>());
    Testing::StateHolder lever(20006, 12, Testing::OnOff(EOnOffState::Off));
    NumberedElementManager elements;
    // The manager is given the addresses of the local holders, which are declared before it and so
    // outlive it.
    elements.Add(&coin, 11);
    elements.Add(&lever, 12);
    NumberedElementStateFactoryImpl factory(elements);

    // The seventh byte, 0xEE, lies beyond the record. Create gets a temporary reader, so how far
    // it moved cannot be seen from here; the read size of 6 shows that the extra byte was not
    // taken.
    const Buffer pickUp = {0, 3, 7, 0, 0, 0, 0xEE};
    const auto state = factory.Create(11, ByteReader(pickUp.data(), pickUp.size()));
    EXPECT_EQ(TypeOf(*state), Type<CollectableState>());
    EXPECT_EQ(state->GetReadSize(), 6u);

    // The same bytes read under number 12 become a switch state. The element registered under the
    // number decides the record, and the bytes have no say in it.
    const auto asLever = factory.Create(12, ByteReader(pickUp.data(), pickUp.size()));
    EXPECT_EQ(TypeOf(*asLever), Type<OnOffState>());

    try {
        // Number 13 was never added, so the lookup fails before there is a kind to read by.
        factory.Create(13, ByteReader(pickUp.data(), pickUp.size()));
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No such element number");
    }
}

// An Ascendo state that lists a client twice keeps one score but took both pairs' bytes: the
// entry after it is read from where it starts.
TEST(ElementStateReader, AMapStateMovesOnByTheBytesEachStateTook) {
    Testing::StateHolder mode(50002, 11, std::make_unique<AscendoModeState>());
    Testing::StateHolder lever(20006, 12, Testing::OnOff(EOnOffState::Off));
    NumberedElementManager elements;
    elements.Add(&mode, 11);
    elements.Add(&lever, 12);
    NumberedElementStateFactoryImpl factory(elements);

    // The Ascendo record has two pairs for client 4 and takes 2 + 4 + 4 + 16 = 26 bytes. Moving on
    // by the size of the single score kept, 18 bytes, would take the second pair's 4 for the next
    // element number instead of 12.
    const Buffer bytes = Bytes()
                             .U32(0)
                             .U32(2)
                             .U32(0)
                             .U8(0)
                             .U32(11)
                             .U8(0)
                             .U8(2)
                             .U32(3)
                             .U32(2)
                             .U32(4)
                             .U32(1)
                             .U32(4)
                             .U32(9)
                             .U32(12)
                             .Append({1, 0});
    ByteReader in(bytes.data(), bytes.size());
    const MapState state = MapState::Deserialize(in, {nullptr, &factory});
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(state.elementStates.size(), 2u);
    const auto& ascendo = dynamic_cast<const AscendoModeState&>(*state.elementStates.at(11));
    // The first pair of a repeated client wins: the score stays 1 and the later 9 is dropped.
    EXPECT_EQ(ascendo.scores, (std::map<uint32_t, uint32_t>{{4, 1}}));
    EXPECT_EQ(ascendo.levelsPassed, 3u);
    // The holder of this element is Off, so the On found here can only have come from the bytes
    // after the Ascendo record.
    EXPECT_TRUE(*state.elementStates.at(12) == *Testing::OnOff(EOnOffState::On, 1));
}

} // namespace
} // namespace Zaro
