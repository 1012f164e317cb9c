/*
 * Exercises the logger through the files it leaves on disk: line format, severity filter, enabling
 * and disabling, rotation, and behaviour when a file cannot be opened. Logging state belongs to
 * the whole process, so the fixture gives each case its own folder and ends logging afterwards.
 * Cases call End before they read a file back. One case also redirects the console, to show that
 * nothing leaks there.
 */
#include "foundation/utilities/Logger.h"

#include "foundation/utilities/tests/TemporaryFolder.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Zavediduver {
namespace {

namespace fs = std::filesystem;

// Sends what the process writes to its standard output and error into a file until Take.
class ConsoleCapture {
public:
    explicit ConsoleCapture(fs::path file) : m_file(std::move(file)) {
        // Text buffered earlier must go to the real console before the switch, or it would show up
        // in the captured file.
        Flush();
        const int fd = ::open(m_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The duplicates keep the original targets open while descriptors 1 and 2 point at the
        // file; Restore copies them back.
        m_savedOut = ::dup(STDOUT_FILENO);
        m_savedErr = ::dup(STDERR_FILENO);
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~ConsoleCapture() { Restore(); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string Take() {
        // Restoring first also flushes, so buffered output reaches the file before it is read.
        Restore();
        std::ifstream in(m_file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    static void Flush() {
        std::cout.flush();
        std::clog.flush();
        std::cerr.flush();
        std::fflush(stdout);
        std::fflush(stderr);
    }
    void Restore() {
        // -1 marks the console as already restored, which makes the destructor harmless after
        // Take.
        if (m_savedOut < 0) {
            return;
        }
        // Flushes while the descriptors still point at the file; after the switch the remaining
        // text would land on the console.
        Flush();
        ::dup2(m_savedOut, STDOUT_FILENO);
        ::dup2(m_savedErr, STDERR_FILENO);
        ::close(m_savedOut);
        ::close(m_savedErr);
        m_savedOut = m_savedErr = -1;
    }

    fs::path m_file;
    int m_savedOut = -1;
    int m_savedErr = -1;
};

// Each case logs into a fresh folder and ends logging, so the process-wide core is left as
// a launch finds it.
class LoggerFile : public ::testing::Test {
protected:
    // Also runs when an ASSERT leaves a case early; after a case that ended logging itself, it is
    // a repeated End.
    void TearDown() override { Logger::End(); }

    void StartLikeTheApplication(Logger::Severity severity) {
        Logger::Enable();
        Logger::AddAttributes();
        Logger::AddFile(m_base);
        Logger::SetSeverity(severity);
    }

    // A file that does not exist gives an empty list, so callers check the size before they index.
    std::vector<std::string> Lines(const std::string& fileName) const {
        std::ifstream in(m_folder / fileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The next two members are initialized from the ones above them, so the order of declaration
    // matters.
    TemporaryFolder m_temporary;
    const fs::path m_folder = m_temporary.Path();
    const std::string m_base = (m_folder / "server").string();
};

TEST_F(LoggerFile, WritesOneFormattedLinePerRecordAtOrAboveTheSeverity) {
    StartLikeTheApplication(Logger::WARN);
    Logger logger;
    logger.Log(Logger::DEBUG, "debug is filtered");
    logger.Log(Logger::INFO, "info is filtered");
    logger.Log(Logger::WARN, "a warning");
    logger.Log(Logger::ERROR, "an error");
    logger.Log(Logger::CRITICAL, "critical");
    Logger::End();

    const std::vector<std::string> lines = Lines("server_0.log");
    ASSERT_EQ(lines.size(), 3u);
    // Group 1 is the record id, 2 the severity and 3 the message; the time has six decimal places.
    const std::regex format(
        R"(\[(\d+) \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{6}\]\[([A-Z]+)\]: (.*))");
    const std::pair<const char*, const char*> expected[] = {
        {"WARN", "a warning"}, {"ERROR", "an error"}, {"CRITICAL", "critical"}};
    unsigned long previousId = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, format));
        EXPECT_EQ(match[2], expected[i].first);
        EXPECT_EQ(match[3], expected[i].second);
        const unsigned long id = std::stoul(match[1]);
        // Ids must rise from line to line, but need not be consecutive.
        EXPECT_GT(id, previousId);
        previousId = id;
    }
}

TEST_F(LoggerFile, WritesNothingBeforeEnableOrAfterEnd) {
    Logger logger;
    // The sink is added while logging is still off. It stays registered, so the message after
    // Enable reaches the file without another AddFile.
    Logger::AddAttributes();
    Logger::AddFile(m_base);
    Logger::SetSeverity(Logger::DEBUG);
    logger.Log(Logger::CRITICAL, "before enable");
    Logger::Enable();
    logger.Log(Logger::INFO, "while enabled");
    Logger::Disable();
    logger.Log(Logger::INFO, "while disabled");
    Logger::Enable();
    logger.Log(Logger::INFO, "enabled again");
    Logger::End();
    logger.Log(Logger::CRITICAL, "after end");

    const std::vector<std::string> lines = Lines("server_0.log");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with("]: while enabled"));
    EXPECT_TRUE(lines[1].ends_with("]: enabled again"));
}

// Between Enable and the first sink, and after End then Enable, a record has nowhere to go:
// not to the console either, in the logging library's own format.
TEST_F(LoggerFile, NothingIsWrittenAnywhereUntilASinkIsAdded) {
    // A second folder keeps the captured console text apart from the log files.
    TemporaryFolder elsewhere;
    ConsoleCapture console(elsewhere.Path() / "console.txt");
    Logger logger;
    Logger::Enable();
    Logger::AddAttributes();
    Logger::SetSeverity(Logger::DEBUG);
    logger.Log(Logger::CRITICAL, "enabled, no sink yet");
    Logger::AddFile(m_base);
    logger.Log(Logger::INFO, "into the file");
    Logger::End();
    // End has removed the file sink and Enable does not bring it back, so the next record is
    // dropped.
    Logger::Enable();
    logger.Log(Logger::CRITICAL, "enabled again after the end");
    Logger::End();

    // Take gives the console back, so failures reported from here on are visible again.
    EXPECT_EQ(console.Take(), "");
    const std::vector<std::string> lines = Lines("server_0.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("]: into the file"));
}

TEST_F(LoggerFile, StartsTheNextFileOnceTheFirstHoldsTenMebibytes) {
    StartLikeTheApplication(Logger::INFO);
    Logger logger;
    const std::string message(1000, 'x');
    const uintmax_t limit = 10 * 1024 * 1024;
    // Only message bytes are counted. The line prefixes come on top, but the total stays far below
    // two full files, so server_2.log must not appear.
    for (uintmax_t written = 0; written < limit + 100000; written += message.size()) {
        logger.Log(Logger::INFO, message);
    }
    logger.Log(Logger::INFO, "last line");
    Logger::End();

    const uintmax_t firstSize = fs::file_size(m_folder / "server_0.log");
    EXPECT_LE(firstSize, limit);
    // A file is closed when the next line would not fit, so it falls short by less than one line.
    // Two message lengths, 2000 bytes, leave room for the line's prefix.
    EXPECT_GT(firstSize, limit - 2 * message.size());
    ASSERT_TRUE(fs::exists(m_folder / "server_1.log"));
    EXPECT_FALSE(fs::exists(m_folder / "server_2.log"));
    EXPECT_TRUE(Lines("server_1.log").back().ends_with("]: last line"));
}

TEST_F(LoggerFile, KeepsOnlyTheNewestTenFilesUnderAFlood) {
    StartLikeTheApplication(Logger::INFO);
    Logger logger;
    const std::string message(4000, 'x');
    // Writing more than twelve full files opens a thirteenth, server_12.log. Of the numbers 0 to
    // 12 the newest ten are 3 to 12.
    const uintmax_t twelveFiles = 12 * uintmax_t{10 * 1024 * 1024};
    for (uintmax_t written = 0; written < twelveFiles + 100000; written += message.size()) {
        logger.Log(Logger::WARN, message);
    }
    Logger::End();

    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
        files.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified. Sorting is by text, which is why server_10.log comes before
    // server_3.log in the expected list.
    std::sort(files.begin(), files.end());
    const std::vector<std::string> expected = {
        "server_10.log", "server_11.log", "server_12.log", "server_3.log", "server_4.log",
        "server_5.log",  "server_6.log",  "server_7.log",  "server_8.log", "server_9.log"};
    EXPECT_EQ(files, expected);
}

TEST_F(LoggerFile, ReplacesAFileLeftByAnEarlierLaunch) {
    // The temporary stream closes at the end of the statement, so the old line is on disk before
    // logging starts.
    std::ofstream(m_folder / "server_0.log") << "old line\n";
    StartLikeTheApplication(Logger::INFO);
    Logger().Log(Logger::INFO, "new line");
    Logger::End();

    const std::vector<std::string> lines = Lines("server_0.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("]: new line"));
}

// Logging must never take its caller down: a network or server thread that logs while the
// log file cannot be written goes on, and the message is lost.
TEST_F(LoggerFile, AFileThatCannotBeWrittenDropsMessagesWithoutThrowing) {
    fs::create_directory(m_folder / "server_0.log"); // in the way of the first file
    StartLikeTheApplication(Logger::INFO);
    Logger logger;
    EXPECT_NO_THROW(logger.Log(Logger::WARN, "nowhere to go"));
    // The second attempt shows that an earlier failure does not make later calls throw.
    EXPECT_NO_THROW(logger.Log(Logger::WARN, "still nowhere"));
    EXPECT_NO_THROW(Logger::End());
    // An old log file is replaced, but a directory of the same name is left in place.
    EXPECT_TRUE(fs::is_directory(m_folder / "server_0.log"));
}

TEST(LoggerSeverity, WritesTheTextOfEachSeverityAndNothingOutsideThem) {
    // The last row is a value outside the named severities, and must print as empty text.
    const std::pair<Logger::Severity, const char*> rows[] = {
        {Logger::DEBUG, "DEBUG"}, {Logger::INFO, "INFO"},         {Logger::WARN, "WARN"},
        {Logger::ERROR, "ERROR"}, {Logger::CRITICAL, "CRITICAL"}, {Logger::Severity(5), ""},
    };
    for (const auto& [severity, text] : rows) {
        SCOPED_TRACE(text);
        std::ostringstream out;
        out << severity;
        EXPECT_EQ(out.str(), text);
    }
}

} // namespace
} // namespace Zavediduver
