#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

// One argument of a composite format, held by value or by view so that building an argument list
// never allocates; a text argument must outlive the formatting call.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Signed, Unsigned, Float, Double, Bool, Char, Text };

    template <class T>
    requires std::signed_integral<T> &&(!std::same_as<T, char>)FormatArg(T value)
        : kind_(Kind::Signed), bytes_(static_cast<std::uint8_t>(sizeof(T))), signed_(value) {}

    template <class T>
    requires std::unsigned_integral<T> &&(!std::same_as<T, bool>)FormatArg(T value)
        : kind_(Kind::Unsigned), bytes_(static_cast<std::uint8_t>(sizeof(T))), unsigned_(value) {}

    FormatArg(float value) : kind_(Kind::Float), double_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    FormatArg(char value) : kind_(Kind::Char), char_(value) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}

    Kind kind() const { return kind_; }
    // Width of an integer argument in bytes; hexadecimal output of a negative value uses it.
    int bytes() const { return bytes_; }
    std::int64_t signedValue() const { return signed_; }
    std::uint64_t unsignedValue() const { return unsigned_; }
    double doubleValue() const { return double_; }
    bool boolValue() const { return bool_; }
    char charValue() const { return char_; }
    std::string_view textValue() const { return text_; }

private:
    Kind kind_;
    std::uint8_t bytes_ = 0;
    union {
        std::int64_t signed_;
        std::uint64_t unsigned_;
        double double_;
        bool bool_;
        char char_;
        std::string_view text_;
    };
};

}  // namespace framework
