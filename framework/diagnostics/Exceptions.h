#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/utility/Event.h"

namespace framework {

class PropertyTree;
template <class T>
class SmartProperty;

// The framework's throw policy. Contract violations go through Throw, so one switch decides
// whether they stop the caller or become an error line after which the caller goes on with a
// neutral result:
//
//     if (key.empty()) {
//         return Exceptions::ThrowOr(ArgumentNullException("key"), nullptr);
//     }
class Exceptions {
public:
    static constexpr std::string_view throwExceptionsPropertyPath = "throwExceptions";

    static bool throwExceptions() { return throwExceptions_.load(std::memory_order_relaxed); }

    // Until the configuration is loaded the policy is set from code; nullopt stands for a
    // configuration without the "diagnostics" node, which throws.
    static void SetThrowExceptions(std::optional<bool> value) {
        throwExceptions_.store(value.value_or(true), std::memory_order_relaxed);
    }

    // The configuration leaf's rule: only "true" in any letter case throws.
    static void ApplyThrowExceptionsText(std::string_view text);

    // Follows the leaf "throwExceptions" of the configuration's "diagnostics" subtree; without
    // the subtree or the leaf, a fresh leaf holding "true" stands in.
    static void Initialize(const std::shared_ptr<PropertyTree>& diagnostics);
    static void Deinitialize();
    static std::shared_ptr<SmartProperty<std::string>> throwExceptionsProperty();

    // Raised with every exception that the policy did not throw.
    static Event<const std::exception&>& WouldThrow();

    template <class E>
    static void Throw(const E& exception) {
        if (throwExceptions()) {
            throw exception;
        }
        Report(exception);
    }

    // Throws, or returns the caller's neutral result when the policy does not throw.
    template <class E, class T>
    static T ThrowOr(const E& exception, T neutral) {
        Throw(exception);
        return neutral;
    }

private:
    static void Report(const std::exception& exception);

    static inline std::atomic<bool> throwExceptions_{true};
};

}  // namespace framework
