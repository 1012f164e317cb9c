#pragma once

#include "core/level/events/ActionData.h"
#include "core/units/ActionFactory.h"
#include "foundation/utilities/Command.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro::Testing {

// An action factory for triggers under test: each command writes "type/number" (the number
// of a number record, else "-") into the log when it runs, and the factory notes every
// command it makes. A record of type `failingType` makes no command.
class RecordingActionFactory : public ActionFactory {
public:
    static constexpr uint32_t kNoFailure = 0xFFFFFFFF;

    class RecordedCommand : public Zavediduver::Command {
    public:
        RecordedCommand(std::string name, std::vector<std::string>& log)
            : m_name(std::move(name)), m_log(log) {}
        void Execute() override { m_log.push_back(m_name); }

    private:
        std::string m_name;
        std::vector<std::string>& m_log;
    };

    static std::string Name(const ActionData& action) {
        const auto* numbered = dynamic_cast<const NumberActionData*>(&action);
        return std::to_string(action.type) + "/" +
               (numbered ? std::to_string(numbered->number) : std::string("-"));
    }

    Zavediduver::Command* DoCreate(ActionData* action, unsigned int clientId) override {
        if (action->type == failingType) {
            throw std::runtime_error("invalid commandID");
        }
        made.push_back(Name(*action) + " for " + std::to_string(clientId));
        return new RecordedCommand(Name(*action), executed);
    }

    std::vector<Zavediduver::Command*> DoCreate(std::vector<std::unique_ptr<ActionData>>& actions,
                                                unsigned int clientId) override {
        std::vector<std::unique_ptr<Zavediduver::Command>> commands;
        for (const std::unique_ptr<ActionData>& action : actions) {
            commands.emplace_back(DoCreate(action.get(), clientId));
        }
        std::vector<Zavediduver::Command*> raw;
        for (auto& command : commands) {
            raw.push_back(command.release());
        }
        return raw;
    }

    uint32_t failingType = kNoFailure;
    // "type/number for clientId", in the order made.
    std::vector<std::string> made;
    // "type/number", in the order run.
    std::vector<std::string> executed;
};

} // namespace Zaro::Testing
