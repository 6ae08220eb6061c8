/*
 * Formats numbers through cached ICU formatters and parses invariant-culture numbers with
 * from_chars. The public formatting calls end in FormatFixed, which answers NaN and infinities
 * itself and passes other values to the locked cache in Format.
 */
#include "platform/text/NumberFormat.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/device/Locale.h"

namespace text {
namespace {

// Returns null when the tag cannot be used, which Format turns into the invariant format. "ar-SA"
// becomes "ar-SA-u-nu-latn".
std::unique_ptr<icu::NumberFormat> MakeFormat(std::string_view culture, int decimals) {
    // Latin digits whatever the culture's native digits are; the invariant culture groups
    // like US English.
    const std::string tag = std::string(culture.empty() ? "en-US" : culture) + "-u-nu-latn";
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (U_FAILURE(status) || locale.isBogus()) {
        return nullptr;
    }
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status) || format == nullptr) {
        return nullptr;
    }
    format->setGroupingUsed(true);
    format->setMinimumFractionDigits(decimals);
    format->setMaximumFractionDigits(decimals);
    // ICU rounds halves to even by default. Half-up here goes away from zero: with no decimals 2.5
    // gives 3 and -2.5 gives -3.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    return format;
}

// Formats are costly to build and labels format every frame; one per culture and number of
// decimals is kept.
std::string Format(double value, std::string_view culture, int decimals) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, std::unique_ptr<icu::NumberFormat>> formats;
    // Held until the text is made, because the map and its formatters are shared by all callers.
    std::lock_guard lock(mutex);
    const std::pair<std::string, int> key{std::string(culture), decimals};
    auto it = formats.find(key);
    if (it == formats.end()) {
        it = formats.emplace(key, MakeFormat(culture, decimals)).first;
    }
    // The invariant format is stored under the unusable culture's own key, so later calls find it
    // without building again.
    if (it->second == nullptr) {
        it->second = MakeFormat({}, decimals);
    }
    icu::UnicodeString out;
    it->second->format(value, out);
    std::string utf8;
    out.toUTF8String(utf8);
    return utf8;
}

}  // namespace

std::string NumberFormat::FormatN0(double value, std::string_view culture) {
    return FormatFixed(value, 0, culture);
}

std::string NumberFormat::FormatFixed(double value, int decimals, std::string_view culture) {
    // These texts are the same in every culture and take no group separators or decimals.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return Format(value, culture, decimals);
}

std::string NumberFormat::FormatN0Device(double value) {
    return FormatN0(value, device::Locale::cultureName());
}

std::string NumberFormat::FormatFixedDevice(double value, int decimals) {
    return FormatFixed(value, decimals, device::Locale::cultureName());
}

std::optional<double> NumberFormat::ParseInvariant(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading "+".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Without this test from_chars would accept "inf", "nan" and a second minus sign. A blank
    // after the sign is refused too.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be used: "1.5e3" gives 1500, but "1,000" stops at the comma and gives
    // nothing. Values out of double's range also give nothing.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace text
