#pragma once

#include <memory>
#include <string>

#include <sys/types.h>

namespace testing_support {

// An X server of a test's own: Xvfb on a display number it finds free itself, 1280 x 720 at
// 24 bits, stopped and waited for when this goes. Tests that need a window start one and skip,
// saying so, only when the Xvfb program is not installed (scripts/setup installs it).
class XvfbDisplay {
public:
    // Null with `error` saying why: `missing` is set when Xvfb is not installed.
    static std::unique_ptr<XvfbDisplay> Start(std::string& error, bool& missing);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // The value for DISPLAY (":93").
    const std::string& name() const { return name_; }

private:
    XvfbDisplay() = default;
    pid_t pid_ = -1;
    std::string name_;
};

// Sets an environment variable for a scope and puts the old value back after it.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

}  // namespace testing_support
