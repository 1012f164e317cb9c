#pragma once

#include <functional>
#include <string_view>

namespace Scena {

enum class LogLevel { Info, Warning, Error };

// Where the engine's own messages go. Standard error by default; the application points it
// at its logger, tests at a list they read.
using LogSink = std::function<void(LogLevel, std::string_view)>;

void setLogSink(LogSink sink);
void logMessage(LogLevel level, std::string_view message);

} // namespace Scena
