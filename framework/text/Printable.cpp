/*
 * Turns arbitrary bytes into printable text by decoding one UTF-8 sequence at a time: a valid one
 * that is no control character is copied whole, and the rest becomes letter or hex escapes.
 * CharacterStart decodes nothing and goes by the bit pattern of the bytes alone. Neither keeps
 * state between calls.
 */
#include "framework/text/Printable.h"

namespace framework {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at` and its code point, or 0 when it is not one
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t Decode(std::string_view text, std::size_t at, char32_t& code) {
    // The caller must pass an index inside the text. The code point may hold a partial value when
    // 0 is returned, so it is read only after a non-zero length.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        // The least code point that needs this length, so C0 80, which decodes to 0, is refused as
        // overlong.
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(next)) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += kHex[(value >> shift) & 0xF];
    }
}

}  // namespace

std::string Printable(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    for (std::size_t at = 0; at < input.size();) {
        char32_t code = 0;
        const std::size_t length = Decode(input, at, code);
        if (length == 0) {
            AppendHex(out, "\\x", static_cast<unsigned char>(input[at]), 2);
            // Only one byte is skipped, so a valid character right after a broken lead byte is
            // still decoded and copied.
            ++at;
            continue;
        }
        if (code == '\n') {
            out += "\\n";
        } else if (code == '\r') {
            out += "\\r";
        } else if (code == '\t') {
            out += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            AppendHex(out, "\\x", code, 2);
        } else if (code >= 0x80 && code <= 0x9F) {
            AppendHex(out, "\\u", code, 4);
        } else {
            out.append(input.substr(at, length));
        }
        at += length;
    }
    return out;
}

std::size_t CharacterStart(std::string_view text, std::size_t at) {
    // Three steps back reach the lead byte of the longest sequence, four bytes. For C3 A9, index 1
    // gives 0, while index 2, the end of the text, comes back unchanged.
    for (int back = 0; back < 3 && at > 0 && at < text.size() &&
                       IsContinuation(static_cast<unsigned char>(text[at]));
         ++back) {
        --at;
    }
    return at;
}

}  // namespace framework
