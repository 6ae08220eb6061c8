#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "framework/text/FormatArg.h"

namespace framework {

// Composite formatting: "{index[,alignment][:format]}" items in literal text, "{{" and "}}" for
// braces. Numbers take the standard format letters D, X, F, N, E, G, P and R with an optional
// precision, written with the invariant culture. A malformed format string is reported through
// the throw policy; when that does not throw, the format text is the result.
class Formatter {
public:
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
        return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
    }

    // Appends to `out`; on a malformed format `out` gets the format text and false is returned.
    static bool FormatTo(std::string& out, std::string_view format,
                         std::span<const FormatArg> args);

    // As FormatTo, but a malformed format leaves `out` unchanged and returns the reason in
    // `error` instead of going to the throw policy, for callers that report it themselves.
    static bool TryFormatTo(std::string& out, std::string_view format,
                            std::span<const FormatArg> args, std::string& error);

    // The format filled with text values. A malformed format, or one that wants more values,
    // throws FormatException whatever the throw policy, for callers that catch it and fall back.
    static std::string FormatTexts(std::string_view format, std::span<const std::string> values);

    // Appends one argument as an item with the given format specifier would.
    static bool AppendArg(std::string& out, const FormatArg& arg, std::string_view specifier);
};

}  // namespace framework
