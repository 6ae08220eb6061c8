/*
 * Checks the service's conversion of Arabic from typing order to joined glyphs in drawing order,
 * along with the mapping resource it loads at start. Two tests start the service with the resource
 * file from the source assets. The last one starts it again for each missing or damaged resource
 * and compares the log and the converted text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/Core.h"
#include "tests/content/support/LocalizationFixture.h"

namespace content::testing {
namespace {

using engine::ConsoleLevel;

TestConfig English() {
    TestConfig config;
    config.languages = {{"English"}};
    return config;
}

// A file that cannot be opened gives an empty string, not a failure at this point.
std::string ShippedBidiResource() {
    std::ifstream in(std::string(AIRTIME_SOURCE_ASSETS) + "/Localization/nbidi.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BidiTest : public LocalizationFixture {};

TEST_F(BidiTest, ArabicIsShapedAndReversedAndLatinStaysAsItIs) {
    Start(English(), "en_US", ShippedBidiResource());
    EXPECT_TRUE(Lines(ConsoleLevel::Error).empty());
    EXPECT_EQ(service().ApplyBiDi("START 3"), "START 3");
    // A text that starts right to left gets the mark that keeps it so, drawn last.
    EXPECT_EQ(service().ApplyBiDi("لا"), "\uFEFB\u200F") << "lam and alef join into one ligature";
    EXPECT_EQ(service().ApplyBiDi("باب"), "\uFE8F\uFE8E\uFE91\u200F")
        << "initial beh, final alef, isolated beh, drawn right to left";
    EXPECT_EQ(service().ApplyBiDi("ابدأ 3"), "3 \uFE83\uFEAA\uFE91\uFE8D\u200F")
        << "a right-to-left start puts the number on the left";
    // This text starts left to right, so it keeps that order and gets no mark.
    EXPECT_EQ(service().ApplyBiDi("A ب"), "A \uFE8F");
}

TEST_F(BidiTest, TheResourceNormalisesShapedAndDecomposedInput) {
    Start(English(), "en_US", ShippedBidiResource());
    // The precomposed letter is the reference that both other spellings must match.
    const std::string plain = service().ApplyBiDi("أب");
    EXPECT_EQ(service().ApplyBiDi("\u0627\u0654ب"), plain) << "alef + hamza composes";
    EXPECT_EQ(service().ApplyBiDi("\uFE83\uFE8F"), plain) << "presentation forms decompose";
}

TEST_F(BidiTest, ABrokenOrMissingResourceIsReportedAndReorderingStillWorks) {
    struct Case {
        std::optional<std::string> resource;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    // 70000 does not fit a 16-bit character, "lam" is no number and "xy" is two characters; each
    // bad entry is a warning and not an error.
    const Case cases[] = {
        {std::nullopt, {"Could not find nbidi asset under Localization/nbidi!"}, {}},
        {std::string("{\"decomMapping\": "), {}, {}},
        {std::string(R"({"decomMapping": {"65275": "لا", "70000": "x", "lam": "y"},
                         "composeMapping": {"ab": "xy"}})"),
         {},
         {"Could not parse xy to char", "Could not parse 70000 to char",
          "Could not parse lam to char"}},
    };
    for (const Case& c : cases) {
        Start(English(), "en_US", c.resource);
        auto errors = Lines(ConsoleLevel::Error);
        // Picks out the truncated JSON, which is 17 characters long. The rest of its message is
        // the parser's wording, so just the beginning is compared.
        if (c.resource && c.resource->size() < 20) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind("Could not read nbidi data.\n", 0), 0u) << errors[0];
        } else {
            EXPECT_EQ(errors, c.errors);
        }
        EXPECT_EQ(Lines(ConsoleLevel::Warning), c.warnings);
        // Joining and reordering work even with no resource at all.
        EXPECT_EQ(service().ApplyBiDi("باب"), "\uFE8F\uFE8E\uFE91\u200F");
        // Shuts the core down so that the next case can start it with its own resource.
        framework::Core::Deinitialize();
    }
}

}  // namespace
}  // namespace content::testing
