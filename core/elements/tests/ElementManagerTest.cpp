/*
 * Checks lookup by number, update order and the group that passes calls on to its members, using
 * fake elements in place of real ones. Each fake writes its calls as text such as "show a" to a
 * log shared by reference, so comparing that log proves which members were reached and in what
 * order. The group tests get their group from a fixture that fills the record and empties the log
 * first, then move time by calling Update with chosen seconds.
 */
#include "core/elements/InteractiveElementUpdater.h"
#include "core/elements/NullEffect.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/groups/NumberedInteractiveElementGroup.h"
#include "core/elements/states/IMEStates.h"
#include "core/level/traps/GroupedNumberedElement.h"
#include "testsupport/elements/ErrorText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

// An updatable element that keeps an on/off state and writes what happens to it in a log.
class FakeElement : public UpdatableInteractiveMapElement {
public:
    FakeElement(std::string name, std::vector<std::string>& log)
        : UpdatableInteractiveMapElement(nullptr), m_name(std::move(name)), m_log(log) {}

    void Enable() override { Note("enable"); }
    void Disable() override { Note("disable"); }
    // Constant, so a group that reports itself disabled can't have taken that answer from its
    // members.
    bool IsEnabled() const override { return true; }
    bool ShouldInteract(const GeometryLib::Point&, SteerableUnit*) override { return true; }
    void Reset() override { Note("reset"); }
    using UpdatableInteractiveMapElement::GetState;
    // Overriding this overload would hide the inherited GetState that takes an argument; the
    // using-declaration above keeps element.GetState(5) compiling.
    InteractiveMapElementState* GetState() override { return &m_state; }
    void SetState(InteractiveMapElementState*) override {}
    // Logs first and then runs the base version, which is what changes the hidden flag the tests
    // read back from the state.
    void Show() override {
        Note("show");
        UpdatableInteractiveMapElement::Show();
    }
    void Hide() override {
        Note("hide");
        UpdatableInteractiveMapElement::Hide();
    }
    void Update(float) override { Note("update"); }

private:
    void Note(const std::string& what) { m_log.push_back(what + " " + m_name); }

    std::string m_name;
    std::vector<std::string>& m_log;
    OnOffState m_state;
};

class OtherElement : public FakeElement {
public:
    using FakeElement::FakeElement;
};

// The second Add under 7 leaves the first element in place. A typed lookup accepts a derived
// object: number 9 holds an OtherElement and is found as a FakeElement too.
TEST(NumberedElementManagerTest, FirstElementKeepsItsNumberAndLookupsCheckTheType) {
    std::vector<std::string> log;
    FakeElement first("first", log);
    FakeElement second("second", log);
    OtherElement other("other", log);
    NumberedElementManager manager;
    manager.Add(&first, 7);
    manager.Add(&second, 7);
    manager.Add(&other, 9);
    manager.Add(nullptr, 11);

    EXPECT_EQ(manager.GetElement(7), &first);
    EXPECT_EQ(manager.GetElement<FakeElement>(9), &other);
    EXPECT_EQ(manager.GetElement<OtherElement>(9), &other);
    // 7, 9 and 11 make three: the null pointer is stored as an entry, while the duplicate 7 is
    // not.
    EXPECT_EQ(manager.GetElements().size(), 3u);

    struct Row {
        const char* name;
        std::function<void()> lookup;
        const char* message;
    };
    // The plain and the typed lookup give the same text for a missing number. Number 11 exists but
    // holds null, so it fails the type check rather than the number check.
    const Row rows[] = {
        {"an absent number", [&] { manager.GetElement(8); }, "No such element number"},
        {"an absent number of a type", [&] { manager.GetElement<FakeElement>(8); },
         "No such element number"},
        {"an element of another type", [&] { manager.GetElement<OtherElement>(7); },
         "numbered element is of wrong type"},
        {"a null entry", [&] { manager.GetElement<FakeElement>(11); },
         "numbered element is of wrong type"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Testing::ErrorText(row.lookup), row.message);
    }
}

TEST(ElementBaseTest, NullEffectIsAppliedAndChangesNothing) {
    std::vector<std::string> log;
    FakeElement element("a", log);
    ASSERT_NE(element.GetEffect(), nullptr);
    SteerableUnit* unit = nullptr;
    const auto result = element.GetEffect()->Apply(unit);
    EXPECT_TRUE(result->applied);
    EXPECT_EQ(result->id, EffectID::Action);
    // A list with one null pointer, not an empty list: the effect reports the unit it was given
    // even when that is null.
    EXPECT_EQ(result->units, std::vector<SteerableUnit*>{nullptr});
    EXPECT_EQ(element.GetState(5), element.GetState());
    element.Hide();
    EXPECT_EQ(element.GetState()->hidden, 1);
    element.Show();
    EXPECT_EQ(element.GetState()->hidden, 0);
}

TEST(ElementUpdaterTest, UpdatesInOrderOfAddition) {
    std::vector<std::string> log;
    FakeElement a("a", log);
    FakeElement b("b", log);
    InteractiveElementUpdater updater;
    updater.Add(&b);
    updater.Add(&a);
    updater.Update(0.03f);
    EXPECT_EQ(log, (std::vector<std::string>{"update b", "update a"}));
}

// Members are built in declaration order, so log must stay above a, b and c, which keep a
// reference to it.
class ElementGroupTest : public ::testing::Test {
protected:
    ElementGroupTest() : a("a", log), b("b", log), c("c", log) {}

    std::unique_ptr<NumberedInteractiveElementGroup>
    MakeGroup(bool sequenced, float interval, std::vector<InteractiveMapElement*> members) {
        record.groupNumber = 40;
        record.sequenced = sequenced ? 1 : 0;
        record.sequenceInterval = interval;
        // Cleared before the group is built, so a call made by its constructor would show up in
        // the log. It also lets a test build several groups in a loop without old entries.
        log.clear();
        return std::make_unique<NumberedInteractiveElementGroup>(&record, std::move(members));
    }

    std::vector<std::string> log;
    FakeElement a;
    FakeElement b;
    FakeElement c;
    // Lives in the fixture because the group is given its address; a local in MakeGroup would be
    // gone on return.
    GroupedNumberedElement record;
};

TEST_F(ElementGroupTest, EnableDisableAndResetReachEveryMemberInOrder) {
    auto group = MakeGroup(false, 0.5f, {&a, &b});
    EXPECT_EQ(group->GetGroupNumber(), 40u);
    EXPECT_FALSE(group->IsEnabled());
    group->Enable();
    EXPECT_TRUE(group->IsEnabled());
    group->Reset();
    group->Disable();
    EXPECT_FALSE(group->IsEnabled());
    // Each member would answer true here, so the refusal is the group's own.
    EXPECT_FALSE(group->ShouldInteract({0, 0}, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"enable a", "enable b", "reset a", "reset b",
                                             "disable a", "disable b"}));
}

TEST_F(ElementGroupTest, UnsequencedShowAndHideReachAllMembersAtOnce) {
    auto group = MakeGroup(false, 0.5f, {&a, &b, &c});
    group->Hide();
    EXPECT_EQ(group->GetState()->hidden, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"hide a", "hide b", "hide c"}));
    log.clear();
    // Ten seconds would be 20 intervals, yet nothing is logged: no sequence is pending, and the
    // group doesn't pass Update on to its members.
    group->Update(10.0f);
    EXPECT_TRUE(log.empty());
    group->Show();
    EXPECT_EQ(group->GetState()->hidden, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"show a", "show b", "show c"}));
}

TEST_F(ElementGroupTest, SequencedShowReachesOneMemberEveryIntervalCarryingTheRest) {
    auto group = MakeGroup(true, 0.5f, {&a, &b, &c});
    group->Show();
    EXPECT_EQ(log, std::vector<std::string>{"show a"});
    EXPECT_EQ(group->GetState()->hidden, 0);
    std::vector<int> shownOnStep;
    // The sequence ends one interval after the last member, on step 50.
    for (int step = 1; step <= 49; ++step) {
        const std::size_t before = log.size();
        group->Update(0.03f);
        if (log.size() != before) {
            shownOnStep.push_back(step);
        }
    }
    // 0.5 s is 16.7 steps: the left-over time carries, so the gaps are 17 then 16.
    EXPECT_EQ(shownOnStep, (std::vector<int>{17, 34}));
    // Step 17 reaches 0.51 s and step 34 reaches 1.02 s, the first steps past 0.5 and 1.0.
    EXPECT_EQ(log, (std::vector<std::string>{"show a", "show b", "show c"}));
    // The last member still gets a full interval, so the sequence outlasts the last log entry
    // until 1.5 s.
    EXPECT_TRUE(group->IsSequenceRunning());
    group->Update(0.03f);
    EXPECT_FALSE(group->IsSequenceRunning());
}

TEST_F(ElementGroupTest, OneLongStepAdvancesSeveralMembers) {
    auto group = MakeGroup(true, 0.5f, {&a, &b, &c});
    group->Show();
    // 1.2 s holds two whole intervals, which reach b and c, and leaves 0.2 s. Adding 0.3 s
    // completes the third interval and ends the sequence, which sets the elapsed time to exactly
    // 0.
    group->Update(1.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"show a", "show b", "show c"}));
    EXPECT_TRUE(group->IsSequenceRunning());
    EXPECT_NEAR(group->GetSequenceElapsed(), 0.2f, 1e-5f);
    group->Update(0.3f);
    EXPECT_FALSE(group->IsSequenceRunning());
    EXPECT_EQ(group->GetSequenceElapsed(), 0.0f);
}

TEST_F(ElementGroupTest, ShowDuringAHideSequenceRestartsFromTheFirstMember) {
    auto group = MakeGroup(true, 0.5f, {&a, &b, &c});
    group->Hide();
    // Hide logs a at once and b after 0.5 s, with c still waiting. Show drops that remainder, so
    // no "hide c" appears later.
    group->Update(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"hide a", "hide b"}));
    log.clear();
    group->Show();
    group->Update(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"show a", "show b"}));
    EXPECT_EQ(group->GetState()->hidden, 0);
}

TEST_F(ElementGroupTest, SequencedGroupWithoutMembersOnlyChangesItsOwnFlag) {
    auto group = MakeGroup(true, 0.5f, {});
    group->Hide();
    EXPECT_EQ(group->GetState()->hidden, 1);
    EXPECT_FALSE(group->IsSequenceRunning());
    group->Update(1.0f);
    group->Show();
    EXPECT_EQ(group->GetState()->hidden, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(ElementGroupTest, TurningSequencingOffFreezesARunningSequence) {
    auto group = MakeGroup(true, 0.5f, {&a, &b, &c});
    group->Show();
    group->TurnOfSequencedVisualState();
    // Four intervals pass while sequencing is off and none is made up later: the 0.5 s after
    // turning it on again reaches b but not c.
    group->Update(2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"show a"});
    group->TurnOnSequencedVisualState();
    group->Update(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"show a", "show b"}));
}

TEST_F(ElementGroupTest, IntervalsThatAreNotPositiveFinishTheSequenceInOneStep) {
    // Subtracting 0 or -1 never uses up the elapsed time, and ordered comparisons with NaN are
    // false, so such intervals need their own way out of the sequence. One step of 0.03 s reaches
    // b and c and ends it.
    for (float interval : {0.0f, -1.0f, NAN}) {
        SCOPED_TRACE(interval);
        auto group = MakeGroup(true, interval, {&a, &b, &c});
        group->Show();
        group->Update(0.03f);
        EXPECT_EQ(log, (std::vector<std::string>{"show a", "show b", "show c"}));
        EXPECT_FALSE(group->IsSequenceRunning());
        EXPECT_EQ(group->GetSequenceElapsed(), 0.0f);
    }
}

TEST_F(ElementGroupTest, SetStateCopiesOnlyTheGroupsOwnFlags) {
    auto group = MakeGroup(false, 0.5f, {&a});
    OnOffState received;
    received.hidden = 1;
    received.visualState = 3;
    group->SetState(&received);
    // Null is ignored: the values copied by the call before it are still there.
    group->SetState(nullptr);
    EXPECT_EQ(group->GetState()->hidden, 1);
    EXPECT_EQ(group->GetState()->visualState, 3);
    EXPECT_EQ(a.GetState()->hidden, 0);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace Zaro
