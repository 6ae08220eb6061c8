/*
 * Collects console messages through a listener that lasts from construction to destruction. Access
 * to the lines goes through the mutex, and readers get copies, which stay valid when more messages
 * arrive.
 */
#include "tests/support/ConsoleCapture.h"

namespace support {

ConsoleCapture::ConsoleCapture() {
    engine::Console::SetEcho(false);
    listener_ =
        engine::Console::AddListener([this](engine::ConsoleLevel level, std::string_view text) {
            std::lock_guard lock(*mutex_);
            // The text is a view, so it is copied to outlast the call.
            lines_.push_back({level, std::string(text)});
        });
}

ConsoleCapture::~ConsoleCapture() {
    // The listener uses the mutex and the lines, so it is removed before those members are
    // destroyed.
    engine::Console::RemoveListener(listener_);
    engine::Console::SetEcho(true);
}

std::vector<ConsoleCapture::Line> ConsoleCapture::lines() const {
    std::lock_guard lock(*mutex_);
    return lines_;
}

std::vector<std::string> ConsoleCapture::texts() const {
    std::lock_guard lock(*mutex_);
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        texts.push_back(line.text);
    }
    return texts;
}

void ConsoleCapture::clear() {
    std::lock_guard lock(*mutex_);
    lines_.clear();
}

}  // namespace support
