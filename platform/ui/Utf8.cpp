#include "platform/ui/Utf8.h"

namespace ui {

char32_t NextCodePoint(std::string_view text, std::size_t& index) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return U'\uFFFD';
    }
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

}  // namespace ui
