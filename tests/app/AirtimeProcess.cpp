/*
 * Runs the built executable through the shell and picks the run lines out of its output. Standard
 * output is read from a pipe while the error stream goes to a temporary file, which is read once
 * the process has ended and then deleted.
 */
#include "tests/app/AirtimeProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace app_test {

Outcome RunAirtime(const std::filesystem::path& data, const std::string& flags) {
    static std::atomic<int> invocation{0};
    // The process id tells test processes apart and the counter tells calls within one apart, so
    // parallel runs do not share an error file.
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() / ("airtime-autoplay-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(++invocation) + ".err");
    const std::string command = std::string(AIRTIME_EXECUTABLE) + " --data-dir " + data.string() +
                                " " + flags + " 2>" + errors.string();
    Outcome outcome;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            outcome.out += buffer;
        }
        // pclose waits for the end of the process, so the error file is complete when it is opened
        // below.
        const int status = ::pclose(pipe);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    outcome.err = text.str();
    std::filesystem::remove(errors);
    return outcome;
}

std::vector<std::string> RunLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("run ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace app_test
