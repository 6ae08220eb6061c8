#pragma once

#include <array>
#include <string>

#include "framework/logging/Severity.h"

namespace framework {

// One category rule of an output: a dot-separated name (a namespace, a type or a method) with
// the severities and the minimum priority it lets through.
struct CategoryConfig {
    std::string category;
    Severity logTypeFilter = Severity::All;
    unsigned minimumPriority = 0;
    bool readOnlyCategory = false;

    static constexpr Severity EvaluateSeverityFilter(bool info, bool warning, bool error) {
        return (info ? Severity::Info : Severity::None) |
               (warning ? Severity::Warning : Severity::None) |
               (error ? Severity::Error : Severity::None);
    }

    static constexpr Severity EvaluateSeverityFilter(const std::array<bool, 3>& flags) {
        return EvaluateSeverityFilter(flags[0], flags[1], flags[2]);
    }
};

}  // namespace framework
