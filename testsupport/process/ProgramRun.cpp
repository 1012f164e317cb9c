#include "testsupport/process/ProgramRun.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

ProgramOutcome RunProgram(std::vector<std::string> arguments, const std::filesystem::path& scratch,
                          std::optional<std::uint64_t> addressSpace) {
    const std::filesystem::path output = scratch / "stdout";
    const std::filesystem::path errors = scratch / "stderr";
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (addressSpace) {
            const rlimit limit{rlim_t(*addressSpace), rlim_t(*addressSpace)};
            setrlimit(RLIMIT_AS, &limit);
        }
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0) {
            _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    ProgramOutcome outcome;
    if (child < 0) {
        return outcome;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : -WTERMSIG(status);
    outcome.residentKb = usage.ru_maxrss;
    outcome.output = Contents(output);
    outcome.errors = Contents(errors);
    return outcome;
}

} // namespace TestSupport
