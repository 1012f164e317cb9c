#pragma once

#include "foundation/utilities/Logger.h"
#include "foundation/utilities/tests/TemporaryFolder.h"

#include <fstream>
#include <string>
#include <vector>

namespace Zavediduver {

// Starts logging as the application does, into a temporary folder, and hands back what was
// written as "SEVERITY: message" lines. Logging ends with the capture.
class LogCapture {
public:
    explicit LogCapture(Logger::Severity severity = Logger::DEBUG) {
        Logger::Enable();
        Logger::AddAttributes();
        Logger::AddFile((m_folder.Path() / "server").string());
        Logger::SetSeverity(severity);
    }
    ~LogCapture() { Logger::End(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Ends logging and returns the lines of the first file without line id and time stamp.
    std::vector<std::string> Messages() {
        Logger::End();
        std::ifstream in(m_folder.Path() / "server_0.log");
        std::vector<std::string> messages;
        for (std::string line; std::getline(in, line);) {
            const std::size_t severity = line.find("][");
            const std::size_t text = line.find("]: ");
            if (severity != std::string::npos && text != std::string::npos && severity < text) {
                messages.push_back(line.substr(severity + 2, text - severity - 2) + ": " +
                                   line.substr(text + 3));
            }
        }
        return messages;
    }

private:
    TemporaryFolder m_folder;
};

} // namespace Zavediduver
