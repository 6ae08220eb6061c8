#include "framework/text/Formatter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"

namespace framework {
namespace {

constexpr std::string_view kBadFormat = "Input string was not in a correct format.";
constexpr std::string_view kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the "
    "argument list.";
constexpr std::string_view kBadSpecifier = "Format specifier was invalid.";

// Widths and precisions beyond these come from broken strings, not from real messages, and would
// only make huge allocations.
constexpr int kMaxAlignment = 100000;
constexpr int kMaxPrecision = 999;

struct Specifier {
    char letter = 0;  // 0 when the item has no format
    std::optional<int> precision;
};

std::optional<Specifier> ParseSpecifier(std::string_view text) {
    Specifier specifier;
    if (text.empty()) {
        return specifier;
    }
    char letter = text[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) {
        return std::nullopt;
    }
    specifier.letter = letter;
    if (text.size() > 1) {
        int value = 0;
        auto digits = text.substr(1);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() || value > kMaxPrecision) {
            return std::nullopt;
        }
        specifier.precision = value;
    }
    return specifier;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void AppendGrouped(std::string& out, std::string_view digits) {
    std::size_t lead = digits.size() % 3;
    if (lead == 0) {
        lead = 3;
    }
    out.append(digits.substr(0, lead));
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits.substr(i, 3));
    }
}

// Fixed notation with `precision` decimals; grouped integer digits for N.
void AppendFixed(std::string& out, double value, int precision, bool grouped) {
    char buffer[kMaxPrecision + 340];
    auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, precision);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (!grouped) {
        out.append(text);
        return;
    }
    if (!text.empty() && text[0] == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    std::size_t dot = text.find('.');
    AppendGrouped(out, text.substr(0, dot));
    if (dot != std::string_view::npos) {
        out.append(text.substr(dot));
    }
}

void AppendExponent(std::string& out, char letter, int exponent, int minDigits) {
    out.push_back(letter);
    out.push_back(exponent < 0 ? '-' : '+');
    char digits[8];
    auto result = std::to_chars(digits, digits + sizeof(digits), std::abs(exponent));
    for (auto n = result.ptr - digits; n < minDigits; ++n) {
        out.push_back('0');
    }
    out.append(digits, result.ptr);
}

// Significant digits and decimal exponent of `value`; `precision` < 0 asks for the shortest
// digits that read back to the same value.
struct Decimal {
    std::string digits;  // without sign, point or trailing zeros; "0" for zero
    int exponent = 0;
    bool negative = false;
};

Decimal ToDecimal(double value, int precision, bool isFloat) {
    char buffer[kMaxPrecision + 32];
    std::to_chars_result result;
    if (precision < 0) {
        result = isFloat ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(value),
                                         std::chars_format::scientific)
                         : std::to_chars(buffer, buffer + sizeof(buffer), value,
                                         std::chars_format::scientific);
    } else {
        result = std::to_chars(buffer, buffer + sizeof(buffer), value,
                               std::chars_format::scientific, precision);
    }
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal decimal;
    if (!text.empty() && text[0] == '-') {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && exponent[0] == '+') {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
    for (char c : mantissa) {
        if (c != '.') {
            decimal.digits.push_back(c);
        }
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    if (decimal.digits == "0") {
        decimal.exponent = 0;
    }
    return decimal;
}

// General notation: fixed while the exponent is in [-4, limit), else d.dddE+XX.
void AppendGeneral(std::string& out, const Decimal& decimal, int limit, char letter) {
    if (decimal.negative) {
        out.push_back('-');
    }
    const std::string& d = decimal.digits;
    int exponent = decimal.exponent;
    if (exponent >= -4 && exponent < limit) {
        if (exponent < 0) {
            out.append("0.");
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(d);
        } else if (static_cast<std::size_t>(exponent) + 1 >= d.size()) {
            out.append(d);
            out.append(static_cast<std::size_t>(exponent) + 1 - d.size(), '0');
        } else {
            out.append(d, 0, static_cast<std::size_t>(exponent) + 1);
            out.push_back('.');
            out.append(d, static_cast<std::size_t>(exponent) + 1);
        }
        return;
    }
    out.push_back(d[0]);
    if (d.size() > 1) {
        out.push_back('.');
        out.append(d, 1);
    }
    AppendExponent(out, letter == 'g' ? 'e' : 'E', exponent, 2);
}

bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out.append("NaN");
        return true;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    return false;
}

bool AppendFloating(std::string& out, double value, bool isFloat, const Specifier& specifier) {
    if (AppendNonFinite(out, value)) {
        return true;
    }
    int limit = isFloat ? 7 : 15;
    switch (Upper(specifier.letter)) {
        case 0:
        case 'R':
            AppendGeneral(out, ToDecimal(value, -1, isFloat), limit, specifier.letter);
            return true;
        case 'G':
            if (!specifier.precision || *specifier.precision == 0) {
                AppendGeneral(out, ToDecimal(value, -1, isFloat), limit, specifier.letter);
            } else {
                AppendGeneral(out, ToDecimal(value, *specifier.precision - 1, isFloat),
                              *specifier.precision, specifier.letter);
            }
            return true;
        case 'F':
            AppendFixed(out, value, specifier.precision.value_or(2), false);
            return true;
        case 'N':
            AppendFixed(out, value, specifier.precision.value_or(2), true);
            return true;
        case 'P':
            AppendFixed(out, value * 100.0, specifier.precision.value_or(2), true);
            out.append(" %");
            return true;
        case 'E': {
            int precision = specifier.precision.value_or(6);
            Decimal decimal = ToDecimal(value, precision, isFloat);
            decimal.digits.resize(static_cast<std::size_t>(precision) + 1, '0');
            if (decimal.negative) {
                out.push_back('-');
            }
            out.push_back(decimal.digits[0]);
            if (precision > 0) {
                out.push_back('.');
                out.append(decimal.digits, 1);
            }
            AppendExponent(out, specifier.letter, decimal.exponent, 3);
            return true;
        }
        default:
            return false;
    }
}

void AppendPadded(std::string& out, std::string_view digits, int minDigits) {
    for (auto n = static_cast<int>(digits.size()); n < minDigits; ++n) {
        out.push_back('0');
    }
    out.append(digits);
}

bool AppendInteger(std::string& out, const FormatArg& arg, const Specifier& specifier) {
    bool negative = arg.kind() == FormatArg::Kind::Signed && arg.signedValue() < 0;
    std::uint64_t magnitude = arg.kind() == FormatArg::Kind::Signed
                                  ? (negative ? 0 - static_cast<std::uint64_t>(arg.signedValue())
                                              : static_cast<std::uint64_t>(arg.signedValue()))
                                  : arg.unsignedValue();
    char buffer[24];
    auto decimalEnd = std::to_chars(buffer, buffer + sizeof(buffer), magnitude).ptr;
    std::string_view digits(buffer, static_cast<std::size_t>(decimalEnd - buffer));
    double asDouble = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
    switch (Upper(specifier.letter)) {
        case 0:
        case 'D':
        case 'G':
            if (Upper(specifier.letter) == 'G' && specifier.precision && *specifier.precision > 0 &&
                static_cast<std::size_t>(*specifier.precision) < digits.size()) {
                return AppendFloating(out, asDouble, false, specifier);
            }
            if (negative) {
                out.push_back('-');
            }
            AppendPadded(out, digits,
                         Upper(specifier.letter) == 'D' ? specifier.precision.value_or(0) : 0);
            return true;
        case 'X': {
            std::uint64_t bits = arg.kind() == FormatArg::Kind::Signed
                                     ? static_cast<std::uint64_t>(arg.signedValue())
                                     : arg.unsignedValue();
            if (arg.bytes() < 8) {
                bits &= (std::uint64_t{1} << (8 * arg.bytes())) - 1;
            }
            auto hexEnd = std::to_chars(buffer, buffer + sizeof(buffer), bits, 16).ptr;
            if (specifier.letter == 'X') {
                for (char* c = buffer; c != hexEnd; ++c) {
                    *c = Upper(*c);
                }
            }
            AppendPadded(out, std::string_view(buffer, static_cast<std::size_t>(hexEnd - buffer)),
                         specifier.precision.value_or(0));
            return true;
        }
        case 'F':
        case 'N': {
            if (negative) {
                out.push_back('-');
            }
            if (Upper(specifier.letter) == 'N') {
                AppendGrouped(out, digits);
            } else {
                out.append(digits);
            }
            int precision = specifier.precision.value_or(2);
            if (precision > 0) {
                out.push_back('.');
                out.append(static_cast<std::size_t>(precision), '0');
            }
            return true;
        }
        case 'E':
        case 'P':
            return AppendFloating(out, asDouble, false, specifier);
        default:
            return false;
    }
}

// Alignment counts characters, not the bytes of their UTF-8 encoding.
std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

FormatException Malformed(std::string_view message) {
    return FormatException(std::string(message));
}

}  // namespace

bool Formatter::AppendArg(std::string& out, const FormatArg& arg, std::string_view specifierText) {
    std::optional<Specifier> specifier = ParseSpecifier(specifierText);
    switch (arg.kind()) {
        case FormatArg::Kind::Text:
            out.append(arg.textValue());
            return true;
        case FormatArg::Kind::Bool:
            out.append(arg.boolValue() ? "True" : "False");
            return true;
        case FormatArg::Kind::Char:
            out.push_back(arg.charValue());
            return true;
        case FormatArg::Kind::Signed:
        case FormatArg::Kind::Unsigned:
            return specifier && AppendInteger(out, arg, *specifier);
        case FormatArg::Kind::Float:
        case FormatArg::Kind::Double:
            return specifier && AppendFloating(out, arg.doubleValue(),
                                               arg.kind() == FormatArg::Kind::Float, *specifier);
    }
    return false;
}

std::string Formatter::FormatTexts(std::string_view format, std::span<const std::string> values) {
    std::vector<FormatArg> args(values.begin(), values.end());
    std::string out;
    std::string error;
    if (!TryFormatTo(out, format, args, error)) {
        throw FormatException(error);
    }
    return out;
}

bool Formatter::FormatTo(std::string& out, std::string_view format,
                         std::span<const FormatArg> args) {
    std::string error;
    if (TryFormatTo(out, format, args, error)) {
        return true;
    }
    out.append(format);
    Exceptions::Throw(Malformed(error));
    return false;
}

bool Formatter::TryFormatTo(std::string& out, std::string_view format,
                            std::span<const FormatArg> args, std::string& error) {
    const std::size_t start = out.size();
    auto fail = [&](std::string_view message) {
        out.resize(start);
        error = message;
        return false;
    };
    const char* p = format.data();
    const char* end = p + format.size();
    while (p < end) {
        const char* brace = p;
        while (brace < end && *brace != '{' && *brace != '}') {
            ++brace;
        }
        out.append(p, brace);
        p = brace;
        if (p == end) {
            break;
        }
        if (*p == '}') {
            if (p + 1 < end && p[1] == '}') {
                out.push_back('}');
                p += 2;
                continue;
            }
            return fail(kBadFormat);
        }
        if (p + 1 < end && p[1] == '{') {
            out.push_back('{');
            p += 2;
            continue;
        }
        ++p;
        if (p == end || *p < '0' || *p > '9') {
            return fail(kBadFormat);
        }
        std::size_t index = 0;
        while (p < end && *p >= '0' && *p <= '9') {
            index = index * 10 + static_cast<std::size_t>(*p - '0');
            if (index > 1000000) {
                return fail(kBadFormat);
            }
            ++p;
        }
        while (p < end && *p == ' ') {
            ++p;
        }
        int alignment = 0;
        if (p < end && *p == ',') {
            ++p;
            while (p < end && *p == ' ') {
                ++p;
            }
            bool left = p < end && *p == '-';
            if (left) {
                ++p;
            }
            if (p == end || *p < '0' || *p > '9') {
                return fail(kBadFormat);
            }
            while (p < end && *p >= '0' && *p <= '9') {
                alignment = alignment * 10 + (*p - '0');
                if (alignment > kMaxAlignment) {
                    return fail(kBadFormat);
                }
                ++p;
            }
            while (p < end && *p == ' ') {
                ++p;
            }
            if (left) {
                alignment = -alignment;
            }
        }
        std::string_view specifier;
        if (p < end && *p == ':') {
            const char* specifierStart = ++p;
            while (p < end && *p != '}' && *p != '{') {
                ++p;
            }
            specifier =
                std::string_view(specifierStart, static_cast<std::size_t>(p - specifierStart));
        }
        if (p == end || *p != '}') {
            return fail(kBadFormat);
        }
        ++p;
        if (index >= args.size()) {
            return fail(kBadIndex);
        }
        const std::size_t itemStart = out.size();
        if (!AppendArg(out, args[index], specifier)) {
            return fail(kBadSpecifier);
        }
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        const std::size_t length = CountCharacters(std::string_view(out).substr(itemStart));
        if (length < width) {
            if (alignment > 0) {
                out.insert(itemStart, width - length, ' ');
            } else {
                out.append(width - length, ' ');
            }
        }
    }
    return true;
}

std::string Formatter::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    FormatTo(out, format, args);
    return out;
}

}  // namespace framework
