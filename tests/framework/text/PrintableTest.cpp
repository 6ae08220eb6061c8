/*
 * Compares Printable's output with the expected text for control characters, valid UTF-8 and
 * malformed byte sequences.
 */
#include "framework/text/Printable.h"

#include <gtest/gtest.h>

#include <string>

namespace framework {
namespace {

TEST(PrintableTest, EscapesControlCharactersAndBytesThatAreNotUtf8) {
    const struct {
        // A std::string can carry the nul row, whose length of 8 is given explicitly because a
        // plain literal would end at the nul.
        std::string input;
        std::string shown;
    } cases[] = {
        {"plain text, {\"a\":1}", "plain text, {\"a\":1}"},
        {"line\nfeed\r\ttab", "line\\nfeed\\r\\ttab"},
        {"\x1b[2J\x1b[31mred", "\\x1b[2J\\x1b[31mred"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"csi \xc2\x9b"
         "31m, nel \xc2\x85",
         "csi \\u009b31m, nel \\u0085"},
        {"\xc3\xa9\xe2\x9c\x93\xf0\x9f\x8f\x81", "\xc3\xa9\xe2\x9c\x93\xf0\x9f\x8f\x81"},
        {"stray \xff\xfe", "stray \\xff\\xfe"},
        {"cut \xc3", "cut \\xc3"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"too large \xf4\x90\x80\x80", "too large \\xf4\\x90\\x80\\x80"},
        {"a \\x1b stays as typed", "a \\x1b stays as typed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Printable(c.input), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace framework
