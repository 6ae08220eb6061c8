/*
 * Checks how GameManager writes a number of seconds as text and how it turns the engine's clock
 * into whole seconds. The clock tests move the fixture's clock by chosen steps, and one starts it
 * just below a 32-bit limit.
 */
#include <gtest/gtest.h>

#include "gameplay/runflow/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::GameManager;

TEST(GameManagerTimeStringTest, FormatsMinutesOrHoursInTwoDigitFields) {
    // The hours field appears from 3600 on: 3725 is 1 hour, 2 minutes and 5 seconds. Negative
    // input counts as zero.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},    {59, "00:59"},      {60, "01:00"},
        {3599, "59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"},
        {-1, "00:00"},   {-3725, "00:00"},   {100 * 3600, "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::GetTimeString(c.seconds), c.text) << c.seconds;
    }
}

class GameManagerNowTest : public testing_support::EngineFixture {};

// The fixture's clock starts at an even whole Unix second; the steps are exact in binary.
TEST_F(GameManagerNowTest, RoundsToTheNearestSecondAndHalvesToEven) {
    const int start = GameManager::GetNowSeconds();
    // The times reached are 0.25, 0.5, 0.625, 1.5, 2.5 and 2.5625. The halves 0.5 and 2.5 go down
    // and 1.5 goes up, each to the even second.
    const struct {
        double advance;
        int expected;
    } steps[] = {
        {0.25, 0}, {0.25, 0}, {0.125, 1}, {0.875, 2}, {1, 2}, {0.0625, 3},
    };
    double at = 0;
    for (const auto& step : steps) {
        AdvanceClock(step.advance);
        at += step.advance;
        EXPECT_EQ(GameManager::GetNowSeconds() - start, step.expected) << "at +" << at;
    }
}

class GameManagerPast2038Test : public testing_support::EngineFixture {
protected:
    void Configure(engine::EngineOptions& options) override {
        // This is 2^32 - 1, so the two seconds added later cross the unsigned limit.
        options.startUnixTime = 4294967295.0;
    }
};

TEST_F(GameManagerPast2038Test, NowKeepsCountingPastEvery32BitLimit) {
    EXPECT_EQ(GameManager::GetNowSeconds(), 4294967295LL);
    AdvanceClock(2);
    EXPECT_EQ(GameManager::GetNowSeconds(), 4294967297LL);
    // The clock terms cancel and leave 43200 seconds, 12 hours.
    EXPECT_EQ(GameManager::GetTimeString(43200 + 4294967297LL - GameManager::GetNowSeconds()),
              "12:00:00");
    EXPECT_EQ(GameManager::GetTimeString(3000000000LL), "833333:20:00");
}

}  // namespace
