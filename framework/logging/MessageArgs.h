#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/text/FormatArg.h"

namespace framework {

// A message that is produced only when an output writes it: a plain text, a composite format with
// its arguments, or a callback that builds the text. Holds views only, so it lives no longer than
// the log call.
class MessageArgs {
public:
    explicit MessageArgs(std::string_view text) : format_(text) {}
    MessageArgs(std::string_view format, std::span<const FormatArg> args)
        : format_(format), args_(args), formatted_(true) {}

    template <class Builder>
    static MessageArgs FromBuilder(const Builder& builder) {
        MessageArgs message{std::string_view()};
        message.builder_ = &builder;
        message.build_ = [](const void* b) -> std::string {
            return (*static_cast<const Builder*>(b))();
        };
        return message;
    }

    // A plain text, which outputs receive as it is, without a copy.
    bool IsPlain() const { return !formatted_ && build_ == nullptr; }
    std::string_view PlainText() const { return format_; }

    void AppendTo(std::string& out) const;
    std::string GetMessage() const;

private:
    std::string_view format_;
    std::span<const FormatArg> args_;
    bool formatted_ = false;
    const void* builder_ = nullptr;
    std::string (*build_)(const void*) = nullptr;
};

}  // namespace framework
