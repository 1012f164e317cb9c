/*
 * Checks which reports make a BindableEventTrigger fire the events filed on it, in what order, and
 * how their remaining counts change. The fixture owns the event records, the manager indexes them,
 * and the trigger then files them by kind and number. A report passed to Update queues commands
 * for the actions of matching events, and the executor must run that queue before the factory's
 * log shows what fired.
 */
#include "core/elements/triggers/BindableEventTrigger.h"

#include "core/elements/events/MapEventManager.h"
#include "core/elements/traps/IntervalTrap.h"
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/RecordingActionFactory.h"
#include "testsupport/elements/TrapRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using Testing::MakeActions;
using Testing::MakeEvent;
using Testing::MakeTrigger;
using Testing::NumberAction;
using Testing::NumberTrigger;
using Strings = std::vector<std::string>;

// The bindable trigger over a recording action factory: each event's one action plays
// dialog 100 + its event number, which names it in the log of executed commands.
class BindableFixture : public ::testing::Test {
protected:
    // The trap has number 12 and group 4, and a kill by it can match an event through either one.
    BindableFixture() {
        trapRecord = Testing::MakeTrapRecord(10003, 12, {1, 1}, {});
        trapRecord->groupNumber = 4;
        trap = std::make_unique<IntervalTrap>(trapRecord.get(), nullptr);
    }

    void AddEvent(uint32_t number, std::unique_ptr<TriggerData> trigger, uint8_t enabled = 1,
                  ActionList actions = {}) {
        // An empty list selects the default action, so event 3 logs "4/103". A test therefore
        // cannot ask for an event without actions through this helper.
        if (actions.empty()) {
            actions = MakeActions(NumberAction(4, 100 + number));
        }
        events.push_back(MakeEvent(number, std::move(trigger), std::move(actions), enabled));
    }

    // Indexes the events as the import does and files them on the trigger.
    void File() {
        // Call this once, after the last event is added: later events would be missed, and a
        // second call would file the earlier ones again.
        manager.MapMapEventDatum();
        for (const auto& event : events) {
            bindable.AddEvent(event.get());
        }
    }

    // Runs the queued commands and empties the log, so each call returns just what was queued
    // since the previous one.
    Strings Run() {
        executor.ExecuteAllLocalCommands();
        Strings run = factory.executed;
        factory.executed.clear();
        return run;
    }

    std::vector<std::unique_ptr<MapEventData>> events;
    // The manager is built while the vector is still empty and reads it later, in
    // MapMapEventDatum. The vector is declared first so that it outlives the manager.
    MapEventManager manager{events};
    Testing::RecordingActionFactory factory;
    Halvo::CommandManager commands;
    Halvo::CommandExecutor executor{commands};
    BindableEventTrigger bindable{manager, factory, commands};
    // The trap is built from a raw pointer to this record. Members are destroyed in reverse order,
    // so the record has to stay declared before the trap.
    std::unique_ptr<IntervalTrapElement> trapRecord;
    std::unique_ptr<IntervalTrap> trap;
};

TEST_F(BindableFixture, EachNumberedKindFiresOnItsReport) {
    using Report = std::function<void(BindableEventTrigger&, Trap&)>;
    // Each factory returns a closure that builds its report on the stack, so the report lives just
    // for the Update call.
    const auto action = [](uint32_t type, uint32_t number) -> Report {
        return [type, number](BindableEventTrigger& trigger, Trap&) {
            NumberActionData report(type, number);
            trigger.Update(&report);
        };
    };
    const auto input = [](bool executed, uint32_t dialog) -> Report {
        return [executed, dialog](BindableEventTrigger& trigger, Trap&) {
            NumberInputResult report(InputResult::kDialogInput, executed, dialog);
            trigger.Update(&report);
        };
    };
    // The checkpoint number is fixed at 2. Kind 12 needs the effect to be applied, and kind 18
    // needs the first spawn as well.
    const auto checkpoint = [](bool applied, bool firstSpawn) -> Report {
        return [applied, firstSpawn](BindableEventTrigger& trigger, Trap&) {
            CheckpointEffectResult report(nullptr, EffectResult::Applied{applied}, 2, firstSpawn);
            trigger.Update(&report, nullptr);
        };
    };
    const Report killedByTrap = [](BindableEventTrigger& trigger, Trap& trap) {
        const auto report = EffectResult::CreateApplied(EffectID::Kill, nullptr);
        trigger.Update(report.get(), &trap);
    };
    struct Row {
        const char* name;
        TriggerID kind;
        uint32_t number;
        uint8_t enabled;
        Report report;
        bool fires;
    };
    // Each name starts with the trigger kind. The kind and the reported action type are separate
    // numberings: kind 6 answers to action type 0, and kind 8 to both 4 and 6. In the first row an
    // event of kind 6 with number 5 meets action(0, 5), so it fires.
    const Row rows[] = {
        {"6: an enable-trap action for trap 5", 6, 5, 1, action(0, 5), true},
        {"6: a disabled event still fires", 6, 5, 0, action(0, 5), true},
        {"6: enabling another trap fires nothing", 6, 5, 1, action(0, 6), false},
        {"6: disabling the trap fires nothing", 6, 5, 1, action(1, 5), false},
        {"7: a disable-trap action for trap 9", 7, 9, 1, action(1, 9), true},
        {"8: a play-dialog action for dialog 3", 8, 3, 1, action(4, 3), true},
        {"8: a play-waited-dialog action for dialog 3", 8, 3, 1, action(6, 3), true},
        {"9: the player dismisses dialog 3", 9, 3, 1, input(true, 3), true},
        {"9: a disabled event still fires", 9, 3, 0, input(true, 3), true},
        {"9: a stop-dialog action does not fire it", 9, 3, 1, action(5, 3), false},
        {"9: a stop-waited-dialog action does not fire it", 9, 3, 1, action(7, 3), false},
        {"9: an input that was not executed", 9, 3, 1, input(false, 3), false},
        {"9: another dialog dismissed", 9, 3, 1, input(true, 4), false},
        {"10: an open-door action", 10, 5, 1, action(10, 5), true},
        {"11: a close-door action", 11, 5, 1, action(11, 5), true},
        {"12: checkpoint 2 applied", 12, 2, 1, checkpoint(true, false), true},
        {"12: checkpoint 2 not applied", 12, 2, 1, checkpoint(false, true), false},
        {"12: another checkpoint's events", 12, 3, 1, checkpoint(true, true), false},
        {"13: a switch-on action", 13, 5, 1, action(12, 5), true},
        {"14: a switch-off action", 14, 5, 1, action(13, 5), true},
        {"15: a hide-trap action", 15, 5, 1, action(8, 5), true},
        {"16: a show-trap action", 16, 5, 1, action(9, 5), true},
        {"17: a kill by trap 12", 17, 12, 1, killedByTrap, true},
        {"17: a kill by a trap of group 4", 17, 4, 1, killedByTrap, true},
        {"17: a disabled event still fires", 17, 12, 0, killedByTrap, true},
        {"17: a play-dialog action fires nothing", 17, 12, 1, action(4, 12), false},
        {"18: checkpoint 2 on its first spawn", 18, 2, 1, checkpoint(true, true), true},
        {"18: checkpoint 2 after the first spawn", 18, 2, 1, checkpoint(true, false), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        // Every row gets its own manager and trigger, so counts and filed events do not carry
        // over. The command queue is shared, and Run drains it at the end of the row.
        MapEventManager rowManager(events);
        BindableEventTrigger trigger(rowManager, factory, commands);
        // A count of 2 tells the outcomes apart: one firing leaves 1, no firing leaves 2, and the
        // event is not used up in either case.
        events.push_back(MakeEvent(1, NumberTrigger(row.kind, row.number, 2),
                                   MakeActions(NumberAction(4, 101)), row.enabled));
        rowManager.MapMapEventDatum();
        trigger.AddEvent(events.front().get());
        row.report(trigger, *trap);
        EXPECT_EQ(Run(), row.fires ? Strings{"4/101"} : Strings{});
        EXPECT_EQ(rowManager.GetTriggerCountLeft(1), row.fires ? 1u : 2u);
    }
}

TEST_F(BindableFixture, AUsedUpEventFiresNoMore) {
    AddEvent(1, NumberTrigger(6, 5, 1));
    File();
    NumberActionData enableFive(0, 5);
    bindable.Update(&enableFive);
    EXPECT_EQ(Run(), Strings{"4/101"});
    // The used-up event is gone from the filed list, not merely skipped when the next report
    // arrives.
    EXPECT_TRUE(bindable.GetNumberEvents(6, 5).empty());
    bindable.Update(&enableFive);
    EXPECT_TRUE(Run().empty());
}

TEST_F(BindableFixture, AKillFiresTheTrapsEventsThenItsGroups) {
    // The group's event is filed first on purpose. The expected order is events 2 and 3, which
    // match trap 12 and keep their filing order, then event 1 for group 4, then event 4, whose
    // kind 3 trigger carries no number.
    AddEvent(1, NumberTrigger(17, 4, 5));
    AddEvent(2, NumberTrigger(17, 12, 5));
    AddEvent(3, NumberTrigger(17, 12, 5));
    AddEvent(4, MakeTrigger(3, 5));
    File();
    const auto kill = EffectResult::CreateApplied(EffectID::Kill, nullptr);
    bindable.Update(kill.get(), trap.get());
    EXPECT_EQ(Run(), (Strings{"4/102", "4/103", "4/101", "4/104"}));
    // An effect that was not applied fires nothing at all.
    const auto missed = EffectResult::CreateUnapplied(EffectID::Kill, nullptr);
    bindable.Update(missed.get(), trap.get());
    EXPECT_TRUE(Run().empty());
}

TEST_F(BindableFixture, ActionsOfEventsFiredHereAreNotReportedAgain) {
    // Event 1's own action enables trap 6, which is what event 2 waits for. The log holds "0/6"
    // without "4/102", and event 2 keeps its count of 3.
    AddEvent(1, NumberTrigger(6, 5, 3), 1, MakeActions(NumberAction(0, 6)));
    AddEvent(2, NumberTrigger(6, 6, 3));
    File();
    NumberActionData enableFive(0, 5);
    bindable.Update(&enableFive);
    EXPECT_EQ(Run(), Strings{"0/6"});
    EXPECT_EQ(manager.GetTriggerCountLeft(2), 3u);
}

TEST_F(BindableFixture, AFailingActionLeavesTheCountAndQueuesNothing) {
    // The action that works comes before the failing one. The empty log then shows that an event
    // whose later action fails leaves no command behind from its earlier actions either.
    AddEvent(1, NumberTrigger(6, 5, 3), 1, MakeActions(NumberAction(4, 1), NumberAction(45, 0)));
    File();
    factory.failingType = 45;
    NumberActionData enableFive(0, 5);
    EXPECT_EQ(Testing::ErrorText([&] { bindable.Update(&enableFive); }), "invalid commandID");
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(manager.GetTriggerCountLeft(1), 3u);
}

TEST_F(BindableFixture, KindsWithoutABindingAreRefused) {
    // These kinds lie on both sides of the numbered range 6 to 18. Kind 3 is absent because the
    // trigger accepts it without a number, as the kill test shows.
    for (TriggerID kind : {0u, 1u, 2u, 4u, 5u, 19u, 22u}) {
        SCOPED_TRACE(kind);
        events.clear();
        AddEvent(1, NumberTrigger(kind, 1, 1));
        EXPECT_EQ(Testing::ErrorText([&] { bindable.AddEvent(events.front().get()); }),
                  "no such event trigger");
    }
    // A numbered kind whose record carries no number is not filed.
    events.clear();
    AddEvent(1, MakeTrigger(6, 1));
    // This call raises no error. The check looks under number 0, where the event would turn up if
    // a missing number were read as zero.
    bindable.AddEvent(events.front().get());
    EXPECT_TRUE(bindable.GetNumberEvents(6, 0).empty());
}

} // namespace
} // namespace Zaro
