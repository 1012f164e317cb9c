/*
 * Pins down the byte layout, defaults, equality and cloning of the element state records. Write
 * and Read are the two halves of a round trip: a state becomes bytes, the bytes are compared with
 * a hand-written list, and that list, not the output, is read back. The table tests compare
 * through references to the base type, so what they see is the behaviour of the concrete record
 * behind it.
 */
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/SecondarySteerableUnitState.h"
#include "foundation/utilities/BinaryStream.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes Write(const InteractiveMapElementState& state) {
    Zavediduver::BinaryStream stream;
    state.Serialize(stream);
    return Bytes(stream.GetBuffer().begin(), stream.GetBuffer().end());
}

template <typename State> std::unique_ptr<InteractiveMapElementState> Read(const Bytes& bytes) {
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    auto state = State::Deserialize(in);
    // Leftover input counts as a failure, so a record that reads fewer bytes than the list holds
    // is caught.
    EXPECT_TRUE(in.AtEnd());
    return state;
}

// The value's type comes from State's own member, so State has to be named by the caller and a
// value of another enumeration won't compile.
template <typename State> State Make(uint8_t hidden, decltype(State::state) value) {
    State state;
    state.hidden = hidden;
    state.state = value;
    return state;
}

SecondarySteerableUnitState MakeUnitState() {
    SecondarySteerableUnitState state;
    state.hidden = 1;
    state.genericState = 7;
    // Four different bytes make the byte order visible: they are written lowest first, as 04 03 02
    // 01.
    state.interactions = 0x01020304;
    state.position = {1.0f, 2.0f};
    state.velocity = {-1.0f, 0.5f};
    state.steering = {0.0f, 10.0f};
    return state;
}

TEST(ElementStateTest, RecordsWriteTheirExactBytesAndReadThemBack) {
    struct Row {
        const char* name;
        std::function<std::unique_ptr<InteractiveMapElementState>()> make;
        Bytes bytes;
        std::function<std::unique_ptr<InteractiveMapElementState>(const Bytes&)> read;
    };
    // In the two-byte records the hidden flag comes first and the state second. The value 6 has to
    // pass through unchanged even though it has no name, so reading must not reject or clamp it.
    const Row rows[] = {
        {"a shown plain record",
         [] { return std::make_unique<InteractiveMapElementState>(); },
         {0x00},
         Read<InteractiveMapElementState>},
        {"a hidden plain record",
         [] {
             auto state = std::make_unique<InteractiveMapElementState>();
             state->hidden = 1;
             return state;
         },
         {0x01},
         Read<InteractiveMapElementState>},
        {"an on/off state, shown and on",
         [] { return Make<OnOffState>(0, EOnOffState::On).Clone(); },
         {0x00, 0x00},
         Read<OnOffState>},
        {"a door state, hidden and closed",
         [] { return Make<DoorState>(1, EDoorState::Closed).Clone(); },
         {0x01, 0x01},
         Read<DoorState>},
        {"an interval-trap state, active",
         [] { return Make<IntervalTrapState>(0, EIntervalTrapState::Active).Clone(); },
         {0x00, 0x01},
         Read<IntervalTrapState>},
        {"a rat-trap state in a phase the enumeration does not name",
         [] { return Make<RatTrapState>(0, ERatTrapState{6}).Clone(); },
         {0x00, 0x06},
         Read<RatTrapState>},
        {"a secondary-unit state",
         [] { return MakeUnitState().Clone(); },
         {0x01, 0x07, 0x04, 0x03, 0x02, 0x01,              // hidden, generic state, interactions
          0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0x40,  // position (1, 2)
          0x00, 0x00, 0x80, 0xbf, 0x00, 0x00, 0x00, 0x3f,  // velocity (-1, 0.5)
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x41}, // steering (0, 10)
         Read<SecondarySteerableUnitState>},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto state = row.make();
        EXPECT_EQ(Write(*state), row.bytes);
        // 1 byte for the plain record, 2 with a state, and 30 for the secondary unit: 1 + 1 + 4
        // and three points of 8.
        EXPECT_EQ(state->GetReadSize(), row.bytes.size());
        const auto back = row.read(row.bytes);
        const InteractiveMapElementState& read = *back;
        const InteractiveMapElementState& written = *state;
        EXPECT_TRUE(read == written);
        // Equality isn't enough here, since a plain record on the left equals any record with the
        // same hidden byte.
        EXPECT_EQ(typeid(read), typeid(written));
    }
}

TEST(ElementStateTest, DefaultsAreThoseOfEachKind) {
    // On is written as 0, so Off can't come from zero-filling; the record has to set this default
    // explicitly.
    EXPECT_EQ(OnOffState().state, EOnOffState::Off);
    EXPECT_EQ(DoorState().state, EDoorState::Closed);
    EXPECT_EQ(IntervalTrapState().state, EIntervalTrapState::Off);
    EXPECT_EQ(RatTrapState().state, ERatTrapState::Idle);
    EXPECT_EQ(MusicalNoteState().state, EMusicalNoteState::Reset);
    EXPECT_EQ(AscendoModeGenericState().state, EAscendoModeState::SettingUp);
}

TEST(ElementStateTest, ShortBytesAreAReadErrorNamingTheField) {
    const Bytes one{0x00};
    Zavediduver::ByteReader in(one.data(), one.size());
    // The single byte is used up by the hidden flag, leaving nothing for the state.
    EXPECT_THROW(OnOffState::Deserialize(in), Zavediduver::ReadError);
    const Bytes none;
    Zavediduver::ByteReader empty(none.data(), none.size());
    EXPECT_THROW(InteractiveMapElementState::Deserialize(empty), Zavediduver::ReadError);
    // One byte short of the 30 a secondary-unit state takes, so the last component of steering is
    // incomplete.
    const Bytes partial(29, 0);
    Zavediduver::ByteReader unit(partial.data(), partial.size());
    EXPECT_THROW(SecondarySteerableUnitState::Deserialize(unit), Zavediduver::ReadError);
}

// The left operand decides the rule. A plain record compares only the hidden byte with whatever is
// on the right, while a derived record also demands its own type. Swapping the sides can therefore
// change the answer: with equal hidden flags, plain == on/off is true and on/off == plain is
// false.
TEST(ElementStateTest, Equality) {
    InteractiveMapElementState plainShown;
    InteractiveMapElementState plainHidden;
    plainHidden.hidden = 1;
    InteractiveMapElementState plainOtherVisual;
    plainOtherVisual.visualState = 9;
    const OnOffState onShown = Make<OnOffState>(0, EOnOffState::On);
    const OnOffState offShown = Make<OnOffState>(0, EOnOffState::Off);
    const OnOffState onHidden = Make<OnOffState>(1, EOnOffState::On);
    const DoorState openedShown = Make<DoorState>(0, EDoorState::Opened);
    const SecondarySteerableUnitState unit = MakeUnitState();

    struct Row {
        const char* name;
        const InteractiveMapElementState& left;
        const InteractiveMapElementState& right;
        bool equal;
    };
    // The row that calls Make binds a temporary to a reference member. Brace initialisation of an
    // aggregate keeps that temporary alive as long as the array; building the rows through a
    // constructor would not.
    const Row rows[] = {
        {"plain records with the same hidden flag", plainShown, plainShown, true},
        {"plain records differing in hidden", plainShown, plainHidden, false},
        {"the visual state is not compared", plainShown, plainOtherVisual, true},
        {"the plain record equals any record with its hidden byte", plainShown, onShown, true},
        {"... even a secondary-unit state", plainHidden, unit, true},
        {"on/off states with the same bytes", onShown, Make<OnOffState>(0, EOnOffState::On), true},
        {"on/off states differing in state", onShown, offShown, false},
        {"on/off states differing in hidden", onShown, onHidden, false},
        {"an on/off and a door state holding the same bytes 00 00", onShown, openedShown, false},
        {"a door state and an on/off state holding the same bytes", openedShown, onShown, false},
        {"a generic state and the plain record", onShown, plainShown, false},
        {"a secondary-unit state and the plain record", unit, plainHidden, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.left == row.right, row.equal);
        EXPECT_EQ(row.left != row.right, !row.equal);
    }
}

TEST(ElementStateTest, SecondaryUnitStatesEqualWithinAFifthOnEveryComponent) {
    struct Row {
        const char* name;
        std::function<void(SecondarySteerableUnitState&)> change;
        bool equal;
    };
    // The limit is absolute and excludes 0.2 itself: from 0, a change of 0.19 still matches and
    // 0.2 doesn't. Ordered comparisons with NaN are false, so the check has to accept small
    // differences; one that only rejected large ones would let NaN through.
    const Row rows[] = {
        {"unchanged", [](auto&) {}, true},
        {"position x 0.19 higher", [](auto& s) { s.position.x += 0.19f; }, true},
        {"position x 0.2 higher", [](auto& s) { s.position.x = 1.0f + 0.2f; }, false},
        {"position y 0.19 lower", [](auto& s) { s.position.y -= 0.19f; }, true},
        {"velocity y 0.2 lower", [](auto& s) { s.velocity.y = 0.5f - 0.2f; }, false},
        {"steering x 0.2 higher from 0", [](auto& s) { s.steering.x = 0.2f; }, false},
        {"steering x 0.19 lower from 0", [](auto& s) { s.steering.x = -0.19f; }, true},
        {"a NaN component never matches", [](auto& s) { s.velocity.x = NAN; }, false},
        {"interactions differ", [](auto& s) { s.interactions += 1; }, false},
        {"generic state differs", [](auto& s) { s.genericState = 0; }, false},
        {"hidden differs", [](auto& s) { s.hidden = 0; }, false},
    };
    const SecondarySteerableUnitState base = MakeUnitState();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh copy for each row, so changes don't add up.
        SecondarySteerableUnitState changed = base;
        row.change(changed);
        // Compared as the element states they are sent as.
        const InteractiveMapElementState& before = base;
        const InteractiveMapElementState& after = changed;
        EXPECT_EQ(before == after, row.equal);
        EXPECT_EQ(before != after, !row.equal);
    }
}

TEST(ElementStateTest, CloneKeepsTypeAndEveryField) {
    OnOffState on = Make<OnOffState>(1, EOnOffState::On);
    on.visualState = 4;
    const auto copy = on.Clone();
    // A clone cut down to the base type would give null here.
    auto* same = dynamic_cast<OnOffState*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->hidden, 1);
    // The visual state is neither compared nor part of the bytes, so only a direct check shows
    // that Clone kept it.
    EXPECT_EQ(same->visualState, 4);
    EXPECT_EQ(same->state, EOnOffState::On);

    const SecondarySteerableUnitState unit = MakeUnitState();
    const auto unitCopy = unit.Clone();
    // Bytes are stricter than ==, which accepts components that differ by less than 0.2.
    EXPECT_EQ(Write(*unitCopy), Write(unit));
}

} // namespace
} // namespace Zaro
