/*
 * Checks how a LogSite turns the compiler's description of the calling function into a dotted
 * path. The helpers in outer::inner each build a site from their own source location, and the test
 * compares Path() with the expected name.
 */
#include "framework/logging/LogSite.h"

#include <gtest/gtest.h>

namespace outer::inner {

struct Caller {
    static framework::LogSite Member() { return {{}, std::source_location::current()}; }
    static framework::LogSite FromLambda() {
        // The location is taken inside the lambda, yet the path must name the enclosing
        // FromLambda.
        auto make = [] { return framework::LogSite{{}, std::source_location::current()}; };
        return make();
    }
    static framework::LogSite Owned() {
        // A given owner name replaces the namespace and class part, while the method name still
        // comes from the location.
        return {"Tessaron.Game.Caller", std::source_location::current()};
    }
};

template <class T>
struct Generic {
    static std::vector<T> Method() { return {}; }
    static framework::LogSite Site() { return {{}, std::source_location::current()}; }
};

framework::LogSite FreeFunction() {
    return {{}, std::source_location::current()};
}

namespace {
// The unnamed namespace leaves no trace in the path, which reads outer.inner.Hidden.
framework::LogSite Hidden() {
    return {{}, std::source_location::current()};
}
}  // namespace

}  // namespace outer::inner

namespace framework {
namespace {

TEST(LogSiteTest, PathComesFromTheCallingFunction) {
    struct Case {
        LogSite site;
        const char* path;
    };
    // For Generic, the template argument contains a comma and nested brackets, and the whole
    // argument list has to disappear from the path.
    const Case cases[] = {
        {outer::inner::Caller::Member(), "outer.inner.Caller.Member"},
        {outer::inner::Caller::FromLambda(), "outer.inner.Caller.FromLambda"},
        {outer::inner::Caller::Owned(), "Tessaron.Game.Caller.Owned"},
        {outer::inner::Generic<std::pair<int, long>>::Site(), "outer.inner.Generic.Site"},
        {outer::inner::FreeFunction(), "outer.inner.FreeFunction"},
        {outer::inner::Hidden(), "outer.inner.Hidden"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.site.Path(), c.path) << c.site.location.function_name();
    }
}

}  // namespace
}  // namespace framework
