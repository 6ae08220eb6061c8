/*
 * Exercises the logger's filtering, its set of output configurations and its message formatting,
 * with recording configurations standing behind it. Tests add configurations, ask CanDisplayLog or
 * log with the call site from Caller::Run, and then read what the recorded output or the captured
 * console received. The call site matters because the logger derives categories from it when the
 * caller passes none. Configurations also decide whether the built-in output stays, so adding and
 * removing them changes where a message ends up.
 */
#include "framework/logging/Logger.h"

#include <gtest/gtest.h>

#include "framework/logging/CategoryConfig.h"
#include "platform/engine/Object.h"
#include "tests/framework/logging/RecordingOutput.h"
#include "tests/support/ConsoleCapture.h"

namespace a::b::c {
struct Caller {
    static framework::LogSite Run() { return {{}, std::source_location::current()}; }
};
}  // namespace a::b::c

namespace framework {
namespace {

using testing_support::RecordingConfig;

// The defaults admit every severity at priority 0, so a test spells out only the filter or minimum
// it is about.
CategoryConfig Category(std::string name, Severity filter = Severity::All, unsigned minimum = 0) {
    return CategoryConfig{std::move(name), filter, minimum, false};
}

// One row of the filter table: the configuration's settings, the call's priority and severity, and
// the verdict, which is checked both by asking the logger and by actually logging.
struct FilterCase {
    const char* name;
    Severity typeFilter;
    std::vector<CategoryConfig> categories;
    unsigned priority;
    Severity severity;
    bool admitted;
};

// A message must pass the type filter, and then only the most specific matching category counts.
// With a.b at minimum 5 and a.b.c.Caller limited to Error, an Error at priority 0 passes because
// the minimum of a.b no longer applies, while an Info at priority 9 is rejected by the Caller
// entry. Matching goes by whole segments, so a.b.c.Call does not match a.b.c.Caller, and an
// unmatched message is admitted.
TEST(LoggerTest, FilterAppliesSeverityBitsThenTheMostSpecificCategory) {
    const FilterCase cases[] = {
        {"type filter rejects info",
         Severity::Warning | Severity::Error,
         {},
         0,
         Severity::Info,
         false},
        {"type filter admits warning",
         Severity::Warning | Severity::Error,
         {},
         0,
         Severity::Warning,
         true},
        {"none admits nothing", Severity::None, {}, 9, Severity::Error, false},
        {"namespace below minimum",
         Severity::All,
         {Category("a.b", Severity::All, 5)},
         0,
         Severity::Info,
         false},
        {"namespace at minimum",
         Severity::All,
         {Category("a.b", Severity::All, 5)},
         5,
         Severity::Info,
         true},
        {"more specific wins",
         Severity::All,
         {Category("a.b", Severity::All, 5), Category("a.b.c.Caller", Severity::Error)},
         9,
         Severity::Info,
         false},
        {"more specific ignores wider minimum",
         Severity::All,
         {Category("a.b", Severity::All, 5), Category("a.b.c.Caller", Severity::Error)},
         0,
         Severity::Error,
         true},
        {"method category",
         Severity::All,
         {Category("a.b.c.Caller.Run", Severity::None)},
         0,
         Severity::Error,
         false},
        {"category severity bits",
         Severity::All,
         {Category("a", Severity::Warning)},
         0,
         Severity::Info,
         false},
        {"no category matches",
         Severity::All,
         {Category("x.y", Severity::None, 9)},
         0,
         Severity::Info,
         true},
        {"name prefix is not a segment prefix",
         Severity::All,
         {Category("a.b.c.Call", Severity::None)},
         0,
         Severity::Info,
         true},
        {"empty category never matches",
         Severity::All,
         {Category("", Severity::None)},
         0,
         Severity::Info,
         true},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new logger for each row keeps the categories of one row from affecting the next.
        Logger logger;
        auto config = std::make_shared<RecordingConfig>(c.typeFilter, c.categories);
        logger.AddConfig(config);
        EXPECT_EQ(logger.CanDisplayLog(c.priority, c.severity, nullptr, config.get(),
                                       a::b::c::Caller::Run()),
                  c.admitted);
        logger.Log(c.severity, c.priority, nullptr, MessageArgs("m"), a::b::c::Caller::Run());
        // The output is created when the configuration is added, not at the first message, so
        // lastCreated can be read even for a rejected message and then holds no records.
        EXPECT_EQ(config->lastCreated->records.size(), c.admitted ? 1u : 0u);
    }
}

TEST(LoggerTest, GivenCategoriesReplaceTheCallSiteAndNoCategoriesAdmit) {
    Logger logger;
    auto config = std::make_shared<RecordingConfig>(Severity::All,
                                                    std::vector{Category("a", Severity::All, 5)});
    logger.AddConfig(config);
    // The entry a has minimum 5 and would reject priority 0 from Caller::Run. A given list
    // replaces the call site's categories, so z and z.y match nothing and the message is admitted.
    std::vector<std::string> other{"z", "z.y"};
    std::vector<std::string> matching{"a", "a.q"};
    std::vector<std::string> none;
    EXPECT_TRUE(
        logger.CanDisplayLog(0, Severity::Info, &other, config.get(), a::b::c::Caller::Run()));
    EXPECT_FALSE(logger.CanDisplayLog(0, Severity::Info, &matching, config.get()));
    // An empty list is not the same as a null pointer: it means that there are no categories, so
    // the call site is not used either and nothing can reject the message.
    EXPECT_TRUE(
        logger.CanDisplayLog(0, Severity::Info, &none, config.get(), a::b::c::Caller::Run()));

    // With generation off, a null list leaves nothing to match, so the entry a no longer rejects
    // this call although it comes from a.b.c.
    logger.SetAutogenerateCategories(false);
    EXPECT_TRUE(
        logger.CanDisplayLog(0, Severity::Info, nullptr, config.get(), a::b::c::Caller::Run()));
}

TEST(LoggerTest, DuplicateCategoriesWarnOnceAndTheFirstEntryWins) {
    support::ConsoleCapture console;
    Logger logger;
    // Here a.b occurs three times and q twice, yet a single warning is expected that names each of
    // them once.
    auto config = std::make_shared<RecordingConfig>(
        Severity::All,
        std::vector{Category("a.b", Severity::All, 5), Category("q"), Category("a.b"),
                    Category("q"), Category("a.b")},
        false);
    logger.AddConfig(config);

    auto lines = console.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::ConsoleLevel::Warning);
    EXPECT_EQ(lines[0].text, "Output config '" + config->ConfigTypeName() +
                                 "' contains duplicate categories:\na.b\nq\nFirst found category "
                                 "will be used and duplicates will be removed. Remove duplicates "
                                 "from config to get rid of this warning.");
    // The first a.b entry has minimum 5 and the later ones 0, so a rejection at priority 0 shows
    // that the first was kept.
    EXPECT_FALSE(
        logger.CanDisplayLog(0, Severity::Info, nullptr, config.get(), a::b::c::Caller::Run()));
}

TEST(LoggerTest, BuiltInOutputIsRemovedByADisablingConfigAndRestoredWithAllSeverities) {
    support::ConsoleCapture console;
    Logger logger;
    auto builtIn = logger.BuiltInOutputConfiguration();
    EXPECT_EQ(logger.OutputConfigurations(), std::vector{builtIn});
    EXPECT_EQ(logger.DefaultOutputConfiguration(), builtIn);

    // The last argument disables the built-in output, so this configuration takes its place in the
    // list and as the default.
    auto quiet =
        std::make_shared<RecordingConfig>(Severity::Error, std::vector<CategoryConfig>{}, true);
    logger.AddConfig(quiet);
    EXPECT_EQ(logger.OutputConfigurations(), (std::vector<Logger::ConfigPtr>{quiet}));
    EXPECT_EQ(logger.DefaultOutputConfiguration(), quiet);
    // The remaining configuration admits only Error and does not write to the console, so the
    // warning must leave no line there.
    logger.Log(Severity::Warning, 0, nullptr, MessageArgs("dropped"), a::b::c::Caller::Run());
    EXPECT_TRUE(console.lines().empty());

    logger.RemoveConfig(quiet);
    EXPECT_EQ(logger.OutputConfigurations(), std::vector{builtIn});
    // Logging all three severities shows that the restored output does not inherit the Error
    // filter of the removed configuration, and that each severity maps to its own console level.
    for (Severity s : {Severity::Info, Severity::Warning, Severity::Error}) {
        logger.Log(s, 0, nullptr, MessageArgs("back"), a::b::c::Caller::Run());
    }
    auto lines = console.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, engine::ConsoleLevel::Info);
    EXPECT_EQ(lines[1].level, engine::ConsoleLevel::Warning);
    EXPECT_EQ(lines[2].level, engine::ConsoleLevel::Error);
}

// Both configurations disable the built-in output, so removing the first must not bring it back
// while the second still asks for its absence. The default must move on to the second as well.
TEST(LoggerTest, BuiltInStaysAwayWhileAnotherConfigDisablesIt) {
    Logger logger;
    auto first = std::make_shared<RecordingConfig>(Severity::All, std::vector<CategoryConfig>{},
                                                   true, "One");
    auto second = std::make_shared<RecordingConfig>(Severity::All, std::vector<CategoryConfig>{},
                                                    true, "Two");
    logger.AddConfig(first);
    logger.AddConfig(second);
    logger.RemoveConfig(first);
    EXPECT_EQ(logger.OutputConfigurations(), (std::vector<Logger::ConfigPtr>{second}));
    EXPECT_EQ(logger.DefaultOutputConfiguration(), second);
}

TEST(LoggerTest, ConfigAddedTwiceWarnsAndOutputsOfOneClassAreShared) {
    support::ConsoleCapture console;
    Logger logger;
    // Both configurations report the same provider name, so the logger creates one output, through
    // the first, and uses it for both. A logged message therefore appears twice in that output,
    // once per configuration, and the second never has its CreateOutput called.
    auto first = std::make_shared<RecordingConfig>();
    auto second = std::make_shared<RecordingConfig>();
    logger.AddConfig(first);
    // The repeated add is refused, and the warning goes through the logger's own outputs. Only the
    // first configuration is loaded at this point, so the text is recorded once.
    logger.AddConfig(first);
    logger.AddConfig(second);
    EXPECT_EQ(first->created, 1);
    EXPECT_EQ(second->created, 0);
    logger.Log(Severity::Info, 0, nullptr, MessageArgs("once per config"), a::b::c::Caller::Run());
    EXPECT_EQ(first->lastCreated->messages(),
              (std::vector<std::string>{"You are trying to load already loaded config.",
                                        "once per config", "once per config"}));
}

TEST(LoggerTest, MessagesAreFormattedOnlyWhenAdmittedAndOnceForAllOutputs) {
    Logger logger;
    // A admits Info and Warning, B only Warning. An Error thus reaches neither, a Warning both and
    // an Info only A. The different provider names give each its own output.
    auto a = std::make_shared<RecordingConfig>(Severity::Info | Severity::Warning,
                                               std::vector<CategoryConfig>{}, true, "A");
    auto b = std::make_shared<RecordingConfig>(Severity::Warning, std::vector<CategoryConfig>{},
                                               true, "B");
    logger.AddConfig(a);
    logger.AddConfig(b);
    int built = 0;
    // The counter shows when the text is built: not at all for the rejected Error, and once for
    // the Warning although two outputs receive it. The placeholder in the result must come out
    // unchanged, since built text is not formatted again.
    auto builder = [&] {
        ++built;
        return std::string("built {0}");
    };
    logger.Log(Severity::Error, 0, nullptr, MessageArgs::FromBuilder(builder),
               a::b::c::Caller::Run());
    EXPECT_EQ(built, 0);
    logger.Log(Severity::Warning, 0, nullptr, MessageArgs::FromBuilder(builder),
               a::b::c::Caller::Run());
    EXPECT_EQ(built, 1);

    // The same template is logged with and without arguments. With 42 the placeholder is filled
    // in, without arguments the text passes through as it is, and the percent sign must survive
    // both ways.
    const FormatArg args[] = {42};
    logger.Log(Severity::Info, 0, nullptr, MessageArgs("{0} at 100%", args),
               a::b::c::Caller::Run());
    logger.Log(Severity::Info, 0, nullptr, MessageArgs("{0} at 100%"), a::b::c::Caller::Run());
    EXPECT_EQ(a->lastCreated->messages(),
              (std::vector<std::string>{"built {0}", "42 at 100%", "{0} at 100%"}));
    EXPECT_EQ(b->lastCreated->messages(), (std::vector<std::string>{"built {0}"}));
}

// A minimal engine object whose name becomes the [thing] prefix when it is passed as context.
struct Thing : engine::Object {
    Thing() : engine::Object("thing") {}
};

TEST(LoggerTest, EngineConsoleOutputWritesOnceWithOrWithoutContext) {
    // No configuration is added in this test, so both messages travel through the built-in output.
    // Two texts for two calls show that neither path writes twice.
    support::ConsoleCapture console;
    Logger logger;
    Thing thing;
    logger.Log(Severity::Info, 0, nullptr, MessageArgs("plain"), a::b::c::Caller::Run());
    logger.Log(Severity::Error, 0, &thing, MessageArgs("with context"), a::b::c::Caller::Run());
    EXPECT_EQ(console.texts(), (std::vector<std::string>{"plain", "[thing] with context"}));
}

}  // namespace
}  // namespace framework
