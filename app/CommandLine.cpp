/*
 * Turns the program's arguments into a CommandLine and holds the help text. ParseCommandLine walks
 * the arguments once from left to right; a flag that takes a value consumes the argument after it,
 * and numbers go through ParseNumber. The first bad argument ends the parse with a message and no
 * result. Rules between flags are checked after the loop, so flags may come in any order. Parsing
 * only fills in fields: even --help just sets one for the caller to act on.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "gameplay/runflow/StoredUnixTime.h"

namespace app {
namespace {

// The game stores times in a form that ends early in 2106.
constexpr double kLatestStartTime = static_cast<double>(game::StoredUnixTime::Latest);

// Accepts a text only if all of it is one number in range. For "12x" from_chars reads 12 and stops
// at the x, so ptr is not end and the result is false; an empty text, a leading space or a plus
// sign fails as well. As out can already hold the 12 by then, callers parse into a local variable
// and copy it only after the check.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The defaults and limits are spelled out by hand, so a change to the initial values in
// CommandLine or to the bounds in ParseCommandLine needs the same change here.
const char* UsageText() {
    return "usage: airtime [flags]\n"
           "  With a display (DISPLAY or WAYLAND_DISPLAY) the game opens a window; without\n"
           "  one it runs headless, and with no flags at all the scripted player plays.\n"
           "  --headless          run without a window on the virtual clock, as fast as it can\n"
           "  --size WxH          the window's size (default 1280x720; 720x1280 is portrait),\n"
           "                      or the size of offscreen frames (default 1080x1920)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --start-time T      start the clock at Unix time T, at most 4294967295\n"
           "                      (default: now)\n"
           "  --autoplay          a scripted player plays whole runs and reports each one\n"
           "  --runs N            with --autoplay: play N runs, then exit (default 3)\n"
           "  --seed S            seed the game's random numbers and the player (default 0)\n"
           "  --data-dir DIR      keep progress in DIR (default: $AIRTIME_DATA_DIR or\n"
           "                      ~/.local/share/airtime)\n"
           "  --assets-dir DIR    read the game's data from DIR\n"
           "  --screenshot FILE   write a PNG of one frame of an autoplay run, then exit\n"
           "  --at S              with --screenshot: the frame at S seconds of game time\n"
           "                      (default 0: the play menu, once it has slid in)\n"
           "  --screenshots DIR   with --autoplay: PNGs at take-off, in flight and on the\n"
           "                      result board of each run\n"
           "  --lang NAME         start as on a device set to language NAME (\"German\",\n"
           "                      \"Arabic\", \"ChineseSimplified\"); default: LC_MESSAGES,\n"
           "                      LANG\n"
           "  --standins FILE     script the stand-ins of the device, the ad kit and the\n"
           "                      remote values from FILE (default: sdk/standins.json in\n"
           "                      the assets)\n"
           "  --help              show this text\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            std::string& error) {
    CommandLine line;
    // The list has to come without the program's name: with it, bare would never be true and the
    // name would be refused as an unknown flag.
    line.bare = arguments.empty();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Returns the argument after the flag and moves i onto it, so the loop does not read the
        // value as a flag: for "--runs 5" at index 0 it returns "5" and the loop goes on at index
        // 2. The next argument is taken whatever it looks like, even with leading dashes. At the
        // end of the list it sets error and returns null, and the caller only has to give up.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = flag + " needs " + what;
                return nullptr;
            }
            return &arguments[++i];
        };
        if (flag == "--headless") {
            line.headless = true;
        } else if (flag == "--size") {
            const std::string* text = value("a size such as 1280x720");
            if (text == nullptr)
                return std::nullopt;
            const std::size_t x = text->find('x');
            int width = 0;
            int height = 0;
            // "1280x720" splits at the first x into 1280 and 720; in "1280x720x2" the second part
            // is "720x2", which ParseNumber refuses. The test for a missing x comes first because
            // the substr calls rely on a real position.
            if (x == std::string::npos || !ParseNumber(text->substr(0, x), width) ||
                !ParseNumber(text->substr(x + 1), height) || width < 160 || height < 160 ||
                width > 16384 || height > 16384) {
                error = "--size needs a width and height of 160 to 16384 such as 1280x720, not '" +
                        *text + "'";
                return std::nullopt;
            }
            line.windowWidth = width;
            line.windowHeight = height;
            // Tells a size that was asked for from the default, even when both are 1280x720.
            line.sizeGiven = true;
        } else if (flag == "--help" || flag == "-h") {
            line.help = true;
        } else if (flag == "--autoplay") {
            line.autoplay = true;
        } else if (flag == "--runs") {
            const std::string* text = value("a number of runs");
            int runs = 0;
            if (text == nullptr)
                return std::nullopt;
            // Zero is refused here because AutoPlayer counts as finished from the start when it
            // has no runs to play.
            if (!ParseNumber(*text, runs) || runs < 1) {
                error = "--runs needs a whole number of at least 1, not '" + *text + "'";
                return std::nullopt;
            }
            line.runs = runs;
        } else if (flag == "--seed") {
            const std::string* text = value("a seed");
            std::uint64_t seed = 0;
            if (text == nullptr)
                return std::nullopt;
            // No lower bound is needed: for an unsigned type from_chars does not accept a minus
            // sign, so "-1" already fails to parse.
            if (!ParseNumber(*text, seed)) {
                error = "--seed needs a whole number of at least 0, not '" + *text + "'";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (flag == "--frames") {
            const std::string* text = value("a number of frames");
            long long frames = 0;
            if (text == nullptr)
                return std::nullopt;
            // Zero is a valid limit; the field is optional, so it stays distinct from no limit
            // given.
            if (!ParseNumber(*text, frames) || frames < 0) {
                error = "--frames needs a whole number of at least 0, not '" + *text + "'";
                return std::nullopt;
            }
            line.frames = frames;
        } else if (flag == "--seconds") {
            const std::string* text = value("a number of seconds");
            double seconds = 0;
            if (text == nullptr)
                return std::nullopt;
            // from_chars also reads "inf" and "nan" as numbers. A NaN would pass the test for
            // below zero, since comparisons with it are false, so isfinite has to catch it.
            if (!ParseNumber(*text, seconds) || !std::isfinite(seconds) || seconds < 0) {
                error = "--seconds needs a number of at least 0, not '" + *text + "'";
                return std::nullopt;
            }
            line.seconds = seconds;
        } else if (flag == "--start-time") {
            const std::string* text = value("a Unix time");
            double start = 0;
            if (text == nullptr)
                return std::nullopt;
            if (!ParseNumber(*text, start) || !std::isfinite(start) || start < 0 ||
                start > kLatestStartTime) {
                // The limit is converted to an integer for the message, as to_string would print a
                // double with six decimals.
                error = "--start-time needs a Unix time in seconds from 0 to " +
                        std::to_string(static_cast<long long>(kLatestStartTime)) + ", not '" +
                        *text + "'";
                return std::nullopt;
            }
            line.startTime = start;
        } else if (flag == "--data-dir") {
            const std::string* text = value("a folder");
            if (text == nullptr)
                return std::nullopt;
            // An empty name would quietly mean the player's real folder.
            if (text->empty()) {
                error = "--data-dir needs a folder name, not an empty text";
                return std::nullopt;
            }
            line.dataDir = *text;
        } else if (flag == "--assets-dir") {
            const std::string* text = value("a folder");
            if (text == nullptr)
                return std::nullopt;
            line.assetsDir = *text;
        } else if (flag == "--screenshot") {
            const std::string* text = value("a file name");
            if (text == nullptr)
                return std::nullopt;
            line.screenshot = *text;
        } else if (flag == "--at") {
            const std::string* text = value("a number of seconds");
            double at = 0;
            if (text == nullptr)
                return std::nullopt;
            if (!ParseNumber(*text, at) || !std::isfinite(at) || at < 0) {
                error = "--at needs a number of at least 0, not '" + *text + "'";
                return std::nullopt;
            }
            line.screenshotAt = at;
        } else if (flag == "--screenshots") {
            const std::string* text = value("a folder");
            if (text == nullptr)
                return std::nullopt;
            line.screenshots = *text;
        } else if (flag == "--lang") {
            const std::string* text = value("a language name");
            if (text == nullptr)
                return std::nullopt;
            // Only an empty name is refused; the name is not compared with any list of languages
            // here.
            if (text->empty()) {
                error = "--lang needs a language name such as German";
                return std::nullopt;
            }
            line.language = *text;
        } else if (flag == "--standins") {
            const std::string* text = value("a file");
            if (text == nullptr)
                return std::nullopt;
            line.standins = *text;
        } else {
            // Stray words end up here too, and so does the joined form "--runs=5", since flags are
            // compared as whole arguments.
            error = "unknown flag '" + flag + "'";
            return std::nullopt;
        }
    }
    // An empty text in these fields means the flag was not given.
    if (!line.screenshots.empty() && !line.autoplay) {
        error = "--screenshots needs --autoplay";
        return std::nullopt;
    }
    if (!line.screenshots.empty() && !line.screenshot.empty()) {
        error = "--screenshot and --screenshots cannot be used together";
        return std::nullopt;
    }
    return line;
}

}  // namespace app
