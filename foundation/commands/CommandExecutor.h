#pragma once

#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Zavediduver {
class Command;
}

namespace Halvo {

class CommandManager;

// Runs the commands of one manager: the received ones in the manager's order, skipping
// unflagged ones older than the last executed, then the local ones. An executor serves one
// sender, whose commands count up from one pusher, so a number far beyond what that sender can
// have spent since its last command is not its own and may be refused. Used by one thread.
class CommandExecutor {
public:
    // The manager is not owned.
    explicit CommandExecutor(CommandManager& manager) : m_manager(&manager) {}

    // One pass: all received commands, then all local ones (including those queued during
    // the pass), then the archives are trimmed.
    void Execute();
    void ExecuteAllLocalCommands() const;
    // One step of the received loop on the top command; nothing when none is filed.
    void ExecuteIfIsNextRequestNumber();

    void SetCommandNumber(unsigned int number) { m_lastNumber = number; }
    unsigned int GetCommandNumber() const { return m_lastNumber; }
    // Unflagged commands numbered more than `numbers` past the last one are refused: dropped
    // unrun, the last number kept, the first of them logged. Off (kNoWindow) unless set.
    void SetNumberWindow(uint32_t numbers) { m_window = numbers; }

private:
    CommandManager* m_manager;
    static constexpr uint32_t kNoWindow = 0xFFFFFFFF;

    uint32_t m_lastNumber = 0; // number of the last unflagged received command executed
    uint32_t m_window = kNoWindow;
    bool m_refusalLogged = false;
    Zavediduver::Logger m_logger;
};

} // namespace Halvo
