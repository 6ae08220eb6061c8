/*
 * Checks the two ways an error can go: thrown with its own type, or passed to subscribers and the
 * error console while the caller carries on with a fallback. The policy is static, so the fixture
 * restores throwing after each test.
 */
#include "framework/diagnostics/Exceptions.h"

#include <gtest/gtest.h>

#include "framework/diagnostics/FrameworkException.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

class ExceptionsTest : public testing::Test {
protected:
    void TearDown() override { Exceptions::SetThrowExceptions(true); }
};

TEST_F(ExceptionsTest, PolicyFollowsTheDiagnosticsSetting) {
    struct Case {
        std::optional<bool> setting;
        bool throws;
    };
    // A missing setting means throw.
    for (Case c : {Case{std::nullopt, true}, Case{true, true}, Case{false, false}}) {
        Exceptions::SetThrowExceptions(c.setting);
        EXPECT_EQ(Exceptions::throwExceptions(), c.throws);
    }
    // Case is ignored and any text other than "true" turns throwing off. Empty text therefore
    // gives false, unlike a missing setting, which gives true.
    for (auto [text, throws] : {std::pair{"True", true},
                                {"TRUE", true},
                                {"true", true},
                                {"false", false},
                                {"yes", false},
                                {"", false}}) {
        Exceptions::ApplyThrowExceptionsText(text);
        EXPECT_EQ(Exceptions::throwExceptions(), throws) << text;
    }
}

TEST_F(ExceptionsTest, NotThrownExceptionReachesEverySubscriberAndTheErrorConsole) {
    support::ConsoleCapture console;
    Exceptions::SetThrowExceptions(false);
    std::vector<std::string> seen;
    auto a = Exceptions::WouldThrow().Subscribe(
        [&](const std::exception& e) { seen.push_back(e.what()); });
    auto b = Exceptions::WouldThrow().Subscribe(
        [&](const std::exception& e) { seen.push_back(e.what()); });
    // With throwing off the call returns its second argument, here -1, after reporting the
    // exception.
    int result = Exceptions::ThrowOr(ArgumentNullException("key"), -1);
    // The handlers refer to the local vector seen and must not outlive it.
    Exceptions::WouldThrow().Unsubscribe(a);
    Exceptions::WouldThrow().Unsubscribe(b);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Value cannot be null. (Parameter 'key')",
                                              "Value cannot be null. (Parameter 'key')"}));
    auto lines = console.lines();
    // Two subscribers still produce a single console line; the assertion also guards the index
    // below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::ConsoleLevel::Error);
    EXPECT_EQ(lines[0].text,
              "Exception has not been thrown! Value cannot be null. (Parameter 'key')");
}

TEST_F(ExceptionsTest, ThrowingPolicyKeepsTheExceptionType) {
    Exceptions::SetThrowExceptions(true);
    try {
        Exceptions::Throw(ArgumentOutOfRangeException("format", "Unsupported TextCaseFormat"));
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "format");
        EXPECT_EQ(e.Message(), "Unsupported TextCaseFormat");
    }
}

}  // namespace
}  // namespace framework
