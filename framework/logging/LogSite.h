#pragma once

#include <concepts>
#include <cstddef>
#include <source_location>
#include <string>
#include <string_view>

namespace framework {

// Where a log call was made: the calling class's category (empty outside a class that declares
// one) and the source location, from which the method name comes.
struct LogSite {
    std::string_view ownerCategory;
    std::source_location location;

    // The dot-separated path whose prefixes are the call's categories: the owner's category and
    // the method, or the C++ namespaces, class and function when there is no owner category.
    std::string Path() const;
};

// A message or format text that remembers where it was written.
struct LogText {
    template <std::size_t N>
    LogText(const char (&text)[N], std::source_location where = std::source_location::current())
        : text(text, N - 1), location(where) {}
    template <class S>
    requires std::same_as<S, const char*> || std::same_as<S, char*> LogText(
        S text, std::source_location where = std::source_location::current())
        : text(text ? std::string_view(text) : std::string_view()), location(where) {}
    LogText(std::string_view text, std::source_location where = std::source_location::current())
        : text(text), location(where) {}
    LogText(const std::string& text, std::source_location where = std::source_location::current())
        : text(text), location(where) {}

    std::string_view text;
    std::source_location location;
};

}  // namespace framework
