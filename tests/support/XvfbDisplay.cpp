/*
 * Runs an Xvfb child process and reads the display number it picked from a pipe; separately, swaps
 * an environment variable for the length of a scope. Start finds the program, spawns it with the
 * pipe's write end and waits for one full line. The returned object owns the process, and
 * destroying it stops and reaps the child.
 */
#include "tests/support/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

// How long Xvfb may take to say which display it took (milliseconds of wall time: it is a
// program of its own starting up, not the game).
constexpr int kStartLimit = 10000;

std::string FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // Empty entries are skipped: "/a::/b" tries "/a", passes over the empty middle and ends with
    // "/b". A trailing colon leaves start equal to the size, which substr still accepts.
    while (start <= folders.size()) {
        const std::size_t end = folders.find(':', start);
        const std::string folder =
            folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return {};
}

}  // namespace

std::unique_ptr<XvfbDisplay> XvfbDisplay::Start(std::string& error, bool& missing) {
    missing = false;
    const std::string program = FindProgram("Xvfb");
    if (program.empty()) {
        missing = true;
        error = "Xvfb is not installed (scripts/setup installs the xvfb package)";
        return nullptr;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error = "pipe for Xvfb's display number failed";
        return nullptr;
    }
    // The child inherits the descriptor under the same number, so that number can be passed as
    // text.
    const std::string writeEnd = std::to_string(fds[1]);
    std::vector<std::string> args = {program,       "-displayfd", writeEnd, "-screen", "0",
                                     "1280x720x24", "-nolisten",  "tcp",    "-noreset"};
    // These pointers lead into the strings of args, which must stay alive and unchanged until
    // posix_spawn returns.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Xvfb's chatter about fonts and extensions is no test's business.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Created before the spawn so that the process id has an owner at once: each later early
    // return destroys it and thereby stops the child.
    std::unique_ptr<XvfbDisplay> display(new XvfbDisplay());
    const int spawned =
        posix_spawn(&display->pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, a child that exits early ends the pipe and read returns 0,
    // instead of poll waiting out its limit.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        // A failed spawn leaves the id unspecified, and -1 keeps the destructor from signalling
        // anything.
        display->pid_ = -1;
        error = "cannot start " + program;
        return nullptr;
    }
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    // The number may arrive in pieces, so only the newline ends it: "93" and then "\n" give ":93".
    // The limit applies to each wait.
    while (number.find('\n') == std::string::npos && poll(&ready, 1, kStartLimit) == 1) {
        char buffer[32];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        error = "Xvfb did not say which display it took within " +
                std::to_string(kStartLimit / 1000) + " s";
        return nullptr;
    }
    display->name_ = ":" + number.substr(0, number.find('\n'));
    return display;
}

XvfbDisplay::~XvfbDisplay() {
    // The guard matters because kill with -1 would signal every process this one may signal. The
    // wait then blocks until the child is gone and leaves no zombie.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::string& value)
    : name_(std::move(name)) {
    // The old value is copied because setenv may invalidate the pointer; had_ tells an unset
    // variable from one set to an empty value.
    if (const char* old = std::getenv(name_.c_str())) {
        had_ = true;
        old_ = old;
    }
    setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    // Scopes on the same variable must end in reverse order, or an inner value is put back last.
    if (had_) {
        setenv(name_.c_str(), old_.c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

}  // namespace testing_support
