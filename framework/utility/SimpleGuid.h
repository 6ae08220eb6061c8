#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace framework {

// Short identifiers over a 62-character alphabet, whose order defines each character's successor.
class SimpleGuid {
public:
    static constexpr std::string_view Chars =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    static std::string NewGuid(std::size_t length);
    static std::string FirstGuid(std::size_t length) { return std::string(length, '0'); }
    // The successor in base 62; a maxLength of 0 lets the identifier grow without bound.
    static std::string NextGuid(std::string_view guid, std::size_t maxLength = 0);
    static std::string NextGuidOfLength(std::string_view guid, std::size_t length);
};

}  // namespace framework
