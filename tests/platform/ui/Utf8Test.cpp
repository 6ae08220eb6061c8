/*
 * Decodes short byte strings with ui::NextCodePoint and compares the code points, for valid
 * sequences and broken ones.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Utf8.h"

namespace {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    // The loop has no step of its own: NextCodePoint moves i forward, and must do so for broken
    // bytes too or the loop would never end.
    for (std::size_t i = 0; i < text.size();) {
        out.push_back(ui::NextCodePoint(text, i));
    }
    return out;
}

TEST(Utf8Test, DecodesEachLengthAndReplacesBrokenSequencesByteByByte) {
    struct Case {
        std::string text;
        std::vector<char32_t> expected;
    };
    // A broken sequence must not swallow the byte after it, so "(" survives behind a lone \xc3.
    // "\x80" and "a" are separate literals because the hex escape would otherwise take in the a.
    const Case cases[] = {
        {"Az", {U'A', U'z'}},
        {"\u00e9\u05d0", {U'\u00e9', U'\u05d0'}},
        {"\u4e2d", {U'\u4e2d'}},
        {"\U0001F600", {U'\U0001F600'}},
        {"\xe4\xb8", {U'\uFFFD', U'\uFFFD'}},  // cut short
        {"\xc3(", {U'\uFFFD', U'('}},          // bad continuation
        {"\x80"
         "a",
         {U'\uFFFD', U'a'}},  // stray continuation
        {"\xf8\x88\x80\x80\x80", {U'\uFFFD', U'\uFFFD', U'\uFFFD', U'\uFFFD', U'\uFFFD'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(c.text), c.expected) << c.text;
    }
}

}  // namespace
