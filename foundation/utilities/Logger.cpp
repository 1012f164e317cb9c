#include "foundation/utilities/Logger.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/log/core.hpp>
#include <boost/log/expressions.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sinks/text_file_backend.hpp>
#include <boost/log/sinks/unlocked_frontend.hpp>
#include <boost/log/sources/record_ostream.hpp>
#include <boost/log/sources/severity_logger.hpp>
#include <boost/log/utility/exception_handler.hpp>
#include <boost/log/utility/setup/common_attributes.hpp>
#include <boost/log/utility/setup/console.hpp>
#include <boost/log/utility/setup/formatter_parser.hpp>
#include <boost/make_shared.hpp>
#include <iostream>
#include <locale>
#include <mutex>
#include <vector>

namespace logging = boost::log;
namespace keywords = boost::log::keywords;
namespace sinks = boost::log::sinks;

namespace Zavediduver {

struct Logger::Source {
    logging::sources::severity_logger_mt<Logger::Severity> logger;
};

namespace {

constexpr const char* g_lineFormat = "[%LineID% %TimeStamp%][%Severity%]: %Message%";
constexpr uintmax_t g_rotationSize = 10 * 1024 * 1024;
// Rotated files kept beside the one being written.
constexpr uintmax_t g_maxRotatedFiles = 10;

// Takes no record. While the core has no sink at all the library prints every record to the
// console in a format of its own; with this one always present nothing is written anywhere
// until a real sink is added, and a dropped record costs no formatting.
class DiscardingBackend : public sinks::basic_sink_backend<sinks::concurrent_feeding> {
public:
    void consume(const logging::record_view&) {}
};

void AddDiscardingSink() {
    auto sink = boost::make_shared<sinks::unlocked_sink<DiscardingBackend>>();
    sink->set_filter([](const logging::attribute_value_set&) { return false; });
    logging::core::get()->add_sink(sink);
}

// A sink is destroyed by whichever thread lets go of it last, which can be a thread that was
// still logging while End removed it. So End closes the files and keeps the sinks it removed
// until the next End or sink, and flushes each before letting go: the flush takes the lock
// every write to the sink takes, so every write is over before the sink goes.
class SinkKeeper {
public:
    using FileSink = sinks::synchronous_sink<sinks::text_file_backend>;

    void Keep(boost::shared_ptr<sinks::sink> sink, boost::shared_ptr<FileSink> file = nullptr) {
        const std::lock_guard lock(m_mutex);
        Release();
        m_added.push_back({std::move(sink), std::move(file)});
    }
    void Retire() {
        const std::lock_guard lock(m_mutex);
        Release();
        for (const Kept& kept : m_added) {
            if (kept.file) {
                // Closed now, as destroying it would, so the file counts among the kept files.
                kept.file->locked_backend()->rotate_file();
            } else {
                kept.sink->flush();
            }
        }
        m_retired = std::move(m_added);
        m_added.clear();
    }

private:
    struct Kept {
        boost::shared_ptr<sinks::sink> sink;
        boost::shared_ptr<FileSink> file; // the same sink when it writes a file
    };

    void Release() {
        for (const Kept& kept : m_retired) {
            kept.sink->flush();
        }
        m_retired.clear();
    }

    std::mutex m_mutex;
    std::vector<Kept> m_added;
    std::vector<Kept> m_retired; // removed by the last End
};

SinkKeeper& Sinks() {
    static SinkKeeper keeper;
    return keeper;
}

// The core starts enabled: keep it silent until the application enables it. A sink that
// fails (a log file that cannot be opened or rotated) loses the record instead of throwing
// into whichever thread logged it.
void InitialiseCore() {
    static std::once_flag once;
    std::call_once(once, [] {
        logging::core::get()->set_logging_enabled(false);
        logging::core::get()->set_exception_handler(logging::make_exception_suppressor());
        AddDiscardingSink();
    });
}

} // namespace

Logger::Logger() : m_source(std::make_unique<Source>()) {
    InitialiseCore();
}
Logger::~Logger() = default;
Logger::Logger(const Logger&) : Logger() {}
Logger& Logger::operator=(const Logger&) {
    if (!m_source) {
        m_source = std::make_unique<Source>(); // assigned to after a move
    }
    return *this;
}
Logger::Logger(Logger&&) noexcept = default;
Logger& Logger::operator=(Logger&&) noexcept = default;

void Logger::Log(Severity severity, const std::string& message) const {
    if (!m_source) {
        return; // moved from
    }
    logging::record record = m_source->logger.open_record(keywords::severity = severity);
    if (record) {
        logging::record_ostream stream(record);
        stream << message;
        stream.flush();
        m_source->logger.push_record(std::move(record));
    }
}

void Logger::Enable() {
    InitialiseCore();
    // File names are converted with the classic locale whatever the user's locale is.
    boost::filesystem::path::imbue(std::locale::classic());
    logging::core::get()->set_logging_enabled(true);
}

void Logger::Disable() {
    InitialiseCore();
    logging::core::get()->set_logging_enabled(false);
}

void Logger::AddAttributes() {
    InitialiseCore();
    logging::add_common_attributes();
    logging::register_simple_formatter_factory<Severity, char>("Severity");
}

void Logger::SetSeverity(Severity severity) {
    InitialiseCore();
    logging::core::get()->set_filter(logging::expressions::attr<Severity>("Severity") >= severity);
}

void Logger::AddFile(const std::string& fileName) {
    InitialiseCore();
    auto backend = boost::make_shared<sinks::text_file_backend>(
        keywords::file_name = fileName + "_%N.log", keywords::rotation_size = g_rotationSize,
        keywords::auto_flush = true);
    // The collector only counts the files of this run, so the counter starts again at 0 and
    // an old file of the same name is replaced, as before.
    boost::filesystem::path folder = boost::filesystem::absolute(fileName).parent_path();
    backend->set_file_collector(sinks::file::make_collector(
        keywords::target = folder, keywords::max_files = g_maxRotatedFiles));
    auto sink = boost::make_shared<sinks::synchronous_sink<sinks::text_file_backend>>(backend);
    sink->set_formatter(logging::parse_formatter(g_lineFormat));
    logging::core::get()->add_sink(sink);
    Sinks().Keep(sink, sink);
}

void Logger::AddConsole() {
    InitialiseCore();
    Sinks().Keep(logging::add_console_log(std::cout, keywords::format = g_lineFormat));
}

void Logger::End() {
    Disable();
    logging::core::get()->flush();
    logging::core::get()->remove_all_sinks();
    AddDiscardingSink();
    Sinks().Retire();
}

std::ostream& operator<<(std::ostream& out, Logger::Severity severity) {
    static const char* const names[] = {"DEBUG", "INFO", "WARN", "ERROR", "CRITICAL"};
    if (static_cast<uint32_t>(severity) < std::size(names)) {
        out << names[severity];
    }
    return out;
}

} // namespace Zavediduver
