#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app_test {

struct Outcome {
    int exitCode = -1;
    std::string out;  // standard output only
    std::string err;
};

// Runs the built executable on `data` and keeps its output and error streams apart. Safe to
// call from several threads at once.
Outcome RunAirtime(const std::filesystem::path& data, const std::string& flags);

// The per-run lines of an autoplay's output.
std::vector<std::string> RunLines(const std::string& out);

}  // namespace app_test
