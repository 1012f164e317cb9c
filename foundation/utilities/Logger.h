#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace Zavediduver {

// A per-object log source. Every logger feeds the one process-wide logging core, which the
// application switches on at launch (Enable, AddAttributes, AddFile, SetSeverity) and off at
// exit (End). Until logging is enabled and a sink added, messages go nowhere, the console
// included. The core and its sinks are thread-safe, and so is each logger.
class Logger {
public:
    enum Severity : uint32_t { DEBUG = 0, INFO = 1, WARN = 2, ERROR = 3, CRITICAL = 4 };

    Logger();
    ~Logger();
    // A logger carries no state of its own, so a copy is simply a fresh source.
    Logger(const Logger&);
    Logger& operator=(const Logger&);
    Logger(Logger&&) noexcept;
    Logger& operator=(Logger&&) noexcept;

    // Costs a check of the enabled flag and the severity filter when the message is dropped.
    void Log(Severity severity, const std::string& message) const;

    static void Enable();
    // Records are dropped while disabled; the sinks stay.
    static void Disable();
    // Line id, time stamp, process and thread id on every record, and the text of "Severity".
    static void AddAttributes();
    // From now on only records at or above the severity are written.
    static void SetSeverity(Severity severity);
    // A rotating file fileName + "_N.log" (N from 0 at each launch), a new one every 10 MiB,
    // flushed after every line. Only the last few rotated files are kept, so a flood of
    // messages cannot fill the disk.
    static void AddFile(const std::string& fileName);
    static void AddConsole();
    // Disables logging, flushes and removes every sink.
    static void End();

private:
    struct Source;
    std::unique_ptr<Source> m_source;
};

// Writes "DEBUG" ... "CRITICAL"; a value outside the enumeration writes nothing.
std::ostream& operator<<(std::ostream& out, Logger::Severity severity);

} // namespace Zavediduver
