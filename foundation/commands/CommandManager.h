#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/Command.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace Halvo {

// Holds the received commands of one sender by number, the commands this side queued for
// itself, and the last executed ones, which stay alive in archives until trimmed. Used by
// one thread.
class CommandManager {
public:
    // Returns false, and discards the command, when its number is already filed, or when it
    // is flagged and a flagged command of its number is in the executing archive (ran).
    bool InsertIncomingCommand(std::unique_ptr<IncomingCommand> command);
    // The highest-numbered filed command when highest first is set, else the lowest; null
    // when none is filed.
    IncomingCommand* GetTopIncomingCommand() const;
    void EraseTopExecutingCommand();
    void ArchiveTopExecutingCommand();
    // Moves the filed command of that number, if any, into the executing archive.
    void ArchiveExecutingCommand(uint32_t number);
    // Destroys the filed command with that number, unrun and unarchived.
    void EraseIncomingCommand(uint32_t number) { m_incoming.erase(number); }
    bool HasIncomingCommands() const { return !m_incoming.empty(); }

    void InsertLocalCommand(std::unique_ptr<Zavediduver::Command> command);
    Zavediduver::Command* GetTopLocalCommand() const;
    void EraseTopLocalCommand();
    void ArchiveTopLocalCommand();
    bool HasLocalCommands() const { return !m_local.empty(); }

    // A first-in-first-out list that no executor runs.
    void InsertWaitingCommand(std::unique_ptr<Zavediduver::Command> command);
    Zavediduver::Command* GetTopWaitingCommand() const;
    void EraseTopWaitingCommand();

    // Each archive keeps its newest archive-size commands.
    void CleanAllCommandArchives();
    void CleanExecutingCommandArchive();
    void CleanLocalCommandArchive();
    void CleanWaitingCommandArchive();

    void SetCommandArchiveSize(unsigned int size) { m_archiveSize = size; }
    void SetHighCommandNumberFirst() { m_highestFirst = true; }
    void SetLowCommandNumberFirst() { m_highestFirst = false; }

    const std::map<uint32_t, std::unique_ptr<IncomingCommand>>& GetExecutingArchive() const {
        return m_executingArchive;
    }
    std::size_t GetLocalArchiveSize() const { return m_localArchive.size(); }

private:
    using NumberedIncoming = std::map<uint32_t, std::unique_ptr<IncomingCommand>>;

    NumberedIncoming::iterator TopIncoming();

    NumberedIncoming m_incoming;
    std::deque<std::unique_ptr<Zavediduver::Command>> m_waiting;
    std::deque<std::unique_ptr<Zavediduver::Command>> m_local;
    NumberedIncoming m_executingArchive;
    std::map<uint32_t, std::unique_ptr<Zavediduver::Command>> m_waitingArchive;
    std::deque<std::unique_ptr<Zavediduver::Command>> m_localArchive; // oldest first
    uint32_t m_archiveSize = 30;
    bool m_highestFirst = true;
};

} // namespace Halvo
