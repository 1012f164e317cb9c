/*
 * Checks that ActionFactoryEffect gets commands for its actions from the factory and executes them
 * in order within Apply. The fake factory turns each action into a command that writes the
 * action's number into the factory's own log, so the log shows which commands ran and in what
 * sequence.
 */
#include "core/units/ActionFactoryEffect.h"

#include "core/level/events/ActionData.h"
#include "core/units/ActionFactory.h"
#include "core/units/SteerableUnit.h"
#include "foundation/utilities/Command.h"

#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

// Holds the log by reference, so the log must outlive the command.
class RecordingCommand : public Zavediduver::Command {
public:
    RecordingCommand(std::vector<int>& log, int number) : m_log(log), m_number(number) {}
    void Execute() override { m_log.push_back(m_number); }

private:
    std::vector<int>& m_log;
    int m_number;
};

class FakeActionFactory : public ActionFactory {
public:
    Zavediduver::Command* DoCreate(ActionData*, unsigned int) override { return nullptr; }
    // Ownership of the new commands passes to the caller with the bare pointers.
    std::vector<Zavediduver::Command*> DoCreate(std::vector<std::unique_ptr<ActionData>>& actions,
                                                unsigned int clientId) override {
        clientIds.push_back(clientId);
        std::vector<Zavediduver::Command*> commands;
        for (const auto& action : actions) {
            const auto* numbered = dynamic_cast<const NumberActionData*>(action.get());
            commands.push_back(new RecordingCommand(executed, static_cast<int>(numbered->number)));
        }
        return commands;
    }

    std::vector<int> executed;
    std::vector<unsigned int> clientIds;
};

TEST(ActionFactoryEffectTest, RunsEveryActionInOrderAtOnce) {
    SteerableUnit unit;
    FakeActionFactory factory;
    std::vector<std::unique_ptr<ActionData>> actions;
    for (uint32_t number = 1; number <= 3; ++number) {
        actions.push_back(std::make_unique<NumberActionData>(0, number));
    }
    ActionFactoryEffect effect(factory, actions);
    const auto result = effect.Apply(&unit);
    EXPECT_TRUE(result->applied);
    EXPECT_EQ(result->id, EffectID::Action);
    // Nothing else runs between Apply and this check, so the commands must have executed inside
    // Apply.
    EXPECT_EQ(factory.executed, (std::vector<int>{1, 2, 3}));
    // A single entry means the whole list went to the factory in one call, with client id 0.
    EXPECT_EQ(factory.clientIds, std::vector<unsigned int>{0});
}

} // namespace
} // namespace Zaro
