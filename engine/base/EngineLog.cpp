/*
 * Hands each message to the installed sink, or to standard error while none is set.
 */
#include "engine/base/EngineLog.h"

#include <cstdio>
#include <mutex>

namespace Scena {

namespace {
std::mutex g_sinkMutex;
LogSink g_sink;
} // namespace

void setLogSink(LogSink sink) {
    std::lock_guard lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void logMessage(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_sinkMutex);
    if (g_sink) {
        // The sink runs with the mutex held, so it must not log or replace the sink itself.
        g_sink(level, message);
        return;
    }
    static constexpr const char* kNames[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[scena %s] %.*s\n", kNames[static_cast<int>(level)],
                 static_cast<int>(message.size()), message.data());
}

} // namespace Scena
