/*
 * Sends times through a stored 32-bit int and back, with an engine restart between writing and
 * reading. A time that does not fit must be refused with one error and leave the older value in
 * place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/runflow/StoredUnixTime.h"
#include "platform/engine/Console.h"
#include "platform/engine/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::StoredUnixTime;

class StoredUnixTimeTest : public testing_support::EngineFixture {};

// Times keep their value through the stored int and a relaunch from 1970 to early 2106; the
// ints stored before 2038 read as they always did.
TEST_F(StoredUnixTimeTest, KeepsEveryTimeFrom1970To2106AndRefusesTheRest) {
    // Times above INT_MAX keep their 32 bits and are stored as negative ints: 2147483648 becomes
    // INT_MIN and 4294967295 becomes -1. In refused rows the stored field is not used.
    const struct {
        std::int64_t time;
        bool storable;
        int stored;
    } cases[] = {
        {0, true, 0},
        {1'700'000'000, true, 1'700'000'000},
        {2147483647, true, INT_MAX},
        {2147483648, true, INT_MIN},
        {4294967295, true, -1},
        {4294967296, false, 0},
        {-1, false, 0},
    };
    std::vector<std::string> errors;
    // The listener refers to the local errors vector, so it has to be removed before the test
    // returns.
    const int listener =
        engine::Console::AddListener([&](engine::ConsoleLevel level, std::string_view message) {
            if (level == engine::ConsoleLevel::Error) {
                errors.emplace_back(message);
            }
        });
    engine::Console::SetEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        errors.clear();
        // A known earlier value tells a refused write from one that stored zero.
        engine::Settings().SetInt("ncts", 12345);
        EXPECT_EQ(StoredUnixTime::Write("ncts", c.time), c.storable);
        Restart();
        if (c.storable) {
            EXPECT_EQ(engine::Settings().GetInt("ncts"), c.stored);
            EXPECT_EQ(StoredUnixTime::Read("ncts"), c.time);
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_EQ(engine::Settings().GetInt("ncts"), 12345) << "the stored value is kept";
            EXPECT_THAT(errors, testing::ElementsAre(
                                    testing::AllOf(testing::HasSubstr("'ncts'"),
                                                   testing::HasSubstr(std::to_string(c.time)))));
        }
    }
    // The fallback comes back unchanged, even a negative one that Write would refuse as a time.
    EXPECT_EQ(StoredUnixTime::Read("missing", -7), -7);
    engine::Console::RemoveListener(listener);
    engine::Console::SetEcho(true);
}

}  // namespace
