#include "framework/web/UrlEncodedPayload.h"

namespace framework {

std::string UrlEncodedPayload::Encode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string UrlEncodedPayload::Text() const {
    std::string text;
    for (const auto& [key, value] : values_) {
        text += text.empty() ? '?' : '&';
        text += Encode(key);
        text += '=';
        text += Encode(value);
    }
    return text;
}

}  // namespace framework
