/*
 * Pins how numbers are written with grouping and no decimals for a given culture, for the
 * invariant one and for the device's own, and how strictly text is read back into a number. The
 * device test sets the system locale first and then formats, because the culture is taken from
 * that locale.
 */
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/device/Device.h"
#include "tests/support/EngineFixture.h"

namespace text {
namespace {

TEST(NumberFormatN0, GroupsWithoutDecimalsPerCulture) {
    struct Case {
        double value;
        const char* culture;
        const char* expected;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, while 1234.49 drops to 1234.
    // The largest value does not fit a signed 32-bit integer.
    const Case cases[] = {
        {1234567, "en-US", "1,234,567"},
        {1234567, "de-DE", "1.234.567"},
        {1234567, "ar-SA", "1,234,567"},
        {1234567, "", "1,234,567"},
        {999, "de-DE", "999"},
        {0, "en-US", "0"},
        {-4321, "en-US", "-4,321"},
        {-4321, "de-DE", "-4.321"},
        {1234.5, "en-US", "1,235"},
        {2.5, "de-DE", "3"},
        {-2.5, "en-US", "-3"},
        {1234.49, "de-DE", "1.234"},
        {4294967295.0, "en-US", "4,294,967,295"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::FormatN0(c.value, c.culture), c.expected)
            << c.value << " in '" << c.culture << "'";
    }
}

TEST(NumberFormatN0, ArabicKeepsLatinDigitsAndItsOwnSeparators) {
    const std::string text = NumberFormat::FormatN0(-1234567, "ar-SA");
    // Searching for the parts leaves open where the sign stands and whether other marks surround
    // it.
    EXPECT_NE(text.find("1,234,567"), std::string::npos) << text;
    EXPECT_NE(text.find('-'), std::string::npos) << text;
}

TEST(NumberFormatN0, UnknownCultureFallsBackWithoutFailing) {
    EXPECT_EQ(NumberFormat::FormatN0(1234, "not a culture!"), "1,234");
    EXPECT_EQ(NumberFormat::FormatN0Invariant(std::nan("")), "NaN");
}

TEST(NumberFormatParse, InvariantCultureOnly) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Outer spaces and a leading plus are accepted, but the whole text must be a number: "12abc"
    // yields nothing instead of 12. A comma is not skipped as a group separator, and the words for
    // NaN and infinity are refused.
    const Case cases[] = {
        {"42", 42.0},
        {" -3.5 ", -3.5},
        {"+7", 7.0},
        {"1e3", 1000.0},
        {".5", 0.5},
        {"0.25", 0.25},
        {"1,5", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"--1", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::ParseInvariant(c.text), c.expected) << "'" << c.text << "'";
    }
}

class DeviceCultureTest : public testing_support::EngineFixture {};

TEST_F(DeviceCultureTest, DeviceCultureFollowsTheSystemLocale) {
    device::StandIn<device::LinuxLocale>().SetLocale("de_DE.UTF-8");
    EXPECT_EQ(NumberFormat::FormatN0Device(98765.4), "98.765");
    // The second locale must take effect at once, so the culture found for the first call may not
    // be kept.
    device::StandIn<device::LinuxLocale>().SetLocale("en_US.UTF-8");
    EXPECT_EQ(NumberFormat::FormatN0Device(98765.4), "98,765");
}

}  // namespace
}  // namespace text
