/*
 * Keeps the values in a function-local static, built on first use and overwritten whole by
 * CacheRuntimeValues.
 */
#include "framework/utility/Application.h"

namespace framework {

Application::RuntimeValues& Application::Values() {
    static RuntimeValues values;
    return values;
}

void Application::CacheRuntimeValues(const RuntimeValues& values) {
    Values() = values;
}

}  // namespace framework
