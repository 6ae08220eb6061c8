/*
 * Builds the cache's relative paths and the download URLs by string work alone, without touching
 * the disk. A temporary path joins a readable name cut from the URL with a number hashed from the
 * whole URL, so equal file names from different folders can be told apart. The hash works on
 * UTF-16 units, which is why the UTF-8 text is decoded first. Changing the decoding, the hash or
 * the name rules changes the paths, and files already cached are then no longer found.
 */
#include "content/assets/CachePaths.h"

#include <limits>
#include <utility>
#include <vector>

#include "framework/diagnostics/FrameworkException.h"

namespace content {
namespace CachePaths {
namespace {

// The code point of the UTF-8 sequence at `i`, and its length; a malformed sequence counts as
// U+FFFD and one byte, as a decoder would give it.
std::pair<std::uint32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i) {
    // `i` must lie inside the text. A malformed sequence consumes one byte, so the caller resumes
    // at the very next byte and may count its remaining bytes as further replacements.
    constexpr std::uint32_t kReplacement = 0xFFFD;
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
        return {byte, 1};
    }
    std::size_t extra = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    // 0xC0 and 0xC1 could only begin overlong forms and bytes above 0xF4 only values beyond
    // U+10FFFF, so they are no lead bytes here.
    if (byte >= 0xC2 && byte <= 0xDF) {
        extra = 1, code = byte & 0x1Fu, smallest = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        extra = 2, code = byte & 0x0Fu, smallest = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        extra = 3, code = byte & 0x07u, smallest = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    if (text.size() - i <= extra) {
        return {kReplacement, 1};
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) {
            return {kReplacement, 1};
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, values out of range and encoded surrogates are refused: E0 80 80 decodes to
    // 0, which is below the 0x800 that three bytes must reach.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {kReplacement, 1};
    }
    return {code, extra + 1};
}

std::vector<std::uint16_t> Utf16Units(std::string_view text) {
    std::vector<std::uint16_t> units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto [code, length] = DecodeUtf8(text, i);
        // Code points beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600, which gives
        // 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(code));
        }
        i += length;
    }
    return units;
}

std::string Absolute(std::int32_t value) {
    // The most negative value has no positive counterpart and stays as it is.
    if (value == std::numeric_limits<std::int32_t>::min()) {
        return std::to_string(value);
    }
    return std::to_string(value < 0 ? -value : value);
}

// Cuts the text to at most `limit` bytes without splitting a UTF-8 sequence.
std::string_view CapUtf8(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    // text[end] is the first byte to be dropped. While it is a continuation byte the cut would
    // fall inside a character, so the cut moves back to that character's lead byte and drops it
    // whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace

std::string GetVariantCachePath(const AssetsResource& resource,
                                const AssetsResourceVariant& variant) {
    std::string path = std::string(ResourcesRelativePath) + "/" + resource.identifier;
    if (!variant.identifier.empty()) {
        path += "/" + variant.identifier;
    }
    return path;
}

std::string GetFilePathInCache(const AssetsResourceVariant& variant) {
    std::string_view relative = variant.serverRelativePath;
    while (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) {
        relative.remove_prefix(1);
    }
    return std::string(ResourcesRelativePath) + "/" + std::string(relative);
}

std::string TemporaryFileName(std::string_view url) {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole text is
    // the name. Only the last dot is cut at: "img/car.v2.png" gives "car.v2".
    std::string_view name = url.substr(url.find_last_of("/\\") + 1);
    if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    std::string safe(CapUtf8(name, MaxNameFromUrlBytes));
    for (char& c : safe) {
        // The cast matters where char is signed: bytes of non-ASCII characters would be negative
        // there and be replaced as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '_';
        }
    }
    return safe;
}

std::string TemporaryBasePath(std::string_view url) {
    return std::string(TemporaryFilesRelativePath) + "/" + TemporaryFileName(url) + "_" +
           Absolute(StableHash(url));
}

std::int32_t StableHash(std::string_view utf8) {
    std::vector<std::uint16_t> units = Utf16Units(utf8);
    // Units at even positions feed h1 and those at odd positions h2; "ab" gives h1 = 177573 ^ 97 =
    // 177604 and h2 = 177573 ^ 98 = 177607. The arithmetic is unsigned so that overflow wraps, and
    // a zero unit ends the text.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) {
            break;
        }
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::string JoinUrl(const AssetsServerConfig& server, std::string_view relativePath) {
    std::string_view url = server.url;
    if (url.empty()) {
        throw framework::ArgumentException("Server url cannot be empty.");
    }
    // All slashes at the seam are dropped before one is put back, so "host//" and "/a" give
    // "host/a".
    while (!url.empty() && url.back() == '/') {
        url.remove_suffix(1);
    }
    while (!relativePath.empty() && relativePath.front() == '/') {
        relativePath.remove_prefix(1);
    }
    return std::string(url) + "/" + std::string(relativePath);
}

}  // namespace CachePaths
}  // namespace content
