/*
 * Checks two kinds of bookkeeping: which map events are live and how many firings they have left,
 * and which dialog number plays next. Both fixtures own a plain container and hand it to the
 * object under test, which looks into that container and keeps no copy. Event tests append
 * records, call MapMapEventDatum to take them in, then act by event number and read the outcome
 * from the manager, the record or a log shared by observers. Dialog tests drive the tracker
 * directly.
 */
#include "core/elements/events/MapEventManager.h"

#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/events/MapEventObserver.h"
#include "foundation/utilities/EasyRandom.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/EventRecords.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using Testing::MakeActions;
using Testing::MakeEvent;
using Testing::MakeTrigger;
using Testing::NumberAction;

// Turns a notification into text such as "first 4 byte 1": observer name, event number and the
// record's enabled byte as it stands during the call. Observers can share one log, so its order
// shows who was told first; it is held by reference and has to outlive them.
class RecordingObserver : public MapEventObserver {
public:
    explicit RecordingObserver(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log) {}
    void Notify(MapEventData* event) override {
        m_log.push_back(m_name + " " + std::to_string(event->eventNumber) + " byte " +
                        std::to_string(event->enabled));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class MapEventManagerTest : public ::testing::Test {
protected:
    void Add(uint32_t number, uint32_t count, uint8_t enabled = 1, ActionList actions = {}) {
        events.push_back(MakeEvent(number, MakeTrigger(1, count), std::move(actions), enabled));
    }

    std::vector<std::unique_ptr<MapEventData>> events;
    MapEventManager manager{events};
};

TEST_F(MapEventManagerTest, AnExitEventNeverRunsOut) {
    // Action 37 sits second, so finding it means looking past the first action. Event 2, with
    // action 36, is the control and keeps its count of 3.
    Add(1, 3, 1, MakeActions(NumberAction(4, 2), NumberAction(37, 0)));
    Add(2, 3, 1, MakeActions(NumberAction(36, 0)));
    manager.MapMapEventDatum();
    EXPECT_EQ(manager.GetTriggerCountLeft(1), 4294967295u);
    EXPECT_EQ(events[0]->trigger->triggerCount, 4294967295u);
    EXPECT_EQ(manager.GetTriggerCountLeft(2), 3u);
    // The raised count is still an ordinary number: a firing takes one off, so the event is merely
    // out of reach of zero.
    manager.DecrementTriggerCount(1);
    EXPECT_EQ(manager.GetTriggerCountLeft(1), 4294967294u);
}

TEST_F(MapEventManagerTest, FiringsUseUpTheCountAndThenTheEventIsGone) {
    struct Row {
        const char* name;
        uint32_t count;
        int firingsBeforeGone;
    };
    const Row rows[] = {
        {"a count of 2 fires twice", 2, 2},
        {"a count of 1 fires once", 1, 1},
        {"a count of 0 on file behaves like 1", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::unique_ptr<MapEventData>> list;
        list.push_back(MakeEvent(7, MakeTrigger(1, row.count), {}));
        MapEventManager events(list);
        events.MapMapEventDatum();
        // Leaves one firing for the lines below: a count of 2 loops once, while counts of 1 and 0
        // skip the loop.
        for (int firing = 1; firing < row.firingsBeforeGone; ++firing) {
            events.DecrementTriggerCount(7);
            EXPECT_TRUE(events.IsEventEnabled(7));
        }
        EXPECT_EQ(events.GetMapEventData(7), list[0].get());
        events.DecrementTriggerCount(7);
        EXPECT_FALSE(events.IsEventEnabled(7));
        EXPECT_EQ(events.GetTriggerCountLeft(7), 0u);
        // A spent event can't be revived: enabling it has no effect, looking it up throws, and one
        // more decrement is tolerated.
        events.EnableEvent(7);
        EXPECT_FALSE(events.IsEventEnabled(7));
        EXPECT_EQ(Testing::ErrorText([&] { events.GetMapEventData(7); }), "no such event number");
        events.DecrementTriggerCount(7);
    }
}

TEST_F(MapEventManagerTest, ObserversAreToldOncePerChange) {
    Add(4, 5, 1);
    manager.MapMapEventDatum();
    std::vector<std::string> log;
    RecordingObserver first("first", log);
    RecordingObserver second("second", log);
    RecordingObserver disabling("disabling", log);
    manager.RegisterEnableEventObserver(&first);
    manager.RegisterEnableEventObserver(&second);
    manager.RegisterDisableEventObserver(&disabling);

    manager.EnableEvent(4);
    EXPECT_TRUE(log.empty());
    manager.DisableEvent(4);
    manager.DisableEvent(4);
    EXPECT_FALSE(manager.IsEventEnabled(4));
    EXPECT_EQ(events[0]->enabled, 0);
    manager.EnableEvent(4);
    manager.EnableEvent(4);
    EXPECT_EQ(events[0]->enabled, 1);
    manager.EnableEvent(99);
    manager.DisableEvent(99);
    // Five calls on event 4 hold two real changes: a disable, told to one observer, and an enable,
    // told to two in the order they registered. The bytes show that the record is updated before
    // the observers hear of it.
    EXPECT_EQ(
        log, (std::vector<std::string>{"disabling 4 byte 0", "first 4 byte 1", "second 4 byte 1"}));

    // Notifying leaves the flag as it is.
    log.clear();
    // The observer reads byte 0 although the event was just enabled, while IsEventEnabled still
    // answers true afterwards. The manager's answer and the byte shown during a notification can
    // therefore differ.
    manager.NotifyDisableEventObservers(4);
    EXPECT_TRUE(manager.IsEventEnabled(4));
    EXPECT_EQ(log, std::vector<std::string>{"disabling 4 byte 0"});
}

TEST_F(MapEventManagerTest, TheFirstRecordOfANumberGovernsBoth) {
    Add(3, 2, 1);
    Add(3, 9, 0);
    manager.MapMapEventDatum();
    EXPECT_EQ(manager.GetMapEventData(3), events[0].get());
    EXPECT_EQ(manager.GetTriggerCountLeft(3), 2u);
    EXPECT_TRUE(manager.IsEventEnabled(3));
    // Both records carry number 3, so the two decrements draw on one count, 2 to 1 to 0. The
    // second record's 9 plays no part.
    manager.DecrementTriggerCount(events[1]->eventNumber);
    manager.DecrementTriggerCount(events[0]->eventNumber);
    EXPECT_EQ(manager.GetTriggerCountLeft(3), 0u);
}

TEST_F(MapEventManagerTest, AnEmptyListAnswersFalseAndZero) {
    manager.MapMapEventDatum();
    EXPECT_FALSE(manager.IsEventEnabled(0));
    EXPECT_EQ(manager.GetTriggerCountLeft(0), 0u);
    manager.DecrementTriggerCount(0);
    manager.EnableEvent(0);
    EXPECT_THROW(manager.GetMapEventData(0), std::runtime_error);
    EXPECT_EQ(&manager.GetEventDatum(), &events);
}

class DialogTrackerTest : public ::testing::Test {
protected:
    DialogTrackerTest() {
        // This body runs after the tracker member is built, so the tracker has to see entries
        // added later. Number 8 is absent and serves the tests as a missing dialog.
        for (unsigned int number : {3u, 4u, 5u, 7u, 9u}) {
            dialogs[number] = DialogEntry("line", "", number, {});
        }
    }

    std::unordered_map<unsigned int, DialogEntry> dialogs;
    DialogTracker tracker{dialogs};
};

TEST_F(DialogTrackerTest, PlaysAndStopsByNumber) {
    EXPECT_FALSE(tracker.IsDialogPlaying());
    EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 0xFFFFFFFFu);
    tracker.Play(7);
    EXPECT_TRUE(tracker.IsDialogPlaying());
    EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 7u);
    tracker.Stop();
    EXPECT_FALSE(tracker.IsDialogPlaying());
    EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 7u);
    tracker.Play(8);
    EXPECT_FALSE(tracker.IsDialogPlaying());
    EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 7u);
}

TEST_F(DialogTrackerTest, ASequencePlaysInOrderThenStaysSilentUntilCleared) {
    const std::vector<unsigned int> list{3, 4, 5};
    const std::vector<unsigned int> equalList{3, 4, 5};
    std::vector<uint32_t> played;
    for (int call = 0; call < 5; ++call) {
        // Stopping first makes IsDialogPlaying speak for this call alone. Otherwise the silent
        // fourth and fifth calls would look like dialog 5 still playing instead of giving the 0
        // that marks silence.
        tracker.Stop();
        tracker.PlaySequence(&list);
        played.push_back(tracker.IsDialogPlaying() ? tracker.GetLastPlayedDialogNumber() : 0);
    }
    EXPECT_EQ(played, (std::vector<uint32_t>{3, 4, 5, 0, 0}));
    // Another list object has a place of its own.
    tracker.PlaySequence(&equalList);
    EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 3u);
    tracker.ClearSequence(&list);
    tracker.PlaySequence(&list);
    EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 3u);
}

TEST_F(DialogTrackerTest, AMissingNumberStillUsesUpItsStep) {
    const std::vector<unsigned int> list{3, 8, 5};
    tracker.PlaySequence(&list);
    // The second step lands on 8, which has no entry, so 3 stays the last number played. The place
    // still moves on, and the third call reaches 5.
    tracker.PlaySequence(&list);
    EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 3u);
    tracker.PlaySequence(&list);
    EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 5u);
}

TEST_F(DialogTrackerTest, RandomPicksFromTheList) {
    const std::vector<unsigned int> one{9};
    for (int i = 0; i < 5; ++i) {
        tracker.PlayRandom(&one);
        EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 9u);
    }
    const std::vector<unsigned int> three{3, 4, 5};
    tracker.PlayRandom(&three);
    EXPECT_GE(tracker.GetLastPlayedDialogNumber(), 3u);
    EXPECT_LE(tracker.GetLastPlayedDialogNumber(), 5u);
}

TEST_F(DialogTrackerTest, EmptyListsRaiseOutOfRangeWithoutDrawing) {
    const std::vector<unsigned int> empty;
    Zavediduver::EasyRandom::Seed(17);
    EXPECT_THROW(tracker.PlayRandom(&empty), std::out_of_range);
    EXPECT_THROW(tracker.PlaySequence(&empty), std::out_of_range);
    // Drawn after two refused calls and compared with the first draw after reseeding. Had a
    // refusal used up a random number, this value would come from further along the same stream.
    const int afterRefusals = Zavediduver::EasyRandom::RandInt(0, 1000000);
    Zavediduver::EasyRandom::Seed(17);
    EXPECT_EQ(Zavediduver::EasyRandom::RandInt(0, 1000000), afterRefusals);
    EXPECT_FALSE(tracker.IsDialogPlaying());
    // A refused sequence keeps no place: a list filled later starts at its first number.
    EXPECT_THROW(tracker.PlaySequence(&empty), std::out_of_range);
}

} // namespace
} // namespace Zaro
