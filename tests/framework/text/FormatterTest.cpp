/*
 * Checks composite formatting: item numbers, brace escapes, alignment and numeric formats, then
 * what malformed formats do. The outcome of a bad format depends on a static policy in Exceptions,
 * which either throws or reports and falls back to the raw text, so the tests set that policy
 * themselves.
 */
#include "framework/text/Formatter.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

struct Case {
    const char* format;
    const char* expected;
};

TEST(FormatterTest, FormatsItemsEscapesAndAlignment) {
    const Case cases[] = {
        {"plain text", "plain text"},
        {"{0}", "7"},
        {"{{0}} is {0}", "{0} is 7"},
        {"}}{{", "}{"},
        {"[{0,5}]", "[    7]"},
        {"[{0,-5}]", "[7    ]"},
        {"[{2,-8}|{2,8}]", "[Ada     |     Ada]"},
        {"[{0,1}]", "[7]"},
        {"{1:x4}", "00ff"},
        {"{1:X}", "FF"},
        {"{0:D3}", "007"},
        {"{3:F2}", "3.14"},
        {"{3:F0}", "3"},
        {"{4:N0}", "1,234,568"},
        {"{4:N}", "1,234,567.89"},
        {"{3}", "3.14159"},
        {"{5}", "True"},
        {"{6:x}", "ffffffff"},
        {"{6,4:D2}", " -01"},
        {"{0:P0}", "700 %"},
        {"{3:E2}", "3.14E+000"},
        {"{3:G3}", "3.14"},
        {"{7}", "1E+20"},
        {"{8}", "1E-05"},
    };
    // The item numbers in the table index this array, so inserting an argument shifts the cases
    // after it. In "{6,4:D2}" the argument is -1: D2 pads the digits to "-01", then width 4 adds
    // one space in front. With x the same value shows its 32 bits, ffffffff.
    const FormatArg args[] = {7,    255,    "Ada", 3.14159, 1234567.891, true, std::int32_t{-1},
                              1e20, 0.00001};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Formatter::Format(c.format, args), c.expected);
    }
}

TEST(FormatterTest, AlignmentCountsCharactersNotBytes) {
    // The text is two characters but four bytes in UTF-8. Width 4 therefore needs two spaces,
    // where a byte count would add none.
    EXPECT_EQ(Formatter::Format("[{0,4}]", {"äö"}), "[  äö]");
}

TEST(FormatterTest, BadFormatsThrowUnderThrowingPolicy) {
    // Each format is tried with a single argument, which makes "{1}" bad because its index is out
    // of range.
    const char* bad[] = {"{",    "}",     "{0",      "{x}",  "{0,}",          "{0,-}",
                         "{1}",  "{0:Q}", "{0:F1x}", "{-1}", "{0,999999999}", "{0:F9999}",
                         "{ 0}", "{0:{}"};
    Exceptions::SetThrowExceptions(true);
    for (const char* format : bad) {
        SCOPED_TRACE(format);
        EXPECT_THROW(Formatter::Format(format, {5}), FormatException);
    }
}

TEST(FormatterTest, BadFormatGivesFormatTextAndReportsWhenPolicyDoesNotThrow) {
    support::ConsoleCapture console;
    Exceptions::SetThrowExceptions(false);
    int reported = 0;
    auto id = Exceptions::WouldThrow().Subscribe([&](const std::exception&) { ++reported; });
    std::string out = "prefix:";
    // The span is empty, so item 1 does not exist. The output keeps its prefix and gains the whole
    // raw format, not "a " followed by a second copy.
    EXPECT_FALSE(Formatter::FormatTo(out, "a {1} b", {std::span<const FormatArg>()}));
    EXPECT_EQ(out, "prefix:a {1} b");
    EXPECT_EQ(Formatter::Format("{0:Z}", {1}), "{0:Z}");
    EXPECT_EQ(reported, 2);
    // The handler refers to a local counter and the event is reached through a static call, so it
    // is removed before the counter goes away.
    Exceptions::WouldThrow().Unsubscribe(id);
    Exceptions::SetThrowExceptions(true);
    ASSERT_EQ(console.texts().size(), 2u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check.
    EXPECT_EQ(console.texts()[0].rfind("Exception has not been thrown! ", 0), 0u);
}

}  // namespace
}  // namespace framework
