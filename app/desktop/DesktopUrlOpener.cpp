/*
 * Checks an address, then starts the opener in a grandchild process, while the caller waits only
 * for the short-lived child between them.
 */
#include "app/desktop/DesktopUrlOpener.h"

#include <cerrno>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kOpener = "xdg-open";

bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

} // namespace

std::vector<std::string> DesktopOpenerArguments(const std::string& url) {
    // A C string ends at its first NUL, so an address holding one would reach the opener cut
    // short.
    if (!IsWebAddress(url) || url.find('\0') != std::string::npos) {
        return {};
    }
    return {kOpener, url};
}

bool OpenUrlOnDesktop(const std::string& url) {
    const std::vector<std::string> arguments = DesktopOpenerArguments(url);
    if (arguments.empty()) {
        return false;
    }
    std::vector<char*> argv;
    // The pointers borrow the strings in arguments, which must stay unchanged until execvp.
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // Twice forked, so that the opener is nobody's child to wait for and leaves no zombie.
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv.data());
            // _exit skips the atexit handlers and stream buffers copied from the parent, which
            // exit would run and flush again.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
