#include "foundation/commands/CommandManager.h"

namespace Halvo {

namespace {

template <typename NumberedMap> void TrimLowestNumbers(NumberedMap& archive, uint32_t keep) {
    while (archive.size() > keep) {
        archive.erase(archive.begin());
    }
}

using CommandList = std::deque<std::unique_ptr<Zavediduver::Command>>;

Zavediduver::Command* FrontOrNull(const CommandList& list) {
    return list.empty() ? nullptr : list.front().get();
}

void DropFront(CommandList& list) {
    if (!list.empty()) {
        list.pop_front();
    }
}

} // namespace

bool CommandManager::InsertIncomingCommand(std::unique_ptr<IncomingCommand> command) {
    if (!command) {
        return false;
    }
    const uint32_t number = command->GetHeader().number;
    // A reliable command that the transport delivers again after it ran is that same command:
    // it runs once. A flagged command always runs, so a flagged one archived under its number
    // has run; the archive remembers a sender's last archive-size commands.
    if (command->GetHeader().flag != 0) {
        const auto done = m_executingArchive.find(number);
        if (done != m_executingArchive.end() && done->second->GetHeader().flag != 0) {
            return false;
        }
    }
    return m_incoming.try_emplace(number, std::move(command)).second;
}

CommandManager::NumberedIncoming::iterator CommandManager::TopIncoming() {
    if (m_incoming.empty()) {
        return m_incoming.end();
    }
    return m_highestFirst ? std::prev(m_incoming.end()) : m_incoming.begin();
}

IncomingCommand* CommandManager::GetTopIncomingCommand() const {
    if (m_incoming.empty()) {
        return nullptr;
    }
    return m_highestFirst ? m_incoming.rbegin()->second.get() : m_incoming.begin()->second.get();
}

void CommandManager::EraseTopExecutingCommand() {
    const auto top = TopIncoming();
    if (top != m_incoming.end()) {
        m_incoming.erase(top);
    }
}

void CommandManager::ArchiveTopExecutingCommand() {
    const auto top = TopIncoming();
    if (top != m_incoming.end()) {
        ArchiveExecutingCommand(top->first);
    }
}

void CommandManager::ArchiveExecutingCommand(uint32_t number) {
    const auto found = m_incoming.find(number);
    if (found == m_incoming.end()) {
        return;
    }
    // An archived number keeps the command archived first; the newcomer is destroyed.
    m_executingArchive.try_emplace(number, std::move(found->second));
    m_incoming.erase(found);
}

void CommandManager::InsertLocalCommand(std::unique_ptr<Zavediduver::Command> command) {
    if (command) {
        m_local.push_back(std::move(command));
    }
}

Zavediduver::Command* CommandManager::GetTopLocalCommand() const {
    return FrontOrNull(m_local);
}

void CommandManager::EraseTopLocalCommand() {
    DropFront(m_local);
}

void CommandManager::ArchiveTopLocalCommand() {
    if (!m_local.empty()) {
        m_localArchive.push_back(std::move(m_local.front()));
        m_local.pop_front();
    }
}

void CommandManager::InsertWaitingCommand(std::unique_ptr<Zavediduver::Command> command) {
    if (command) {
        m_waiting.push_back(std::move(command));
    }
}

Zavediduver::Command* CommandManager::GetTopWaitingCommand() const {
    return FrontOrNull(m_waiting);
}

void CommandManager::EraseTopWaitingCommand() {
    DropFront(m_waiting);
}

void CommandManager::CleanAllCommandArchives() {
    CleanExecutingCommandArchive();
    CleanLocalCommandArchive();
    CleanWaitingCommandArchive();
}

void CommandManager::CleanExecutingCommandArchive() {
    TrimLowestNumbers(m_executingArchive, m_archiveSize);
}

void CommandManager::CleanLocalCommandArchive() {
    while (m_localArchive.size() > m_archiveSize) {
        DropFront(m_localArchive);
    }
}

void CommandManager::CleanWaitingCommandArchive() {
    TrimLowestNumbers(m_waitingArchive, m_archiveSize);
}

} // namespace Halvo
