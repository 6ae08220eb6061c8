#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Console.h"

namespace support {

// Records every engine console message while it lives and keeps them off standard error.
class ConsoleCapture {
public:
    struct Line {
        engine::ConsoleLevel level;
        std::string text;
    };

    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<Line> lines() const;
    std::vector<std::string> texts() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int listener_;
};

}  // namespace support
