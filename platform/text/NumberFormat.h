#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace text {

// Culture-aware number texts. Culture names are BCP 47 ("en-US", "de-DE", "ar-SA"); the empty
// name is the invariant culture (group separator ",", decimal point "."). Digits stay Latin
// in every culture, so labels and fonts never meet another digit set.
class NumberFormat {
public:
    // Group separators and no decimals ("N0"); halves round away from zero.
    static std::string FormatN0(double value, std::string_view culture);
    static std::string FormatN0Invariant(double value) { return FormatN0(value, {}); }
    // In the device's culture (device::Locale::cultureName).
    static std::string FormatN0Device(double value);
    // Group separators and exactly `decimals` decimals ("N2" for 2); halves round away from zero.
    static std::string FormatFixed(double value, int decimals, std::string_view culture);
    static std::string FormatFixedDevice(double value, int decimals);

    // Invariant-culture parse of a whole text: optional blanks around an optional sign, digits
    // with an optional "." fraction and exponent; anything else gives nothing.
    static std::optional<double> ParseInvariant(std::string_view text);
};

}  // namespace text
