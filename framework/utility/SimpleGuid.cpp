#include "framework/utility/SimpleGuid.h"

#include <chrono>
#include <mutex>
#include <random>

#include "framework/diagnostics/FrameworkException.h"

namespace framework {

std::string SimpleGuid::NewGuid(std::size_t length) {
    // One generator for the process: generators seeded per call from the clock repeat their
    // output when two calls share a clock tick.
    static std::mutex mutex;
    static std::mt19937_64 generator(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<std::size_t> pick(0, Chars.size() - 1);
    std::string guid(length, '0');
    std::lock_guard lock(mutex);
    for (char& c : guid) {
        c = Chars[pick(generator)];
    }
    return guid;
}

std::string SimpleGuid::NextGuid(std::string_view guid, std::size_t maxLength) {
    if (guid.empty()) {
        return "0";
    }
    std::string next(guid);
    for (std::size_t i = next.size(); i-- > 0;) {
        if (next[i] == Chars.back()) {
            continue;
        }
        std::size_t index = Chars.find(next[i]);
        if (index == std::string_view::npos) {
            throw ArgumentException("The guid holds a character outside the alphabet.", "guid");
        }
        next[i] = Chars[index + 1];
        for (std::size_t j = i + 1; j < next.size(); ++j) {
            next[j] = Chars.front();
        }
        return next;
    }
    if (maxLength >= 1 && guid.size() >= maxLength) {
        throw ArgumentException("Unable to create next guid within provided length.");
    }
    return std::string(guid.size() + 1, '0');
}

std::string SimpleGuid::NextGuidOfLength(std::string_view guid, std::size_t length) {
    if (guid.empty() || guid.size() < length) {
        return FirstGuid(length);
    }
    return NextGuid(guid, length);
}

}  // namespace framework
