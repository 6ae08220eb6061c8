#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// Decodes the code point at `index` and moves past it; a malformed sequence yields U+FFFD and
// moves one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& index);

// Appends the code point's UTF-8 bytes.
void AppendUtf8(char32_t code, std::string& out);

}  // namespace ui
