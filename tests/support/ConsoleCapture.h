#pragma once

#include <memory>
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
    // On the heap: a std::mutex ends without telling ThreadSanitizer, so a capture on the stack
    // would leave its lock order to whatever lock a later test puts at the same address.
    std::unique_ptr<std::mutex> mutex_ = std::make_unique<std::mutex>();
    std::vector<Line> lines_;
    int listener_;
};

}  // namespace support
