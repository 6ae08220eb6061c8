/*
 * Checks how version strings are parsed and ordered, and that review mode is on when the
 * application is ahead of the store or either string cannot be read.
 */
#include <gtest/gtest.h>

#include "monetization/binding/AppVersion.h"

namespace {

using game::AppVersion;

TEST(AppVersionTest, ReviewModeWhileTheApplicationIsNewerThanTheStoreOrEitherIsUnreadable) {
    struct Case {
        const char* store;
        const char* application;
        bool inReview;
    };
    // A comma reads like a dot, so "1,3" equals "1.3". Empty parts, signs, letters, five parts and
    // numbers too large are unreadable.
    const Case cases[] = {
        {"1.4", "1.4", false},     {"1.4", "1.5", true},     {"1.4", "1.4.1", true},
        {"1.3", "1,3", false},     {"7", "7.0.0", true},     {"7", "7", false},
        {"1.5", "1.4.9.9", false}, {"1.x", "1.0", true},     {"1.0", "1.x", true},
        {"0.0", "0.1.0", true},    {"1.2.3.4.5", "1", true}, {"", "1.0", true},
        {"1..2", "1.0", true},     {"-1.0", "1.0", true},    {"1.0", "99999999999.0", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppVersion::IsInReview(c.application, c.store), c.inReview)
            << "store " << c.store << ", application " << c.application;
    }
}

TEST(AppVersionTest, AnAbsentPartCountsBelowAPresentOne) {
    EXPECT_LT(*AppVersion::Parse("1.2"), *AppVersion::Parse("1.2.0"));
    // Parts compare as numbers, so 2 is below 10.
    EXPECT_LT(*AppVersion::Parse("1.2.9"), *AppVersion::Parse("1.10"));
    // A lone number gets a second part of 0 but no third, so "7" equals "7.0" yet is below
    // "7.0.0".
    EXPECT_EQ(*AppVersion::Parse("7"), *AppVersion::Parse("7.0"));
}

}  // namespace
