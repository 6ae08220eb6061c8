#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    // No flags at all: a window when there is a display, else headless autoplay.
    bool bare = false;
    bool headless = false;
    // The window's size in points; with "--size", also the offscreen frames' size in pixels
    // (else they are the portrait screen's).
    int windowWidth = 1280;
    int windowHeight = 720;
    bool sizeGiven = false;
    bool help = false;
    bool autoplay = false;
    int runs = 3;
    std::uint64_t seed = 0;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<double> startTime;
    std::string dataDir;
    std::string assetsDir;
    // Empty: the assets' sdk/standins.json.
    std::string standins;
    std::string scene = "Main";
    // One offscreen frame of an autoplay run at `screenshotAt` seconds of game time.
    std::string screenshot;
    double screenshotAt = 0;
    // With autoplay: frames at take-off, in flight and on the result board of each run.
    std::string screenshots;
    // The system language the game sees ("German"), in place of the environment's.
    std::string language;
};

// Parses the flags; on a bad flag returns nothing and sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            std::string& error);

const char* UsageText();

}  // namespace app
