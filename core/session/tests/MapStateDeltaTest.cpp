// The server's map states per client, their deltas against what the client acknowledged,
// and the client's merging of each delta back into a complete map state.
#include "core/elements/NumberedElementManager.h"
#include "core/session/snapshots/DialogStateSource.h"
#include "core/session/snapshots/MapStateDiffer.h"
#include "core/session/snapshots/MapStateGenerator.h"
#include "core/session/snapshots/MapStateMerger.h"
#include "core/session/snapshots/RecordBytesCache.h"
#include "core/session/snapshots/RecordDeltaCache.h"
#include "foundation/utilities/BinaryStream.h"
#include "testsupport/session/KnownNumbers.h"
#include "testsupport/session/StateHolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

using Testing::OnOff;

// Sets only the two tables. Dialogue and base tick keep their defaults, and tests that need them
// set them afterwards.
MapState States(std::initializer_list<std::pair<uint32_t, EOnOffState>> traps,
                std::initializer_list<std::pair<uint32_t, EOnOffState>> elements = {}) {
    MapState state;
    for (const auto& [number, value] : traps) {
        state.trapStates.emplace(number, OnOff(value));
    }
    for (const auto& [number, value] : elements) {
        state.elementStates.emplace(number, OnOff(value));
    }
    return state;
}

// Reduces a table to its numbers in iteration order, which the tests expect to be ascending. The
// values are lost, so a test that cares about them must check the records as well.
std::vector<uint32_t> Numbers(const MapState::States& states) {
    std::vector<uint32_t> numbers;
    for (const auto& entry : states) {
        numbers.push_back(entry.first);
    }
    return numbers;
}

constexpr EOnOffState On = EOnOffState::On;
constexpr EOnOffState Off = EOnOffState::Off;

TEST(MapStateDiffer, SendsOnlyWhatDiffersFromTheAcknowledgedState) {
    // Each row changes one thing against this state. In the "new numbers" row, trap 1 is equal and
    // stays out, 4 and 9 are unknown here and go in, and the missing 2, 3, 7 and 8 leave no trace:
    // a delta can't express a removal.
    const MapState reference = States({{1, Off}, {2, Off}, {3, On}}, {{7, Off}, {8, On}});
    const struct {
        const char* name;
        MapState current;
        std::vector<uint32_t> traps;
        std::vector<uint32_t> elements;
    } rows[] = {
        {"the reference itself", reference, {}, {}},
        {"a trap changed", States({{1, On}, {2, Off}, {3, On}}, {{7, Off}, {8, On}}), {1}, {}},
        {"an element changed", States({{1, Off}, {2, Off}, {3, On}}, {{7, On}, {8, On}}), {}, {7}},
        {"new numbers are sent", States({{1, Off}, {4, Off}}, {{9, On}}), {4}, {9}},
        {"numbers the current state lacks are not removed", States({{2, Off}}), {}, {}},
    };
    MapStateDiffer differ;
    // Set once for all rows, so Diff must not move the reference. If it did, the row after "a trap
    // changed" would also report trap 1, going back from On to Off.
    differ.SetOriginalState(reference);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const MapState delta = differ.Diff(row.current);
        EXPECT_EQ(Numbers(delta.trapStates), row.traps);
        EXPECT_EQ(Numbers(delta.elementStates), row.elements);
        for (const auto& [number, record] : delta.trapStates) {
            // Compares values through the pointers, and proves the record comes from the current
            // state and not from the reference.
            EXPECT_TRUE(*record == *row.current.trapStates.at(number)) << number;
        }
    }
}

TEST(MapStateDiffer, ADeltaCarriesTheCurrentDialogueAndNoBase) {
    MapState current = States({{1, Off}});
    current.dialoguePlaying = 1;
    current.dialogueNumber = 4;
    // A value a delta must not copy: its base tick is expected to be 0.
    current.baseTick = 9;
    MapStateDiffer differ;
    EXPECT_FALSE(differ.HasOriginalState());
    const MapState first = differ.Diff(current);
    EXPECT_TRUE(first.trapStates.empty()) << "nothing is sent before a reference is set";
    EXPECT_EQ(first.dialoguePlaying, 1);
    EXPECT_EQ(first.dialogueNumber, 4u);
    EXPECT_EQ(first.baseTick, 0u);

    differ.SetOriginalState(current);
    EXPECT_TRUE(differ.HasOriginalState());
    // Against itself the trap drops out, yet the dialogue still travels, because it is sent in
    // every delta and not compared.
    const MapState self = differ.Diff(current);
    EXPECT_TRUE(self.trapStates.empty());
    EXPECT_EQ(self.GetReadSize(), 13u + 4u) << "only the head and the dialogue number";
}

// Deltas are taken against the reference and not against the delta before. After On was sent,
// going back to Off yields an empty delta, which laid over the reference still gives Off.
TEST(MapStateDiffer, AValueSetBackToTheReferenceIsAbsent) {
    MapStateDiffer differ;
    differ.SetOriginalState(States({{5, Off}}));
    EXPECT_EQ(Numbers(differ.Diff(States({{5, On}})).trapStates), std::vector<uint32_t>{5});
    EXPECT_TRUE(differ.Diff(States({{5, Off}})).trapStates.empty());
}

TEST(MapStateDiffer, TheReferenceIsACopy) {
    MapState reference = States({{5, Off}});
    MapStateDiffer differ;
    differ.SetOriginalState(reference);
    // Replaces the entry in the caller's state only. If the differ looked at that same state, it
    // would compare the new entry with itself and find no change.
    reference.trapStates.at(5) = OnOff(On);
    EXPECT_EQ(Numbers(differ.Diff(reference).trapStates), std::vector<uint32_t>{5});
}

TEST(MapStateDiffer, SharedDeltasAreThoseOfEachPairOfTablesAsTheyStandNow) {
    // Traps and elements have a cache each, handed to Diff together through `shared`.
    RecordDeltaCache traps;
    RecordDeltaCache elements;
    const SharedRecordDeltas shared{&traps, &elements};
    // Against the older reference traps 1 and 3 differ; against the newer one trap 3 and element
    // 7. The two differs take turns on one current state, so a cache that looked at the current
    // table alone would give the second client the first one's delta.
    MapState current = States({{1, On}, {2, Off}, {3, On}}, {{7, On}});
    MapStateDiffer onOlder;
    onOlder.SetOriginalState(States({{1, Off}, {2, Off}, {3, Off}}, {{7, On}}));
    MapStateDiffer onNewer;
    onNewer.SetOriginalState(States({{1, On}, {2, Off}, {3, Off}}, {{7, Off}}));
    // Clients on different references are sent the same tables: each gets its own delta,
    // the second time from the caches.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const MapState older = onOlder.Diff(current, shared);
        EXPECT_EQ(Numbers(older.trapStates), (std::vector<uint32_t>{1, 3}));
        EXPECT_TRUE(older.elementStates.empty());
        const MapState newer = onNewer.Diff(current, shared);
        EXPECT_EQ(Numbers(newer.trapStates), std::vector<uint32_t>{3});
        EXPECT_EQ(Numbers(newer.elementStates), std::vector<uint32_t>{7});
    }
    // Replacing an entry of a table the caches hold leaves their copy as it was and makes
    // the state's table another, so the next deltas are of the new entries.
    current.trapStates.at(3) = OnOff(Off);
    // Trap 3 is Off again, as in both references. Only trap 1 still differs from the older one and
    // nothing from the newer; a stale cached delta would still list 3.
    EXPECT_EQ(Numbers(onOlder.Diff(current, shared).trapStates), std::vector<uint32_t>{1});
    EXPECT_TRUE(onNewer.Diff(current, shared).trapStates.empty());
}

TEST(RecordBytesCache, HandsOutEachTablesOwnBytesAsItsSlotsAreWrittenOver) {
    // Serializes a table without the cache, as the expected bytes for every check below.
    const auto written = [](const MapState::States& states) {
        Zavediduver::BinaryStream stream;
        MapState::SerializeEntries(stream, states);
        return stream.GetBuffer();
    };
    RecordBytesCache cache;
    const auto check = [&](const MapState& state) {
        const RecordBytesCache::Entries entries = cache.Of(state);
        EXPECT_EQ(entries.traps, written(state.trapStates));
        EXPECT_EQ(entries.elements, written(state.elementStates));
    };
    // Two tables a state: these fill every slot, and the first one's trap table is in the
    // slot to be written over next.
    std::vector<MapState> states;
    // Every table has different content, traps On and elements Off under changing numbers, so
    // bytes from a wrong slot can't match by chance.
    for (uint32_t i = 0; i < RecordBytesCache::Capacity / 2; ++i) {
        states.push_back(States({{i, On}}, {{i + 100, Off}}));
        check(states.back());
    }
    SCOPED_TRACE("a held table and a new one");
    MapState mixed = States({}, {{7, On}, {8, On}});
    // The trap bytes are already cached but the element table is new and needs a slot. If it took
    // the one holding these trap bytes within the same call, the traps would come back with the
    // elements' bytes.
    mixed.trapStates = states.front().trapStates;
    check(mixed);
    check(states.back());
    // An empty table must also give exactly what SerializeEntries writes for it, here for the
    // elements and below for both.
    check(States({{1, Off}}));
    check(MapState());
}

TEST(MapStateMerger, HoldsTheLatestHundredTicks) {
    MapStateMerger merger;
    for (uint32_t tick = 1; tick <= 101; ++tick) {
        // The trap number equals the tick, so a state found later shows which tick it was added
        // for.
        merger.AddMapState(tick, States({{tick, On}}));
    }
    EXPECT_EQ(merger.GetCount(), 100u);
    EXPECT_EQ(merger.GetRaw().begin()->first, 2u);
    EXPECT_EQ(merger.GetRaw().rbegin()->first, 101u);
    EXPECT_FALSE(merger.HasMapState(1));

    merger.AddMapState(50, States({{1234, On}}));
    EXPECT_EQ(Numbers(merger.GetRaw().at(50).trapStates), std::vector<uint32_t>{50})
        << "a tick already held is kept as it was";
    EXPECT_EQ(merger.GetCount(), 100u);

    // The merger is full with ticks 2 to 101, so adding 1 makes 1 the oldest and it is the one
    // dropped. A caller can't assume that a state it has just added is held.
    merger.AddMapState(1, States({}));
    EXPECT_FALSE(merger.HasMapState(1)) << "a tick older than all held goes at once";
    EXPECT_EQ(merger.GetRaw().begin()->first, 2u);
}

TEST(MapStateMerger, LaysADeltaOverItsBase) {
    MapStateMerger merger;
    MapState base = States({{1, Off}, {2, Off}}, {{7, Off}, {8, Off}});
    // The delta sets no dialogue, so if the base's leaked into the result, the comparison with the
    // expected state would fail.
    base.dialoguePlaying = 1;
    base.dialogueNumber = 3;
    merger.AddMapState(10, base);

    // Trap 1 and element 8 come from the base, trap 2 and element 7 are replaced, and trap 3 is
    // new.
    MapState delta = States({{2, On}, {3, On}}, {{7, On}});
    delta.baseTick = 10;
    const MapState merged = merger.Merge(10, delta);
    EXPECT_EQ(merged, [] {
        MapState expected = States({{1, Off}, {2, On}, {3, On}}, {{7, On}, {8, Off}});
        expected.baseTick = 10;
        return expected;
    }()) << "entries from the delta over the base's, the delta's dialogue and base tick";
    // The base must stay as received, since another delta may name tick 10 again.
    EXPECT_TRUE(*merger.GetRaw().at(10).elementStates.at(7) == *OnOff(Off)) << "base untouched";
}

TEST(MapStateMerger, ADeltaWhoseBaseIsMissingIsTakenAsItStands) {
    MapStateMerger merger;
    merger.AddMapState(10, States({{1, Off}}, {{7, Off}}));
    MapState delta = States({{2, On}});
    // Tick 10 is held but 11 is not, and the merger doesn't fall back to a neighbour: trap 1 and
    // element 7 of tick 10 stay out of the result.
    delta.baseTick = 11;
    delta.dialoguePlaying = 1;
    delta.dialogueNumber = 6;
    EXPECT_EQ(merger.Merge(11, delta), delta);
}

// A dialogue tracker as the generator reads one.
struct FixedDialogue : DialogStateSource {
    bool playing = false;
    int last = -1;
    bool IsDialogPlaying() const override { return playing; }
    int GetLastPlayedDialogNumber() const override { return last; }
};

TEST(MapStateGenerator, SendsEachClientItsOwnViewOfTheNumberedElements) {
    Testing::StateHolder shared(20006, 3, OnOff(Off));
    Testing::StateHolder checkpoint(20011, 4, OnOff(Off));
    // Only client 2 sees the checkpoint On; for the others it keeps its shared state, Off.
    checkpoint.SetStateFor(2, OnOff(On));
    NumberedElementManager elements;
    // Added as 4, then 3, while the generated table is expected in number order.
    elements.Add(&checkpoint, 4);
    elements.Add(&shared, 3);

    MapStateGenerator generator;
    generator.SetNumberedMapElements(&elements);
    const MapState forOne = generator.Generate(1);
    const MapState forTwo = generator.Generate(2);
    EXPECT_EQ(Numbers(forOne.elementStates), (std::vector<uint32_t>{3, 4}));
    EXPECT_TRUE(*forOne.elementStates.at(4) == *OnOff(Off));
    EXPECT_TRUE(*forTwo.elementStates.at(4) == *OnOff(On));
    // The snapshot owns its own record, so a later change of the element can't alter a state
    // already generated.
    EXPECT_NE(forTwo.elementStates.at(3).get(), shared.GetState()) << "cloned";
    EXPECT_TRUE(forOne.trapStates.empty()) << "no trap list set";
    EXPECT_EQ(forOne.baseTick, 0u);
}

TEST(MapStateGenerator, TakesTheDialogueFromTheTrackerWhenOneIsSet) {
    MapStateGenerator generator;
    const MapState alone = generator.Generate(0);
    EXPECT_EQ(alone.dialoguePlaying, 0);
    EXPECT_EQ(alone.dialogueNumber, 0u);

    FixedDialogue dialogue;
    generator.SetDialogTracker(&dialogue);
    // The tracker's -1 converted to an unsigned 32-bit number, which keeps "none played" apart
    // from the 0 given without a tracker.
    EXPECT_EQ(generator.Generate(0).dialogueNumber, 0xFFFFFFFFu) << "none played yet";
    dialogue.playing = true;
    dialogue.last = 12;
    const MapState playing = generator.Generate(0);
    EXPECT_EQ(playing.dialoguePlaying, 1);
    EXPECT_EQ(playing.dialogueNumber, 12u);
    dialogue.playing = false;
    EXPECT_EQ(generator.Generate(0).dialoguePlaying, 0);
}

TEST(MapStateGenerator, TwoGenerationsWithoutAChangeAreEqual) {
    Testing::StateHolder lever(20006, 3, OnOff(On));
    NumberedElementManager elements;
    elements.Add(&lever, 3);
    MapStateGenerator generator;
    generator.SetNumberedMapElements(&elements);
    const MapState first = generator.Generate(0);
    // Each generation clones the records, so equality has to compare their values; comparing
    // pointers would make every pair differ.
    EXPECT_EQ(generator.Generate(0), first);
    lever.SetState(OnOff(Off).get());
    // Also shows that `first` kept the old value after the lever moved.
    EXPECT_FALSE(generator.Generate(0) == first);
}

} // namespace
} // namespace Zaro
