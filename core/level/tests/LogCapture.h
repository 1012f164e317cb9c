#pragma once

#include "foundation/utilities/Logger.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro::testing {

// Logs into a fresh folder for one test and hands back the messages written.
class LogCapture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmora-level-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        Zavediduver::Logger::Enable();
        Zavediduver::Logger::AddFile((m_folder / "level").string());
        Zavediduver::Logger::SetSeverity(Zavediduver::Logger::DEBUG);
    }

    void TearDown() override {
        Zavediduver::Logger::End();
        std::filesystem::remove_all(m_folder);
    }

    // Ends logging and returns every line of the log file.
    std::vector<std::string> LoggedLines() {
        Zavediduver::Logger::End();
        std::vector<std::string> lines;
        std::ifstream in(m_folder / "level_0.log");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    std::filesystem::path m_folder;
};

} // namespace Zaro::testing
