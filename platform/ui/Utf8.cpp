/*
 * Converts between UTF-8 bytes and code points, one at a time. The decoder keeps no state but the
 * caller's index, which moves forward on every call, so decoding loops end even on malformed
 * input.
 */
#include "platform/ui/Utf8.h"

namespace ui {

// The index must lie inside the text, since the lead byte is read before any length check.
char32_t NextCodePoint(std::string_view text, std::size_t& index) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // Length 0 is a continuation byte with no lead; leads above 0xF4 would pass U+10FFFF.
    if (length == 0 || lead > 0xF4 || index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return U'\uFFFD';
    }
    // Drops the length bits: for E2 82 AC the length is 3, the mask 0x0F leaves 2, and the two
    // trailing bytes build 0x20AC.
    char32_t value = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(index + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++index;
            return U'\uFFFD';
        }
        value = (value << 6) | (next & 0x3F);
    }
    index += static_cast<std::size_t>(length);
    return value;
}

void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace ui
