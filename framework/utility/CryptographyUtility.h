#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace framework {

class CryptographyUtility {
public:
    // The digest as 32 lower-case hexadecimal digits; text is digested as its UTF-8 bytes.
    static std::string MD5(std::string_view text);
    static std::string MD5(std::span<const std::uint8_t> bytes);
};

}  // namespace framework
