#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <source_location>
#include <span>
#include <string_view>

#include "framework/logging/LogSite.h"
#include "framework/logging/MessageArgs.h"
#include "framework/logging/Severity.h"
#include "framework/text/FormatArg.h"

namespace engine {
class Object;
}

namespace framework {

namespace detail {
void WriteLog(Severity severity, unsigned priority, const engine::Object* context,
              const MessageArgs& message, const LogSite& site);
}  // namespace detail

// The message calls of `Log`. `Category::category` names the calling class for category rules;
// `Log` itself has none, and categories then come from the C++ names of the calling function.
template <class Category>
class LogFacade {
public:
    static void Info(LogText message, unsigned priority = 0,
                     const engine::Object* context = nullptr) {
        Write(Severity::Info, priority, context, message);
    }
    static void Warning(LogText message, unsigned priority = 0,
                        const engine::Object* context = nullptr) {
        Write(Severity::Warning, priority, context, message);
    }
    static void Error(LogText message, unsigned priority = 0,
                      const engine::Object* context = nullptr) {
        Write(Severity::Error, priority, context, message);
    }

    // Message builders: called only when some output writes the message.
    template <class Builder>
    requires std::invocable<const Builder&>
    static void Info(const Builder& builder, unsigned priority = 0,
                     const engine::Object* context = nullptr,
                     std::source_location where = std::source_location::current()) {
        Build(Severity::Info, priority, context, builder, where);
    }
    template <class Builder>
    requires std::invocable<const Builder&>
    static void Warning(const Builder& builder, unsigned priority = 0,
                        const engine::Object* context = nullptr,
                        std::source_location where = std::source_location::current()) {
        Build(Severity::Warning, priority, context, builder, where);
    }
    template <class Builder>
    requires std::invocable<const Builder&>
    static void Error(const Builder& builder, unsigned priority = 0,
                      const engine::Object* context = nullptr,
                      std::source_location where = std::source_location::current()) {
        Build(Severity::Error, priority, context, builder, where);
    }

    // Composite formats ("{0}", "{1:F2}"): formatted only when some output writes the message.
    template <class... Args>
    static void InfoFormat(LogText format, const Args&... args) {
        Format(Severity::Info, 0, nullptr, format, args...);
    }
    template <class... Args>
    static void InfoFormat(unsigned priority, LogText format, const Args&... args) {
        Format(Severity::Info, priority, nullptr, format, args...);
    }
    template <class... Args>
    static void InfoFormat(const engine::Object* context, unsigned priority, LogText format,
                           const Args&... args) {
        Format(Severity::Info, priority, context, format, args...);
    }
    static void InfoFormat(unsigned priority, LogText format, std::span<const FormatArg> args,
                           const engine::Object* context = nullptr) {
        FormatArray(Severity::Info, priority, context, format, args);
    }

    template <class... Args>
    static void WarningFormat(LogText format, const Args&... args) {
        Format(Severity::Warning, 0, nullptr, format, args...);
    }
    template <class... Args>
    static void WarningFormat(unsigned priority, LogText format, const Args&... args) {
        Format(Severity::Warning, priority, nullptr, format, args...);
    }
    template <class... Args>
    static void WarningFormat(const engine::Object* context, unsigned priority, LogText format,
                              const Args&... args) {
        Format(Severity::Warning, priority, context, format, args...);
    }
    static void WarningFormat(unsigned priority, LogText format, std::span<const FormatArg> args,
                              const engine::Object* context = nullptr) {
        FormatArray(Severity::Warning, priority, context, format, args);
    }

    template <class... Args>
    static void ErrorFormat(LogText format, const Args&... args) {
        Format(Severity::Error, 0, nullptr, format, args...);
    }
    template <class... Args>
    static void ErrorFormat(unsigned priority, LogText format, const Args&... args) {
        Format(Severity::Error, priority, nullptr, format, args...);
    }
    template <class... Args>
    static void ErrorFormat(const engine::Object* context, unsigned priority, LogText format,
                            const Args&... args) {
        Format(Severity::Error, priority, context, format, args...);
    }
    static void ErrorFormat(unsigned priority, LogText format, std::span<const FormatArg> args,
                            const engine::Object* context = nullptr) {
        FormatArray(Severity::Error, priority, context, format, args);
    }

private:
    static LogSite Site(std::source_location where) { return LogSite{Category::category, where}; }

    static void Write(Severity severity, unsigned priority, const engine::Object* context,
                      const LogText& message) {
        detail::WriteLog(severity, priority, context, MessageArgs(message.text),
                         Site(message.location));
    }

    template <class Builder>
    static void Build(Severity severity, unsigned priority, const engine::Object* context,
                      const Builder& builder, std::source_location where) {
        auto text = [&builder] { return std::string(builder()); };
        detail::WriteLog(severity, priority, context, MessageArgs::FromBuilder(text), Site(where));
    }

    template <class... Args>
    static void Format(Severity severity, unsigned priority, const engine::Object* context,
                       const LogText& format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        FormatArray(severity, priority, context, format, list);
    }

    static void FormatArray(Severity severity, unsigned priority, const engine::Object* context,
                            const LogText& format, std::span<const FormatArg> args) {
        detail::WriteLog(severity, priority, context, MessageArgs(format.text, args),
                         Site(format.location));
    }
};

struct NoLogCategory {
    static constexpr std::string_view category{};
};

// A class's category name as a template argument: `using Log = ClassLog<"Tessaron.Foo.Bar">;`
// inside a class makes its log calls carry that category.
template <std::size_t N>
struct LogCategoryName {
    constexpr LogCategoryName(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            value[i] = text[i];
        }
    }
    char value[N];
};

template <LogCategoryName Name>
struct NamedLogCategory {
    static constexpr std::string_view category{Name.value, sizeof(Name.value) - 1};
};

template <LogCategoryName Name>
using ClassLog = LogFacade<NamedLogCategory<Name>>;

}  // namespace framework
