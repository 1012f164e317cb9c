#pragma once

#include "foundation/utilities/Command.h"

#include <memory>
#include <string>
#include <vector>

namespace Zaro::Testing {

// A command that notes its name in a shared journal when it runs, so a test reads which
// commands ran and in what order.
class RecordingCommand : public Zavediduver::Command {
public:
    RecordingCommand(std::vector<std::string>& journal, std::string name)
        : m_journal(journal), m_name(std::move(name)) {}

    void Execute() override { m_journal.push_back(m_name); }

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

inline std::vector<std::unique_ptr<Zavediduver::Command>>
RecordingCommands(std::vector<std::string>& journal, const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<Zavediduver::Command>> commands;
    for (const std::string& name : names) {
        commands.push_back(std::make_unique<RecordingCommand>(journal, name));
    }
    return commands;
}

} // namespace Zaro::Testing
