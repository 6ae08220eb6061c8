#pragma once

#include <cstdint>

namespace framework {

// Bit flags: a filter admits a message when they share a bit.
enum class Severity : std::uint8_t { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };

constexpr Severity operator|(Severity a, Severity b) {
    return static_cast<Severity>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr Severity operator&(Severity a, Severity b) {
    return static_cast<Severity>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}

constexpr bool SharesBit(Severity a, Severity b) {
    return (a & b) != Severity::None;
}

}  // namespace framework
