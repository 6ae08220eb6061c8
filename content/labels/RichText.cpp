/*
 * Recognises rich-text tags by scanning bytes: HasTags and RemoveTags both ask TagLength at a '<',
 * so they agree on what counts as a tag, and text that only looks like one stays as it is.
 */
#include "content/labels/RichText.h"

namespace content {

namespace {

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves past a run of characters that pass `test`; false when there is none.
template <class Test>
bool Run(std::string_view text, std::size_t& at, Test test) {
    const std::size_t start = at;
    while (at < text.size() && test(text[at])) {
        ++at;
    }
    return at > start;
}

}  // namespace

// The index i walks the tag part by part, and a part that does not match gives 0. "<size=20>"
// gives 9 and "<color=#ff0000>" gives 15, while "<>", "< b>" and "</b=1>" give 0.
std::size_t RichText::TagLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '<') {
        return 0;
    }
    std::size_t i = at + 1;
    const bool closing = i < text.size() && text[i] == '/';
    if (closing) {
        ++i;
    }
    if (!Run(text, i, IsWordCharacter)) {
        return 0;
    }
    if (i < text.size() && text[i] == '>') {
        return i + 1 - at;
    }
    if (closing || i >= text.size() || text[i] != '=') {
        return 0;
    }
    ++i;
    if (i < text.size() && IsDigit(text[i])) {
        Run(text, i, IsDigit);
    } else {
        if (i < text.size() && text[i] == '"') {
            ++i;
        }
        if (i >= text.size() || text[i] != '#') {
            return 0;
        }
        ++i;
        if (!Run(text, i, IsWordCharacter)) {
            return 0;
        }
        if (i < text.size() && text[i] == '"') {
            ++i;
        }
    }
    return i < text.size() && text[i] == '>' ? i + 1 - at : 0;
}

bool RichText::HasTags(std::string_view text) {
    // Resumes one character after a failed '<', so the tag in "a<<b>" is still found.
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        if (TagLength(text, at) > 0) {
            return true;
        }
    }
    return false;
}

std::string RichText::RemoveTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t tag = text[at] == '<' ? TagLength(text, at) : 0;
        if (tag > 0) {
            at += tag;
        } else {
            // Copying byte by byte keeps UTF-8 intact, since the byte of '<' never occurs inside a
            // longer sequence.
            plain.push_back(text[at++]);
        }
    }
    return plain;
}

}  // namespace content
