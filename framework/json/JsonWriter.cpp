#include "framework/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "framework/json/JsonProperty.h"

namespace framework {
namespace {

bool NeedsUnicodeEscape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x600 && c <= 0x604) ||
           c == 0x70F || c == 0x17B4 || c == 0x17B5 || (c >= 0x200C && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF0 && c <= 0xFFFF);
}

void AppendUnicodeEscape(char32_t c, std::string& out) {
    static constexpr char Hex[] = "0123456789abcdef";
    char escape[6] = {
        '\\', 'u', Hex[(c >> 12) & 0xF], Hex[(c >> 8) & 0xF], Hex[(c >> 4) & 0xF], Hex[c & 0xF]};
    out.append(escape, 6);
}

// Length of the well-formed UTF-8 sequence at `at` and its code point; 0 when malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& code) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) {
        return 0;
    }
    code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Bytes written as they are; everything else takes the slow path below.
constexpr auto kPlainAscii = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c) {
        plain[c] = c != '"' && c != '\\';
    }
    return plain;
}();

bool IsPlainAscii(unsigned char c) { return kPlainAscii[c]; }

// Nearly every leaf is exactly a JsonProperty, which a type comparison finds without a cast
// through the hierarchy.
const JsonProperty* AsJson(const TextProperty& leaf) {
    if (typeid(leaf) == typeid(JsonProperty)) {
        return static_cast<const JsonProperty*>(&leaf);
    }
    return dynamic_cast<const JsonProperty*>(&leaf);
}

void AppendLeaf(const TextProperty& leaf, std::string& out) {
    const JsonProperty* json = AsJson(leaf);
    if (json == nullptr || json->EnquoteValue()) {
        JsonWriter::AppendQuoted(leaf.Value(), out);
    } else {
        out.append(leaf.Value());
    }
}

void AppendValue(const PropertyTree::Entry& entry, std::string& out) {
    if (entry.leaf) {
        AppendLeaf(*entry.leaf, out);
    } else {
        JsonWriter::WriteTree(*entry.tree, out);
    }
}

// The element index of an array key, or -1 for a key that is not a plain index.
long IndexOf(const std::string& key) {
    long index = -1;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    bool plain = error == std::errc() && end == key.data() + key.size() &&
                 (key.size() == 1 || key[0] != '0') && index >= 0;
    return plain ? index : -1;
}

void WriteArray(const PropertyTree& tree, std::string& out) {
    const auto& entries = tree.Entries();
    bool ordered = true;
    for (std::size_t i = 0; i < entries.size() && ordered; ++i) {
        ordered = IndexOf(entries[i].key) == static_cast<long>(i);
    }
    out.push_back('[');
    if (ordered) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i > 0) {
                out.push_back(',');
            }
            AppendValue(entries[i], out);
        }
    } else {
        // A merge can leave elements out of order; keys that are not indices go last.
        std::vector<const PropertyTree::Entry*> sorted;
        sorted.reserve(entries.size());
        for (const auto& entry : entries) {
            sorted.push_back(&entry);
        }
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
            auto ia = static_cast<unsigned long>(IndexOf(a->key));
            auto ib = static_cast<unsigned long>(IndexOf(b->key));
            return ia < ib;
        });
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (i > 0) {
                out.push_back(',');
            }
            AppendValue(*sorted[i], out);
        }
    }
    out.push_back(']');
}

void WriteObject(const PropertyTree& tree, std::string& out) {
    out.push_back('{');
    bool first = true;
    for (bool leaves : {true, false}) {
        for (const auto& entry : tree.Entries()) {
            if ((entry.leaf != nullptr) != leaves) {
                continue;
            }
            if (!first) {
                out.push_back(',');
            }
            first = false;
            JsonWriter::AppendQuoted(entry.key, out);
            out.push_back(':');
            AppendValue(entry, out);
        }
    }
    out.push_back('}');
}

void AppendIndent(int level, std::string& out) {
    out.push_back('\n');
    out.append(static_cast<std::size_t>(std::max(level, 0)), '\t');
}

}  // namespace

void JsonWriter::WriteTree(const PropertyTree& tree, std::string& out) {
    if (tree.HasSequentialLayout()) {
        WriteArray(tree, out);
    } else {
        WriteObject(tree, out);
    }
}

std::string JsonWriter::WriteTree(const PropertyTree& tree) {
    std::string out;
    WriteTree(tree, out);
    return out;
}

void JsonWriter::AppendEscaped(std::string_view text, std::string& out) {
    std::size_t run = 0;
    std::size_t i = 0;
    auto flush = [&] { out.append(text.data() + run, i - run); };
    while (i < text.size()) {
        while (i < text.size() && IsPlainAscii(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        if (i == text.size()) {
            break;
        }
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            char32_t code = 0;
            std::size_t length = DecodeUtf8(text, i, code);
            if (length == 0) {
                // Not UTF-8: carried through as it came.
                ++i;
                continue;
            }
            if (!NeedsUnicodeEscape(code)) {
                i += length;
                continue;
            }
            flush();
            AppendUnicodeEscape(code, out);
            i += length;
            run = i;
            continue;
        }
        flush();
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\r':
                out.append("\\r");
                break;
            default:
                AppendUnicodeEscape(c, out);
                break;
        }
        ++i;
        run = i;
    }
    flush();
}

void JsonWriter::AppendQuoted(std::string_view text, std::string& out) {
    out.push_back('"');
    AppendEscaped(text, out);
    out.push_back('"');
}

std::string JsonWriter::Pretty(std::string_view compact) {
    std::string out;
    out.reserve(compact.size() * 2);
    int level = 0;
    bool quoted = false;
    bool escaped = false;
    for (char c : compact) {
        if (quoted) {
            out.push_back(c);
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                quoted = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                quoted = true;
                out.push_back(c);
                break;
            case '{':
            case '[':
                out.push_back(c);
                AppendIndent(++level, out);
                break;
            case '}':
            case ']':
                AppendIndent(--level, out);
                out.push_back(c);
                break;
            case ',':
                out.push_back(c);
                AppendIndent(level, out);
                break;
            case ':':
                out.append(": ");
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

}  // namespace framework
